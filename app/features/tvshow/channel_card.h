#pragma once

#include "features/tvshow/channel_card_base.h"

namespace korvane {

class HighlightedName;

// The card of one channel of the channel browser: its logo (or a TV icon without one, a TV-off icon when
// it cannot be loaded), the name with the search marked on a dark band along the bottom, a heart at the
// top left and a faint "more" mark at the top right. A press anywhere but on the heart asks for the
// channel's menu at once, at the press; Enter or Space asks for it at the card's centre.
class ChannelCard final : public ChannelCardBase {
  Q_OBJECT
 public:
  ChannelCard(const QStringList& row, const QColor& accent, QWidget* parent = nullptr);

  void setQuery(const QString& query);
  void setFavorite(bool favorite);
  [[nodiscard]] bool isFavorite() const { return m_favorite; }
  [[nodiscard]] HighlightedName* nameView() const { return m_name; }
  // What the card shows as its picture: the logo, or a TV (no address) or TV-off (failed) icon.
  enum class Picture { Loading, Logo, TvIcon, TvOffIcon };
  [[nodiscard]] Picture picture() const { return m_picture; }

 signals:
  // The heart was pressed.
  void favoriteToggled();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();

  bool m_favorite = false;
  Picture m_picture = Picture::Loading;
  HighlightedName* m_name;
  QWidget* m_band;
};

}  // namespace korvane
