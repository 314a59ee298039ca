#pragma once

// The live-interaction pages against the fake player: a remote linked and settled, the frames it sent
// since, found without the link's own pings and flush marks, controls found by their accessible names,
// and the Tab walk through a page.
#include "../panel/panel_helpers.h"

#include "core/helpers/haptics.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpontaneKeyEvent>

namespace korvane::testing {

struct PageFixture {
  LinkFixture f;

  bool setUp() {
    f.setUp();
    Haptics::instance().resetCounts();
    if (!f.connectAndSettle(f.addPlayer())) return false;
    f.player->clearRecords();
    return true;
  }
  void tearDown() { f.tearDown(); }

  // The text frames the player received, without pings and flush marks.
  [[nodiscard]] QStringList sent() const {
    QStringList out;
    for (const QString& t : f.player->receivedTextFrames())
      if (t != cmd::ping() && !t.startsWith(QLatin1String("{\"flush\":"))) out << t;
    return out;
  }
  // Everything sent so far has reached the player; then what it received.
  QStringList flushed() {
    if (!f.flushToPlayer()) return {QStringLiteral("<flush failed>")};
    return sent();
  }
};

// The widget with this accessible name (any kind), nullptr when there is none.
template <typename T = QWidget>
T* named(const QWidget* root, const QString& name) {
  for (T* w : root->findChildren<T*>())
    if (w->accessibleName() == name) return w;
  return nullptr;
}

// Shows the page as a window of the given size and waits until it has the keyboard.
inline bool showActive(QWidget* page, QSize size) {
  // The shell's dark backdrop, which the pages are drawn for.
  if (page->objectName().isEmpty()) page->setObjectName(QStringLiteral("page"));
  page->setAttribute(Qt::WA_StyledBackground);
  page->setStyleSheet(QStringLiteral("#%1 { background: #0b0f14; }").arg(page->objectName()));
  page->resize(size);
  page->show();
  page->activateWindow();
  return QTest::qWaitForWindowActive(page);
}

// The controls a user can press, type into or slide, as shown.
inline QList<QWidget*> shownControls(const QWidget* root) {
  QList<QWidget*> out;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    // Scroll bars follow the focus; they are not controls of their own here.
    const bool slider = qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QScrollBar*>(w);
    const bool control = qobject_cast<QAbstractButton*>(w) || slider || qobject_cast<QLineEdit*>(w);
    if (control && w->isVisibleTo(root)) out << w;
  }
  return out;
}

// Presses Tab from the first control on until the focus comes back round; the controls it reached.
inline QList<QWidget*> tabWalk(QWidget* first, int limit = 400) {
  QList<QWidget*> reached;
  first->setFocus(Qt::TabFocusReason);
  QWidget* start = QApplication::focusWidget();
  for (int i = 0; i < limit && QApplication::focusWidget(); ++i) {
    QWidget* now = QApplication::focusWidget();
    if (i > 0 && now == start) break;
    reached << now;
    QTest::keyClick(now, Qt::Key_Tab);
  }
  return reached;
}

// Sends a wheel turn to the widget as the window system would (it travels up to the parents when the
// widget leaves it).
inline void turnWheel(QWidget* widget, QPoint at, QPoint angleDelta) {
  QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QApplication::sendEvent(widget, &wheel);
}

}  // namespace korvane::testing
