// The main screen at a phone's 320 and 400 px and at 1280x800, connected to the fake player, on the
// pages a new user tries first: no control of a page lies outside the window sideways, and a picture of
// each page (and of the remote panel over home) is saved for review.
#include "../link/link_fixture.h"

#include "core/helpers/overlay.h"
#include "core/routes/page_ids.h"
#include "data/server_data_controller.h"
#include "features/remote/remote_control_dialog.h"
#include "shell/main.h"
#include "shell/shell_layout.h"
#include "shared/widgets/fit_label.h"
#include "features/setting/highlight_label.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

using namespace korvane;
using korvane::testing::LinkFixture;

namespace {

QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Whether widget lies in a scroll area that scrolls sideways (its cut is a scroll, not a loss).
bool scrollsSideways(const QWidget* widget, const QWidget* top) {
  for (const QWidget* w = widget->parentWidget(); w && w != top; w = w->parentWidget()) {
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(w);
        area && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
      return true;
  }
  return false;
}

// Whether widget is really on screen: it and every parent up to top shown, and not clipped away whole by
// a parent (a row scrolled out of its view).
bool onScreen(const QWidget* widget, const QWidget* top) {
  if (!widget->isVisibleTo(top) || widget->size().isEmpty()) return false;
  QRect visible = globalRect(widget);
  for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
    visible &= globalRect(w);
    if (visible.isEmpty()) return false;
    if (w == top) break;
  }
  return true;
}

// The buttons and texts of the window that stick out of it sideways, or whose visible part is cut by a
// parent that ends inside the window (a control half hidden under another's edge).
QStringList sidewaysCuts(const QWidget* window) {
  QStringList out;
  const QRect box = globalRect(window);
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (!qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QLabel*>(w)) continue;
    if (!onScreen(w, window) || scrollsSideways(w, window)) continue;
    const QRect r = globalRect(w);
    // A one-line plain text narrower than its label is cut without an ellipsis (a label that scales or
    // elides its text draws it whole).
    if (auto* label = qobject_cast<const QLabel*>(w); label && !label->wordWrap() &&
        label->textFormat() != Qt::RichText && !qobject_cast<const FitLabel*>(label) &&
        !qobject_cast<const HighlightLabel*>(label) &&
        !label->text().contains('\n') &&
        label->contentsRect().width() + 1 < label->fontMetrics().horizontalAdvance(label->text())) {
      out << QStringLiteral("text cut: '%1' in %2 px").arg(label->text()).arg(label->contentsRect().width());
    }
    if (r.left() < box.left() || r.right() > box.right()) {
      const QString name = !w->accessibleName().isEmpty() ? w->accessibleName() : w->objectName();
      out << QStringLiteral("%1 '%2' x %3..%4").arg(w->metaObject()->className(), name).arg(r.left() - box.left()).arg(r.right() - box.left());
    }
  }
  return out;
}

void save(QWidget* window, const QString& name) {
  const QString folder = qEnvironmentVariable("KR_SCREENSHOT_DIR", QDir::tempPath() + "/korvane-screenshots");
  QDir().mkpath(folder + "/tour");
  QPixmap picture = window->grab();
  QPainter painter(&picture);
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top == window || !top->isVisible() || top->parentWidget() == nullptr) continue;
    painter.drawPixmap(window->mapFromGlobal(top->frameGeometry().topLeft()), top->grab());
  }
  painter.end();
  QVERIFY(picture.save(QDir(folder + "/tour").filePath(name + ".png")));
}

}  // namespace

class TestPageTour : public QObject {
  Q_OBJECT
  LinkFixture f;
  std::unique_ptr<TabletMainScreen> screen;

 private slots:
  void init() { f.setUp(); }
  void cleanup() {
    Overlay::instance().closeAll();
    Overlay::instance().setHost(nullptr);
    screen.reset();
    f.tearDown();
  }

  void pagesFitTheWindow_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("size");
    const QList<QPair<const char*, PageId>> pages{
        {"home", PageId::Home},         {"library", PageId::LibraryDetail}, {"queue", PageId::Queue},
        {"voice", PageId::OnAir},       {"equalizer", PageId::Equalizer},   {"settings", PageId::Settings},
        {"admin", PageId::Admin},       {"emoji", PageId::Emoji},           {"collections", PageId::Collections},
        {"connection", PageId::Connection},
    };
    for (const QSize size : {QSize(320, 640), QSize(400, 800), QSize(1280, 800)}) {
      for (const auto& [name, page] : pages)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(name).arg(size.width()))) << int(page) << size;
      QTest::newRow(qPrintable(QStringLiteral("remote %1").arg(size.width()))) << -1 << size;
    }
  }
  void pagesFitTheWindow() {
    QFETCH(int, page);
    QFETCH(QSize, size);
    auto& settings = f.storage->settings.edit();
    settings.isShowPower = settings.isShowLogout = true;
    f.storage->settings.refresh();
    screen = std::make_unique<TabletMainScreen>();
    screen->resize(size);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    Overlay::instance().setHost(screen.get());
    QVERIFY(f.connectAndSettle(f.addPlayer("Living Room")));
    QTRY_VERIFY(f.storage->settings().isAdminUser);
    f.tablet->isBottomBarShown.set(true);
    f.tablet->setSelectedMenuIndex(page < 0 ? PageId::Home : PageId(page));
    QTest::qWait(300);  // pages slide in and lists fill from the player's answers
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    if (page < 0) {
      RemoteControlDialog::showPanel();
      QVERIFY(Overlay::instance().topDialog());
      QVERIFY(QTest::qWaitForWindowExposed(Overlay::instance().topDialog()));
      save(screen.get(), name);
      return;
    }
    save(screen.get(), name);
    if (PageId(page) == PageId::Emoji) {
      for (QTabBar* tabs : screen->findChildren<QTabBar*>()) {
        if (!tabs->isVisible()) continue;
        for (int i = 1; i < tabs->count(); ++i) {
          tabs->setCurrentIndex(i);
          QTest::qWait(100);
          save(screen.get(), name + "-tab" + QString::number(i));
        }
      }
    }
    const QStringList cuts = sidewaysCuts(screen.get());
    QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join("\n")));
  }

  // A page's key controls are in view and clear of what floats over the page (the shell's bar, a tool
  // column): without scrolling, or once the page is scrolled to its end where it scrolls.
  void controlsInView_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("cover");
    QTest::addColumn<bool>("scrolled");
    const int voice = int(PageId::OnAir);
    QTest::newRow("voice mic button 1280") << voice << QSize(1280, 800) << "micButton"
                                           << "bottomBarSlot" << false;
    QTest::newRow("voice mic button 400") << voice << QSize(400, 800) << "micButton"
                                          << "bottomBarSlot" << true;
    QTest::newRow("voice mic button 320") << voice << QSize(320, 640) << "micButton"
                                          << "bottomBarSlot" << true;
    QTest::newRow("equalizer tempo and key 1280")
        << int(PageId::Equalizer) << QSize(1280, 800) << "fixedStrip"
        << "bottomBarSlot" << false;
    QTest::newRow("library empty state 320") << int(PageId::LibraryDetail) << QSize(320, 640) << "itemsEmpty"
                                             << "detailFloatingBar" << false;
  }
  void controlsInView() {
    QFETCH(int, page);
    QFETCH(QSize, size);
    QFETCH(QString, control);
    QFETCH(QString, cover);
    QFETCH(bool, scrolled);
    screen = std::make_unique<TabletMainScreen>();
    screen->resize(size);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    Overlay::instance().setHost(screen.get());
    QVERIFY(f.connectAndSettle(f.addPlayer("Living Room")));
    f.tablet->isBottomBarShown.set(true);
    f.tablet->setSelectedMenuIndex(PageId(page));
    QTest::qWait(300);  // pages slide in and lists fill from the player's answers
    QWidget* target = nullptr;
    for (QWidget* w : screen->findChildren<QWidget*>(control))
      if (w->isVisible()) target = w;
    QVERIFY2(target, qPrintable(control + " is not shown"));
    QAbstractScrollArea* area = nullptr;
    for (QWidget* w = target->parentWidget(); w && !area; w = w->parentWidget())
      area = qobject_cast<QAbstractScrollArea*>(w);
    if (scrolled && area) {
      area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
      QTest::qWait(50);
    }
    QList<QWidget*> parts;
    for (QWidget* w : target->findChildren<QWidget*>()) {
      if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w)) && w->isVisible()) parts << w;
    }
    if (parts.isEmpty()) parts << target;
    QRect covered;
    for (QWidget* w : screen->findChildren<QWidget*>(cover))
      if (w->isVisible()) covered = globalRect(w);
    const QRect view = area ? globalRect(area->viewport()) : globalRect(screen.get());
    QStringList out;
    for (const QWidget* w : parts) {
      const QRect r = globalRect(w);
      const QString name = !w->accessibleName().isEmpty() ? w->accessibleName() : w->objectName();
      if (!globalRect(screen.get()).contains(r) || !view.contains(r)) out << "out of view: " + name;
      if (r.intersects(covered)) out << "under " + cover + ": " + name;
    }
    QVERIFY2(out.isEmpty(), qPrintable(out.join("\n")));
  }
};

QTEST_MAIN(TestPageTour)
#include "tst_page_tour.moc"
