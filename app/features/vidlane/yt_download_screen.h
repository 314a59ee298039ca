#pragma once

#include "core/helpers/json.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

class QLabel;

namespace korvane {

class DownloadItemGlassCard;
class SwipePages;
class TabletMainController;
class WebsocketController;
class YtController;

// One stage of the download queue ("pending", "downloading", "downloaded" or "failed"): its cards in a
// grid of 4, 2 or 1 columns by width, or "No items in <STAGE>". Cards follow every poll reply in place
// (the one with the focus keeps it). Pending cards can be dragged, or moved with Ctrl and an arrow key, to
// another place: the page only asks the player, and the order shown stays the player's.
class DownloadListStage final : public QScrollArea {
  Q_OBJECT
 public:
  DownloadListStage(const QString& stage, YtController* yt, WebsocketController* link,
                    QWidget* parent = nullptr);

  [[nodiscard]] static int columnsFor(double width);
  [[nodiscard]] const QString& stage() const { return m_stage; }
  [[nodiscard]] QList<DownloadItemGlassCard*> cards() const { return m_cards; }
  [[nodiscard]] bool isEmptyShown() const;
  [[nodiscard]] int columns() const { return m_columns; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void sync();
  void place();
  [[nodiscard]] QRect cellRect(int index) const;
  [[nodiscard]] int cellAt(QPoint contentPoint) const;
  void requestMove(DownloadItemGlassCard* card, int to);

  QString m_stage;
  QPointer<YtController> m_yt;
  QPointer<WebsocketController> m_link;
  QWidget* m_content;
  QWidget* m_empty;
  QList<DownloadItemGlassCard*> m_cards;
  int m_columns = 1;
  // A pending card being dragged.
  QPointer<DownloadItemGlassCard> m_dragged;
  QPoint m_pressAt;
  QPoint m_grabOffset;
  bool m_dragging = false;
  bool m_syncWaiting = false;
};

// The download queue page: a tab per stage, opening on "Pending", changed by tapping a tab, swiping or the
// arrow keys on the tab row; the back arrow leads to the search page.
class YtDownloadScreen final : public QWidget {
  Q_OBJECT
 public:
  YtDownloadScreen(YtController* yt, WebsocketController* link, TabletMainController* tablet,
                   QWidget* parent = nullptr);

  [[nodiscard]] SwipePages* pages() const { return m_pages; }
  [[nodiscard]] DownloadListStage* stagePage(int index) const;
  [[nodiscard]] int currentTab() const;
  void selectTab(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* _buildGlassAppBar();
  QWidget* _buildTab(const QString& label, char16_t icon, int index);
  QWidget* _buildVerticalFloatingBar();
  void showTabs();

  QPointer<YtController> m_yt;
  QPointer<WebsocketController> m_link;
  QPointer<TabletMainController> m_tablet;
  QWidget* m_barActions = nullptr;
  QWidget* m_floating = nullptr;
  SwipePages* m_pages = nullptr;
  QList<QWidget*> m_tabs;
};

}  // namespace korvane
