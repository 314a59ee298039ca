#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace korvane {

// Closes a window when a press lands anywhere else in the application, the way a popup closes, while
// the window stays an ordinary (dialog or tool) window that the accessibility tree keeps. The press
// that closes it is swallowed, and so is other pointer input aimed outside it while it is open. A window
// opened from it (its descendant, across windows) counts as inside. It lives as the window's child.
class OutsidePressCloser final : public QObject {
  Q_OBJECT
 public:
  // Installs a closer on window; onOutside runs instead of close() when given.
  static OutsidePressCloser* install(QWidget* window, std::function<void()> onOutside = {});

  // Whether widget is the window or lies inside it, following parents across windows.
  [[nodiscard]] static bool contains(const QWidget* window, const QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  OutsidePressCloser(QWidget* window, std::function<void()> onOutside);
  QPointer<QWidget> m_window;
  std::function<void()> m_onOutside;
};

}  // namespace korvane
