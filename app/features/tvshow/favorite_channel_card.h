#pragma once

#include "features/tvshow/channel_card_base.h"

class QLabel;

namespace korvane {

// One favourite channel's square picture card: the logo covering it (the packaged TV picture while it
// loads or when the entry has no web logo, a faint TV icon when it fails), the name along the bottom, a
// red heart that removes it and the watched label. A press elsewhere asks for the channel's menu;
// Enter or Space asks for it at the card's centre.
class FavoriteChannelCard final : public ChannelCardBase {
  Q_OBJECT
 public:
  FavoriteChannelCard(const QStringList& row, const QColor& accent, QWidget* parent = nullptr);

  void setWatched(bool watched, const QString& label);
  [[nodiscard]] QLabel* watchedChip() const { return m_watched; }
  enum class Picture { Loading, Logo, Fallback, Failed };
  [[nodiscard]] Picture picture() const { return m_picture; }

 signals:
  void removeRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Picture m_picture = Picture::Loading;
  QLabel* m_watched;
  QLabel* m_name;
};

}  // namespace korvane
