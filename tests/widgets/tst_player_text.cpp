// Text that comes from the player (a player name, a page or panel title, a status line, a notice, the
// session reminder's minutes) is shown literally: markup in it is neither drawn nor followed.
#include "app_fixture.h"

#include "core/helpers/overlay.h"
#include "data/models/server_item.h"
#include "features/remote/websocket_controller.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/glass_panel/glass_panel_header.h"
#include "shared/widgets/hud_global_header.h"
#include "shell/shell_sources.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QtTest>

#include <memory>

using namespace korvane;
using namespace korvane::testing;

namespace {

const QString kMarkup = QStringLiteral("<b>x</b><img src=x>");

// What the label presents, as a screen reader is given it: rich text arrives there already rendered to
// plain text, so markup that was interpreted is missing from it.
QString presented(QLabel* label) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
  return iface ? iface->text(QAccessible::Name) : QString();
}

QList<QLabel*> labelsHolding(const QWidget* root, const QString& text) {
  QList<QLabel*> found;
  for (QLabel* label : root->findChildren<QLabel*>()) {
    if (label->text().contains(text)) found << label;
  }
  return found;
}

}  // namespace

class TestPlayerText : public QObject {
  Q_OBJECT
  AppFixture app;
  std::unique_ptr<QWidget> host;

 private slots:
  void init() {
    AppFixture::resetApp(1.0);
    app.startServices();
    host = std::make_unique<QWidget>();
    host->resize(1280, 800);
    Overlay::instance().setHost(host.get());
  }
  void cleanup() {
    app.stopApp();
    Overlay::instance().setHost(nullptr);
    host.reset();
  }

  void shownLiterally_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("player name in the header") << "header";
    QTest::newRow("panel title") << "panel title";
    QTest::newRow("status line under a panel title") << "panel status";
    QTest::newRow("notice title and text") << "notice";
    QTest::newRow("session reminder") << "reminder";
  }
  void shownLiterally() {
    QFETCH(QString, where);
    QWidget* root = host.get();
    if (where == "header") {
      auto record = std::make_shared<ServerItem>();
      record->serverName = kMarkup;
      app.tablet->setSelectedMenuIndex(0);
      Registry::instance().find<WebsocketController>()->currentServer.set(record);
      (new HudGlobalHeader(hudHeaderSource(), host.get()))->setGeometry(0, 0, 1280, 160);
    } else if (where == "panel title") {
      new GlassPanelHeader(0xe63e, Qt::cyan, Qt::darkCyan, kMarkup, "Manage device network", {}, true, 24,
                           host.get());
    } else if (where == "panel status") {
      new GlassPanelHeader(0xe63e, Qt::cyan, Qt::darkCyan, "WI-FI MANAGER", kMarkup, {}, true, 24,
                           host.get());
    } else if (where == "notice") {
      Overlay::instance().showSnackBar(kMarkup, "Connected to " + kMarkup + " successfully",
                                       NoticeStyle::Success);
    } else {
      Registry::instance().find<WebsocketController>()->showGlassReminder(kMarkup);
      root = Overlay::instance().topDialog();
      QVERIFY(root);
    }
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    // The header elides its subtitle to the laid-out width, so the whole name shows once it is laid out.
    QTRY_VERIFY(!labelsHolding(root, kMarkup).isEmpty());
    for (QLabel* label : labelsHolding(root, kMarkup)) {
      QVERIFY2(presented(label).contains(kMarkup), qPrintable(label->objectName() + ": " + presented(label)));
    }
  }

  // A player's value may be megabytes: it is laid out only as far as the label can show it, and what is
  // left out still ends with the ellipsis.
  void hugeTextsElideFromTheirHead_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::newRow("2 MB of words, two lines") << QStringLiteral("word ").repeated(400 * 1024) << 2;
    QTest::newRow("2 MB in one piece, one line") << QString(2 * 1024 * 1024, u'x') << 1;
    QTest::newRow("2 MB without width, one line") << QString(2 * 1024 * 1024, QChar(0x200B)) << 1;
  }
  void hugeTextsElideFromTheirHead() {
    QFETCH(QString, text);
    QFETCH(int, lines);
    const QFont font;
    const QString shown = ElidedLabel::elided(text, font, 240, lines);
    QVERIFY(shown.size() < 4000);
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(font).horizontalAdvance(shown.section(QChar::LineSeparator, -1)) <= 240 ||
            lines > 1);
  }
};

QTEST_MAIN(TestPlayerText)
#include "tst_player_text.moc"
