#pragma once

#include "core/helpers/json.h"
#include "shared/widgets/pressable.h"

#include <QImage>
#include <QPointer>

class QLabel;

namespace korvane {

class ElidedLabel;
class WebsocketController;

// The card of one item of the player's download queue: thumbnail and length, title, views and stage, the
// progress of a running download, and the one action its stage allows (a finished item's queue menu; a
// pending or failed item's removal, asked first; none while running). It changes only through setItem.
class DownloadItemGlassCard final : public Pressable {
  Q_OBJECT
 public:
  DownloadItemGlassCard(const Json& item, const QString& stage, WebsocketController* link,
                        QWidget* parent = nullptr);

  void setItem(const Json& item);
  [[nodiscard]] const Json& item() const { return m_item; }
  [[nodiscard]] QString videoId() const;
  [[nodiscard]] const QString& stage() const { return m_stage; }
  [[nodiscard]] double progress() const { return m_progress; }
  [[nodiscard]] QString progressText() const;
  [[nodiscard]] QAbstractButton* trailing() const { return m_trailing; }

  // The text form of "percent_value" ("0" when absent) as a number; 0 for a non-number or a value that is
  // not finite.
  [[nodiscard]] static double progressOf(const Json& item);
  [[nodiscard]] static QColor stageColour(const QString& stage);

  void _buildDownloadedMenu();
  void _showCancelDialog();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void _buildTrailing();
  void _handleMenu(const QString& value);

  Json m_item;
  QString m_stage;
  QPointer<WebsocketController> m_link;
  QImage m_image;
  QString m_thumbnailUrl;
  bool m_imageFailed = false;
  double m_progress = 0;
  ElidedLabel* m_title;
  QLabel* m_views;
  QWidget* m_viewsIcon;
  QAbstractButton* m_trailing = nullptr;
};

}  // namespace korvane
