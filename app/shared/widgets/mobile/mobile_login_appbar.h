#pragma once

#include "core/helpers/observed_value.h"
#include "core/routes/page_ids.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace korvane {

class HeaderActionButton;
class ServerList;

// What the app bar shows and where its buttons lead, handed in by its owner.
struct MobileLoginAppbarSource {
  ObservedValue<ServerList> serverList;  // none: no player stored
  ObservedValue<bool> isConnected;       // none: not connected
  std::function<void(PageId page)> openPage;
};

// The app bar of the connection page: the hub icon and "Local korvane" in the theme colour, a back arrow
// home (mobile width, while connected), and shortcuts to the new-player page and, while not connected, the
// QR pairing page. It takes no room while no player is stored.
class MobileLoginAppbar final : public QWidget {
  Q_OBJECT
 public:
  explicit MobileLoginAppbar(MobileLoginAppbarSource source, QWidget* parent = nullptr);

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] HeaderActionButton* backButton() const { return m_back; }
  [[nodiscard]] HeaderActionButton* addButton() const { return m_add; }
  [[nodiscard]] HeaderActionButton* qrButton() const { return m_qr; }

  static constexpr const char* kTitle = "Local korvane";
  static constexpr int kHeight = 60;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refresh();
  void go(PageId page);

  MobileLoginAppbarSource m_source;
  HeaderActionButton* m_back;
  QLabel* m_icon;
  QLabel* m_title;
  HeaderActionButton* m_add;
  HeaderActionButton* m_qr;
  bool m_empty = true;
};

}  // namespace korvane
