#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QAction;
class QVBoxLayout;

namespace korvane {

// The app's one pop-up menu: a dark rounded panel with one accessible button per action (its text as the
// name), opened without a nested event loop. It is a frameless tool window, not a popup, so that the
// accessibility tree keeps it; a press anywhere outside closes it as a popup closes. The arrows move
// between the entries, Enter or Space chooses and Escape closes; it opens inside its window. The
// entries are the widget's actions (addAction, addSeparator); a change of an action shows at once.
class AppMenu : public QWidget {
  Q_OBJECT
 public:
  // How the panel and its entries are drawn.
  struct Look {
    int entryHeight = 48;
    int radius = 16;
    int entryRadius = 10;
    int padLeft = 12;
    int padRight = 18;
    QColor fill{20, 26, 34, 247};
    QColor border{255, 255, 255, 31};
    QColor text{Qt::white};
    int hoverAlpha = 26;
  };
  static constexpr int kIconSize = 20;
  static constexpr int kIconGap = 12;

  explicit AppMenu(QWidget* parent = nullptr);

  QAction* addSeparator();
  void setLook(const Look& look);
  [[nodiscard]] const Look& look() const { return m_look; }

  // Shows the menu with its top-left corner at a global position, moved inside its window.
  void popup(const QPoint& globalTopLeft);
  // Where an action's entry lies in the menu (empty for a hidden or unknown action).
  [[nodiscard]] QRect actionGeometry(QAction* action) const;
  [[nodiscard]] QAbstractButton* entryButton(QAction* action) const;
  // The menu open now, if any.
  [[nodiscard]] static AppMenu* openMenu();

 signals:
  void aboutToShow();
  void aboutToHide();
  // An action of the menu was triggered, by its entry (which closes the menu first) or otherwise.
  void triggered(QAction* action);

 protected:
  void actionEvent(QActionEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void rebuild();
  void fitWidth();
  void onTriggered(QAction* action);

  Look m_look;
  QVBoxLayout* m_layout;
  QList<QAbstractButton*> m_buttons;
  QList<QWidget*> m_entries;
  bool m_shown = false;
  static QPointer<AppMenu> s_open;
};

}  // namespace korvane
