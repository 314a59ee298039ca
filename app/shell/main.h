#pragma once

#include <QWidget>

namespace korvane {

class AiHudFrame;
class ShellLayout;
class TabletMainController;
class MyStorageController;

// The page of the route "/korvane": the frame that shows one feature page at a time, chosen by the page
// index of TabletMainController, with the header, drawer, icon rail, queue sidebar, toggles and bottom
// bar around it on the animated backdrop. A page is built only when the index changes, so nothing else
// (settings, connection, sidebars, width class) disturbs what the user is doing on it.
class TabletMainScreen final : public QWidget {
  Q_OBJECT
 public:
  explicit TabletMainScreen(QWidget* parent = nullptr);

  // A new page for index (parented to parent); sets the page title when the table gives one.
  QWidget* tabletGetScreen(int index, QWidget* parent = nullptr);
  void _closeSidebars();
  // The link's report of a connect that failed for good, as a dialog unless another one is open.
  void _showConnectionFailedDialog(const QString& title, const QString& message);

  [[nodiscard]] ShellLayout* shell() const { return m_shell; }
  [[nodiscard]] AiHudFrame* frame() const { return m_frame; }
  [[nodiscard]] QWidget* page() const;
  [[nodiscard]] int shownIndex() const { return m_shownIndex; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showIndex(int index);
  void applyBackdrop();

  TabletMainController* m_tablet = nullptr;
  MyStorageController* m_storage = nullptr;
  AiHudFrame* m_frame = nullptr;
  ShellLayout* m_shell = nullptr;
  int m_shownIndex = -1;
};

}  // namespace korvane
