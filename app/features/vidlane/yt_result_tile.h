#pragma once

#include "features/vidlane/yt_items.h"
#include "shared/widgets/pressable.h"

#include <QImage>
#include <QPoint>
#include <QPointer>

#include <functional>

class QTimer;
class QVariantAnimation;

namespace korvane {

class ElidedLabel;
class MyStorageController;
class YtController;

// The thumbnail of a result row with what lies on it: the file badges, the watched mark, the length or
// "LIVE" badge and, while the row is selected, the check layer.
class YtThumbnail final : public QWidget {
  Q_OBJECT
 public:
  enum class Form { Tile, Card };
  YtThumbnail(Form form, QWidget* parent = nullptr);
  void setImage(const QImage& image, bool failed);
  void setState(const Json& row, bool selected, bool watched);
  [[nodiscard]] bool failed() const { return m_failed; }
  // The length badge's text: the row's length, or "LIVE".
  [[nodiscard]] QString lengthBadge() const { return m_live ? QStringLiteral("LIVE") : m_length; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Form m_form;
  QImage m_image;
  bool m_failed = false;
  bool m_selected = false;
  bool m_watched = false;
  bool m_karaoke = false;
  bool m_downloaded = false;
  QString m_length;
  bool m_live = false;
};

// One online-video result as a list tile (130 high, with the three-dot menu button) or a grid card. A tap
// opens the item menu, or toggles the row in selection mode; a long press starts selection mode. Enter
// and Space tap; the Menu key or Ctrl+Enter does what a long press does.
class YtResultTile final : public Pressable {
  Q_OBJECT
 public:
  enum class Form { Tile, Card };
  static constexpr int kTileHeight = 130;
  static constexpr int kHighlightMs = 200;

  YtResultTile(Form form, const YtRowPtr& row, int position, YtController* yt, MyStorageController* storage,
               QWidget* parent = nullptr);

  [[nodiscard]] const YtRowPtr& row() const { return m_row; }
  [[nodiscard]] int position() const { return m_position; }
  [[nodiscard]] bool isHighlightedNow() const;
  [[nodiscard]] bool isSelectedNow() const;
  [[nodiscard]] QAbstractButton* menuButton() const { return m_menuButton; }
  [[nodiscard]] YtThumbnail* thumbnail() const { return m_thumb; }

  // Where the last touch on any result went down (the menu opens there).
  static QPoint lastTouch();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void refreshLook();
  void tap();
  void longPress();

  Form m_form;
  YtRowPtr m_row;
  int m_position;
  QPointer<YtController> m_yt;
  QPointer<MyStorageController> m_storage;
  YtThumbnail* m_thumb;
  ElidedLabel* m_title;
  QAbstractButton* m_menuButton = nullptr;
  QTimer* m_longPress;
  bool m_longPressed = false;
  bool m_highlighted = false;
  qreal m_glow = 0;  // 0 plain, 1 highlighted
  QVariantAnimation* m_fade;
};

}  // namespace korvane
