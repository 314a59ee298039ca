#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;

namespace korvane {

class DownloadListStage;
class SwipePages;
class TabletMainController;
class WebsocketController;
class YtController;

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
