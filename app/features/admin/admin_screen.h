#pragma once

#include "features/admin/admin_link.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QStackedWidget;

namespace korvane {

class AdminController;
class AudioDeviceController;
class AudioOutputWidget;
class FlyingTextTab;
class MyStorageController;
class SessionTab;
class ServerDataController;
class SwipePages;
class TabletMainController;
class WebsocketController;
class WiFiConnectWidget;
class WifiConnectController;
namespace admin {
class ActionButton;
}

// The administrator's page: audio output, Wi-Fi, flying text and session control in four tabs, opening
// on the first. Only an administrator (admin key accepted, "ar" granted) sees the tools; anyone else
// sees the lock with ways to the settings and home.
class AdminScreen final : public QWidget {
  Q_OBJECT
 public:
  struct Controllers {
    WebsocketController* link = nullptr;
    MyStorageController* storage = nullptr;
    ServerDataController* data = nullptr;
    TabletMainController* tablet = nullptr;
    AdminController* admin = nullptr;
    AudioDeviceController* audio = nullptr;
    WifiConnectController* wifi = nullptr;
  };
  explicit AdminScreen(const Controllers& controllers, QWidget* parent = nullptr);

  static const QStringList& tabLabels();
  [[nodiscard]] bool isLocked() const { return m_locked; }
  [[nodiscard]] const QList<QWidget*>& tabButtons() const { return m_tabs; }
  [[nodiscard]] SwipePages* pages() const { return m_pages; }
  [[nodiscard]] admin::ActionButton* saveButton() const { return m_save; }
  [[nodiscard]] AudioOutputWidget* audioTab() const { return m_audio; }
  [[nodiscard]] WiFiConnectWidget* wifiTab() const { return m_wifiTab; }
  [[nodiscard]] FlyingTextTab* flyingTextTab() const { return m_flyingText; }
  [[nodiscard]] SessionTab* sessionTab() const { return m_session; }
  [[nodiscard]] QWidget* lockView() const { return m_lockView; }

  // Shows the tab (0 to 3) and makes it the selected one.
  void selectTab(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* _buildAppBar();
  QWidget* _buildTools();
  QWidget* _buildLock();
  void showAccess();
  void showSelectedTab(int index);
  void placeSaveButton();

  Controllers m_c;
  AdminLink m_link;
  QColor m_accent;
  bool m_locked = true;
  QStackedWidget* m_stack = nullptr;
  QWidget* m_tools = nullptr;
  QWidget* m_lockView = nullptr;
  QList<QWidget*> m_tabs;
  SwipePages* m_pages = nullptr;
  AudioOutputWidget* m_audio = nullptr;
  WiFiConnectWidget* m_wifiTab = nullptr;
  FlyingTextTab* m_flyingText = nullptr;
  SessionTab* m_session = nullptr;
  admin::ActionButton* m_save = nullptr;
};

}  // namespace korvane
