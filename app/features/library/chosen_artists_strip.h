#pragma once

#include "data/models/artist_record.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QBoxLayout;
class QScrollArea;

namespace korvane {

// The strip of the artists chosen in the library on show: a row 110 high (portrait) or a column 100 wide
// (landscape) of round photos with an accent ring, a red × badge and the name below. The badge, a long
// press or a double tap on the photo asks for the entry to be removed.
class ChosenArtistsStrip final : public QWidget {
  Q_OBJECT
 public:
  explicit ChosenArtistsStrip(const QColor& accent, QWidget* parent = nullptr);

  void setOrientation(Qt::Orientation orientation);
  [[nodiscard]] Qt::Orientation orientation() const { return m_orientation; }
  void setArtists(const QList<ArtistPtr>& artists);
  [[nodiscard]] int count() const { return int(m_artists.size()); }
  // The entry at a position (its photo and badge are its children), for tests and focus.
  [[nodiscard]] QWidget* entry(int position) const;

  static constexpr int kRowHeight = 110;
  static constexpr int kColumnWidth = 100;
  static constexpr int kAvatarWidth = 128;  // the photos' width in the picture cache

 signals:
  void removeRequested(int position);

 private:
  void rebuild();

  QColor m_accent;
  Qt::Orientation m_orientation = Qt::Horizontal;
  QList<ArtistPtr> m_artists;
  QScrollArea* m_scroll;
  QWidget* m_entries;
  QBoxLayout* m_layout;
};

}  // namespace korvane
