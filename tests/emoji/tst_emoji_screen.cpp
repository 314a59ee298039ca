// The emoji and message page against the fake player: its tabs with and without "ar", the send rules
// (an interaction keeps the text, a message clears it only once the link took it, empty sends nothing,
// Enter sends nothing), the player's prepared messages as [id, text] shown literally, the quick
// reactions, swiping between tabs, keyboard reach and screenshots.
#include "../equalizer/page_fixture.h"

#include "data/server_data_controller.h"
#include "features/emoji/emoji_interaction_screen.h"
#include "features/emoji/emoji_message_controller.h"
#include "features/emoji/emoji_screen.h"
#include "features/emoji/emoji_tile.h"
#include "features/emoji/interaction_controller.h"
#include "features/emoji/message_row.h"
#include "features/emoji/square_tile_grid.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include <QAccessible>
#include <QBuffer>

#include <memory>

using namespace korvane;
using namespace korvane::testing;

namespace {

// A small real PNG of one colour, as Base64 text.
QString pngBase64(QColor colour, QSize size = {24, 24}) {
  // A new QImage holds uninitialised pixels, so the fill must come before encoding; the buffer
  // then writes the PNG straight into bytes, with the format named because there is no file name
  // to infer it from.
  QImage image(size, QImage::Format_ARGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QString::fromLatin1(bytes.toBase64());
}

}  // namespace

// Each test gets its own fixture setup and builds its page with open(), after any change to the
// player's flags that the page should meet. The page is driven by real clicks and keys, and
// results are read from the messages the player was sent.
class TestEmojiScreen : public QObject {
  Q_OBJECT
  PageFixture p;
  // Null until open() runs. Held by pointer so that a test can destroy the page and build another
  // over the same controllers.
  std::unique_ptr<EmojiScreen> screen;

  EmojiMessageController* messages() { return Registry::instance().find<EmojiMessageController>(); }
  ServerDataController* data() { return Registry::instance().find<ServerDataController>(); }
  // Returns once the change has arrived over the connection. Call it before open(), because the
  // page chooses its tabs when it is built.
  void withoutInteraction() {
    p.f.player->sendText(QStringLiteral("{\"gas\":{\"ar\":false,\"va\":true}}"));
    QTRY_VERIFY(!data()->isGranted("ar"));
  }
  // The new page is constructed before the assignment destroys an old one, so tests that open
  // twice reset the pointer first and never have two pages alive.
  void open(QSize size = {1280, 800}) {
    Registry& r = Registry::instance();
    screen = std::make_unique<EmojiScreen>(messages(), p.f.link(), p.f.storage, p.f.tablet,
                                           r.find<InteractionController>(), data());
    QVERIFY(showActive(screen.get(), size));
  }
  // Keys are added to whatever the field already holds; nothing is cleared first.
  void type(const QString& text) {
    screen->messageField()->setFocus();
    QTest::keyClicks(screen->messageField(), text);
  }
  void send() { QTest::mouseClick(screen->sendButton(), Qt::LeftButton); }
  // Indices depend on the flag: MESSAGES is 1 when Interaction is present and 0 when it is not. A
  // title that is absent gives -1.
  int tabOf(const QString& title) { return int(screen->tabTitles().indexOf(title)); }

 private slots:
  void init() { QVERIFY(p.setUp()); }
  // The page was given the fixture's link, storage and tablet, so it has to go before they are
  // torn down.
  void cleanup() {
    screen.reset();
    p.tearDown();
  }

  void tabsFollowTheFlagAtBuild() {
    QVERIFY(data()->isGranted("ar"));  // the fake player grants every feature
    open();
    QCOMPARE(screen->tabTitles(), QStringList({"Interaction", "MESSAGES", "EMOJIS"}));
    QCOMPARE(screen->tabBar()->currentIndex(), 0);
    QVERIFY(screen->interactionTab() && screen->interactionTab()->isVisible());
    screen.reset();
    // The flag changes while no page exists, so the second page meets it during construction.
    withoutInteraction();
    open();
    QCOMPARE(screen->tabTitles(), QStringList({"MESSAGES", "EMOJIS"}));
    QCOMPARE(screen->tabBar()->currentIndex(), 0);
    // Without the flag the tab is not merely hidden: the accessor returns null, which is why the
    // check above tests the pointer before asking for visibility.
    QVERIFY(!screen->interactionTab());
    QTest::mouseClick(screen->tabBar(), Qt::LeftButton, {}, screen->tabBar()->tabRect(1).center());
    QVERIFY(screen->emojiGrid()->isVisible());
  }

  void sendOnTheInteractionTabKeepsTheText() {
    open();
    type("Hi");
    send();
    // The page opens on the interaction tab, so no showTab is needed. Comparing the whole list
    // also proves that exactly one message went out.
    QCOMPARE(p.flushed(), QStringList{"{'interaction': {'type': 'rain', 'icon': 'Hi'}}"});
    QCOMPARE(screen->messageField()->text(), QString("Hi"));
    QCOMPARE(messages()->messageController(), QString("Hi"));
    // The typed interaction takes a turn too.
    Registry::instance().find<InteractionController>()->isAutoCycle.set(true);
    // Nothing is retyped: the first send kept "Hi", and with the cycle on the same text now goes
    // out with the next type, fountain after rain.
    send();
    QCOMPARE(p.flushed().last(), QString("{'interaction': {'type': 'fountain', 'icon': 'Hi'}}"));
  }

  void sendOnMessagesClearsTheText_data() {
    QTest::addColumn<bool>("interaction");
    QTest::newRow("with ar") << true;
    QTest::newRow("without ar") << false;
  }
  void sendOnMessagesClearsTheText() {
    QFETCH(bool, interaction);
    // Has to happen before open(), or the page would be built with the interaction tab still
    // present.
    if (!interaction) withoutInteraction();
    open();
    screen->showTab(tabOf("MESSAGES"));
    type("Hi");
    send();
    QCOMPARE(p.flushed(), QStringList{"{'cmdsendmessage': 'Hi'}"});
    // The text lives in two places, the field and the controller, and both must be emptied;
    // otherwise the old text would return with the next page.
    QCOMPARE(screen->messageField()->text(), QString());
    QCOMPARE(messages()->messageController(), QString());
    // On the emoji tab too, a message goes.
    screen->showTab(tabOf("EMOJIS"));
    type("  ");  // only blanks is not empty
    send();
    QCOMPARE(p.flushed().last(), QString("{'cmdsendmessage': '  '}"));
  }

  // A screen reader or voice control sets the text whole, through the accessibility interface.
  void textSetThroughTheAccessibilityInterfaceIsSent() {
    open();
    screen->showTab(tabOf("MESSAGES"));
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(screen->messageField());
    QVERIFY(field);
    // No key events occur here, and QLineEdit reports such a change through textChanged but not
    // textEdited, so a page listening only for edits would miss it.
    field->setText(QAccessible::Value, QStringLiteral("Hello"));
    QCOMPARE(screen->messageField()->text(), QString("Hello"));
    send();
    QCOMPARE(p.flushed(), QStringList{"{'cmdsendmessage': 'Hello'}"});
  }

  void typedTextFollowsTheQuoteRule() {
    open();
    screen->showTab(tabOf("MESSAGES"));
    // The apostrophe and the backslash are dropped while double quotes stay, because the message
    // wraps its values in single quotes. The blanks on both sides of the backslash remain, hence
    // two spaces before "test".
    type(R"(it's a \ "test")");
    send();
    QCOMPARE(p.flushed(), QStringList{R"({'cmdsendmessage': 'its a  "test"'})"});
  }

  void anEmptyFieldOrEnterSendsNothing() {
    open();
    for (int tab = 0; tab < screen->tabBar()->count(); ++tab) {
      screen->showTab(tab);
      send();
    }
    type("Hello");
    // Qt has separate codes for the main Return key and the keypad Enter, so both are pressed. The
    // empty check below covers these and the earlier clicks on every tab.
    QTest::keyClick(screen->messageField(), Qt::Key_Return);
    QTest::keyClick(screen->messageField(), Qt::Key_Enter);
    QVERIFY(p.flushed().isEmpty());
    QCOMPARE(screen->messageField()->text(), QString("Hello"));
  }

  void offlineTheTextStays() {
    open();
    screen->showTab(tabOf("MESSAGES"));
    type("Hi");
    p.f.player->closeClients();
    // The link learns of the closed socket only through the event loop; sending before that could
    // still be accepted and clear the text.
    QTRY_VERIFY(!p.f.link()->isConnected());
    send();
    QCOMPARE(screen->messageField()->text(), QString("Hi"));
    QCOMPARE(messages()->messageController(), QString("Hi"));
    QCOMPARE(p.f.tablet->selectedMenuIndex(), toIndex(PageId::Connection));
  }

  void theTextSurvivesLeavingThePage() {
    open();
    type("See you");
    screen.reset();
    open();
    // The field is a new widget, so the text can only have come from state that outlives the page.
    QCOMPARE(screen->messageField()->text(), QString("See you"));
  }

  void preparedMessagesAsTheyCame() {
    open();
    QStringList texts;
    for (MessageRow* row : screen->messageRows()) texts << row->text();
    QCOMPARE(texts, QStringList({"Happy birthday!", "Next song please", "Welcome to the room"}));
    // Markup from the player is shown as it is, never read; entries of another shape are left out.
    p.f.player->sendText(QStringLiteral(
        R"({"getemojimsg":{"emoji":[],"message":[[1,"<b>loud</b> <img src=x>"],"bare",[2],{"a":1},[3,7]]}})"));
    // Of five entries two remain: the first pair and [3,7], whose number becomes the text "7". The
    // page started with three rows, so waiting for two cannot succeed on the old list.
    QTRY_COMPARE(screen->messageRows().size(), 2);
    MessageRow* row = screen->messageRows().first();
    QCOMPARE(row->text(), QString("<b>loud</b> <img src=x>"));
    // QLabel's default format detects markup by itself and would render the bold tag, so each
    // label has to be set to plain text explicitly.
    for (QLabel* label : row->findChildren<QLabel*>()) QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(screen->messageRows().at(1)->text(), QString("7"));
    screen->showTab(tabOf("MESSAGES"));
    QTest::mouseClick(row, Qt::LeftButton);
    QCOMPARE(p.flushed(), QStringList{"{'cmdsendmessage': '<b>loud</b> <img src=x>'}"});
    // Without "message" the list is empty.
    p.f.player->sendText(QStringLiteral(R"({"getemojimsg":{"emoji":[]}})"));
    // A new list replaces the old one even when the key is missing; the two earlier rows must not
    // linger.
    QTRY_VERIFY(screen->messageRows().isEmpty());
  }

  // One long unbroken prepared message wraps in its row on a phone: the list never widens past the page.
  void longUnbrokenMessageWraps() {
    open({400, 800});
    screen->showTab(tabOf("MESSAGES"));
    // With no blank in 300 letters, wrapping at words alone finds no place to break.
    const QString run(300, QLatin1Char('W'));
    p.f.player->sendText(QStringLiteral(R"({"getemojimsg":{"emoji":[],"message":[[1,"%1"]]}})").arg(run));
    QTRY_COMPARE(screen->messageRows().size(), 1);
    MessageRow* row = screen->messageRows().first();
    QCOMPARE(row->text(), run);
    // The row exists before its layout has settled, so the event loop gets a moment before
    // positions are measured.
    QTest::qWait(50);
    // Maps the row's right edge into page coordinates, so a row that is shifted fails as well as
    // one that is too wide.
    QVERIFY2(row->mapTo(screen.get(), QPoint(row->width(), 0)).x() <= screen->width(),
             qPrintable(QString::number(row->width())));
  }

  void emojiTilesThroughTheCache() {
    // The cache is shared by the whole process; clearing it makes the size of 3 below count this
    // page's pictures alone.
    ThumbImageCache::clear();
    open();
    screen->showTab(tabOf("EMOJIS"));
    QCOMPARE(screen->emojiGrid()->tiles().size(), 3);  // the fake player's three PNGs
    auto* tile = qobject_cast<EmojiTile*>(screen->emojiGrid()->tiles().at(1));
    QVERIFY(tile);
    QCOMPARE(tile->accessibleName(), QString("Emoji 2"));
    QVERIFY(!tile->showsPlaceholder());
    QCOMPARE(tile->picture().size(), QSize(16, 16));
    QCOMPARE(tile->picture().pixelColor(8, 8), QColor(230, 30, 80));
    QVERIFY(ThumbImageCache::size() == 3);
    QTest::mouseClick(tile, Qt::LeftButton);
    QCOMPARE(p.flushed(), QStringList{"{'cmdemojiid': '2'}"});
  }

  void emojiEntriesOfEveryShape() {
    open();
    screen->showTab(tabOf("EMOJIS"));
    const QString red = pngBase64(Qt::red);
    const QString wide = pngBase64(Qt::blue, {900, 300});
    const std::string message =
        "{\"getemojimsg\":{\"message\":[],\"emoji\":[[7,\"seven\",\"" + red.toStdString() +
        "\"],[\"x'y\",\"quoted\",\"" + red.toStdString() +
        "\"],[8,\"broken\",\"bm90IGEgcGljdHVyZQ==\"],[9],\"bare\",{\"id\":1},[null,\"\",\"\"],"
        "[10,\"wide\",\"" +
        wide.toStdString() + "\"]]}}";
    p.f.player->sendText(QString::fromStdString(message));
    // Eight entries give five tiles: 7, x'y, 8, 9 and 10. The bare string, the object and the
    // entry with a null id are left out, while a missing or unreadable picture still gets a tile.
    QTRY_COMPARE(screen->emojiGrid()->tiles().size(), 5);
    QList<EmojiTile*> tiles;
    for (QWidget* w : screen->emojiGrid()->tiles()) tiles << qobject_cast<EmojiTile*>(w);
    QCOMPARE(tiles.at(0)->id(), QString("7"));
    QVERIFY(!tiles.at(0)->showsPlaceholder());
    QVERIFY(tiles.at(2)->showsPlaceholder());       // not a picture
    QVERIFY(tiles.at(3)->showsPlaceholder());       // no picture at all
    QCOMPARE(tiles.at(4)->picture().width(), 300);  // decoded at the cache's width, never wider
    // Three square columns, 10 apart.
    QCOMPARE(tiles.at(1)->y(), tiles.at(0)->y());
    QCOMPARE(tiles.at(2)->y(), tiles.at(0)->y());
    QCOMPARE(tiles.at(3)->x(), tiles.at(0)->x());
    QCOMPARE(tiles.at(3)->y(), tiles.at(0)->y() + tiles.at(0)->height() + 10);
    QCOMPARE(tiles.at(0)->width(), tiles.at(0)->height());
    QCOMPARE(tiles.at(1)->x(), tiles.at(0)->x() + tiles.at(0)->width() + 10);
    QTest::mouseClick(tiles.at(0), Qt::LeftButton);
    QTest::mouseClick(tiles.at(1), Qt::LeftButton);
    // A numeric id is sent as quoted text, and x'y loses its apostrophe just as typed text does.
    QCOMPARE(p.flushed(), QStringList({"{'cmdemojiid': '7'}", "{'cmdemojiid': 'xy'}"}));
  }

  void anEmojiIsDecodedOnceForTheRun() {
    ThumbImageCache::clear();
    // Clearing the cache is not assumed to reset this counter, so the test compares differences.
    const int before = ThumbImageCache::decodeCount();
    open();
    screen->showTab(tabOf("EMOJIS"));
    (void)screen->grab();  // drawn: decoded now
    const int decoded = ThumbImageCache::decodeCount();
    QCOMPARE(decoded - before, 3);
    screen.reset();
    open();  // a new page over the same pictures
    screen->showTab(tabOf("EMOJIS"));
    (void)screen->grab();
    // The pictures belong to the cache and not to the page, so destroying the first page costs no
    // second decode.
    QCOMPARE(ThumbImageCache::decodeCount(), decoded);
  }

  void quickReactionsOnEveryTab_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("word");
    QTest::newRow("clap") << "Clap"
                          << "clap";
    QTest::newRow("wow") << "Wow"
                         << "wow";
    QTest::newRow("haha") << "Haha"
                          << "haha";
  }
  void quickReactionsOnEveryTab() {
    QFETCH(QString, label);
    QFETCH(QString, word);
    open();
    type("kept");
    QStringList expected;
    for (int tab = 0; tab < screen->tabBar()->count(); ++tab) {
      screen->showTab(tab);
      QTest::mouseClick(named<ControlButton>(screen.get(), label), Qt::LeftButton);
      expected << QStringLiteral("{'cmdsendmessage': '%1'}").arg(word);
    }
    QCOMPARE(p.flushed(), expected);
    // One light impulse for each click: three tabs, three clicks.
    QCOMPARE(Haptics::instance().count(Haptics::Impulse::Light), 3);
    QCOMPARE(screen->messageField()->text(), QString("kept"));
  }

  void theQuickStripSitsAtTheRight() {
    open();
    QWidget* strip = screen->quickActions();
    QCOMPARE(strip->width(), 75);
    // QRect::right() is x + width - 1, so one is added to get the true edge; bottom() works alike.
    // On the 1280 by 800 page the strip ends at x 1275 and y 740.
    QCOMPARE(strip->geometry().right() + 1, screen->width() - 5);
    QCOMPARE(strip->geometry().bottom() + 1, screen->height() - 60);
  }

  void aSwipeChangesTheTab() {
    open();
    screen->showTab(tabOf("MESSAGES"));
    MessageRow* row = screen->messageRows().first();
    // Starts 100 right of the row's centre and ends 100 left of it and 5 higher, a mostly
    // horizontal drag to the left, which moves on to the next tab.
    const QPoint from = row->rect().center() + QPoint(100, 0);
    QTest::mousePress(row, Qt::LeftButton, {}, from);
    QTest::mouseMove(row, from - QPoint(200, 5));
    QTest::mouseRelease(row, Qt::LeftButton, {}, from - QPoint(200, 5));
    QCOMPARE(screen->tabBar()->currentIndex(), tabOf("EMOJIS"));
    QVERIFY(p.flushed().isEmpty());  // the row the swipe began on was not pressed
  }

  void everyControlNamedAndReachedByTab() {
    open();
    screen->showTab(tabOf("MESSAGES"));
    const QList<QWidget*> controls = shownControls(screen.get());
    // A lower bound, so that the loop below cannot pass merely because few or no controls were
    // found.
    QVERIFY(controls.size() >= 1 + 2 + 3 + 3);
    QVERIFY(!screen->tabBar()->accessibleName().isEmpty());
    const QList<QWidget*> reached = tabWalk(named(screen.get(), "Home"));
    QVERIFY(reached.contains(screen->tabBar()));
    for (QWidget* c : controls) {
      QVERIFY2(!c->accessibleName().isEmpty(), c->metaObject()->className());
      QVERIFY2(reached.contains(c), qPrintable(c->accessibleName()));
    }
  }

  void screenshots() {
    open({1280, 800});
    type("Happy birthday, Aung!");
    QVERIFY(saveScreenshot(screen.get(), "emoji-interaction.png"));
    screen.reset();
    // The typed text is kept by the controller, so this second page shows it without typing again.
    open({700, 1000});
    QVERIFY(saveScreenshot(screen.get(), "emoji-interaction-portrait.png"));
    screen->showTab(tabOf("MESSAGES"));
    QVERIFY(saveScreenshot(screen.get(), "emoji-messages.png"));
    screen->showTab(tabOf("EMOJIS"));
    QVERIFY(saveScreenshot(screen.get(), "emoji-emojis.png"));
  }
};

// Supplies main() with an application object and runs the private slots. The class is declared in
// a .cpp file, so its moc output has to be included below.
QTEST_MAIN(TestEmojiScreen)
#include "tst_emoji_screen.moc"
