// The on-screen keyboard against the fake player: the searches each key, backspace, clear and the method
// send in both modes, the layouts the player sends (malformed parts skipped), tabs and pages moving
// together, names and keyboard reach, and a screenshot.
#include "home_fixture.h"

#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/artists/artists_controller.h"
#include "features/library/keyboard_key.h"
#include "features/library/keyboard_screen.h"
#include "features/library/library_detail_controller.h"
#include "features/remote/websocket_controller.h"
#include "shared/widgets/swipe_pages.h"
#include "shell/tabletmain_controller.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

using namespace korvane;
using namespace korvane::testing;

Q_DECLARE_METATYPE(korvane::KeyboardMode)

namespace {

// Two good layouts around malformed ones: a layout without keys, keys that are no list, a row that is no
// list, keys that are no text.
Json layouts() {
  return Json::parse(R"([
    {"name":"abc","keys":[["A","b","AB"],"not a row",["X",7," ","🎤",null]]},
    {"name":"no keys"},
    {"name":"keys not a list","keys":"ABC"},
    "not a layout",
    {"name":123,"keys":[["1","2","3"]]}
  ])");
}

QString itemsFrame(const QString& text, const QString& method = "contain", const QString& ids = "[]") {
  return QStringLiteral(
             "{'getlibraryitemsv207': '5_audio','q':{'pagesize':10,'wildcard':'%1', 'order':'ASC', "
             "'q_str':'%2', 'artists':%3}}")
      .arg(method, text, ids);
}

QString artistFrame(const QString& text, const QString& method = "contain") {
  return QStringLiteral(
             "{'artists': {'libid': 5, 'tablename': 'audio', 'pagesize':10,'wildcard':'%1', "
             "'order':'ASC', 'q_str':'%2'}}")
      .arg(method, text);
}

bool hasLoneSurrogate(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && (i + 1 >= text.size() || !text[i + 1].isLowSurrogate())) return true;
    if (text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate())) return true;
  }
  return false;
}

}  // namespace

class TestKeyboard : public QObject {
  Q_OBJECT
  HomeFixture h;
  std::unique_ptr<KeyboardScreen> keyboard;

  LibraryDetailController* library() { return Registry::instance().find<LibraryDetailController>(); }
  ArtistsController* artists() { return Registry::instance().find<ArtistsController>(); }
  MyStorageController* storage() { return Registry::instance().find<MyStorageController>(); }
  TextValue& edited(KeyboardMode mode) {
    return mode == KeyboardMode::Artist ? artists()->searchController : library()->searchController;
  }

  KeyboardScreen* open(KeyboardMode mode, const QString& libid = "5") {
    Registry& r = Registry::instance();
    if (!QTest::qWaitFor([&] { return !r.find<ServerDataController>()->keyboards().isEmpty(); }))
      return nullptr;
    library()->libraryId.set(libid);
    library()->libraryType.set("audio");
    const LibraryControllers controllers{r.find<WebsocketController>(), storage(), library(), artists(),
                                         r.find<TabletMainController>()};
    keyboard = std::make_unique<KeyboardScreen>(
        mode == KeyboardMode::Artist ? "keyboard_artist" : "keyboard_library", mode, controllers,
        r.find<ServerDataController>());
    keyboard->resize(460, 620);
    keyboard->show();
    h.clearFrames();
    return QTest::qWaitForWindowExposed(keyboard.get()) ? keyboard.get() : nullptr;
  }
  KeyboardKey* key(const QString& name) {
    for (int layout = 0; layout < keyboard->tabs().size(); ++layout) {
      for (KeyboardKey* k : keyboard->keys(layout)) {
        if (k->accessibleName() == name) return k;
      }
    }
    return nullptr;
  }

 private slots:
  void init() { QVERIFY(h.setUp({{"kb", layouts()}})); }
  void cleanup() {
    keyboard.reset();
    h.tearDown();
  }

  void pressesSendTheSearch_data() {
    QTest::addColumn<KeyboardMode>("mode");
    QTest::addColumn<QStringList>("presses");  // key names, "<bs>" backspace, "<clear>" clear
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("frames");
    const auto artist = KeyboardMode::Artist;
    const auto items = KeyboardMode::LibraryDetail;
    QTest::newRow("artist: A then b")
        << artist << QStringList{"A", "B"} << "ab" << QStringList{artistFrame("a"), artistFrame("ab")};
    QTest::newRow("library: A then b")
        << items << QStringList{"A", "B"} << "ab" << QStringList{itemsFrame("a"), itemsFrame("ab")};
    QTest::newRow("a key of two letters, then backspace")
        << items << QStringList{"AB", "<bs>"} << "a" << QStringList{itemsFrame("ab"), itemsFrame("a")};
    QTest::newRow("a picture character, then backspace")
        << artist << QStringList{"X", "🎤", "<bs>"} << "x"
        << QStringList{artistFrame("x"), artistFrame("x🎤"), artistFrame("x")};
    QTest::newRow("space") << artist << QStringList{"Space", "1"} << " 1"
                           << QStringList{artistFrame(" "), artistFrame(" 1")};
    QTest::newRow("clear") << items << QStringList{"A", "<clear>"} << ""
                           << QStringList{itemsFrame("a"), itemsFrame("")};
    QTest::newRow("backspace and clear on an empty text send nothing")
        << artist << QStringList{"<bs>", "<clear>", "<bs>"} << "" << QStringList{};
  }
  void pressesSendTheSearch() {
    QFETCH(KeyboardMode, mode);
    QFETCH(QStringList, presses);
    QFETCH(QString, text);
    QFETCH(QStringList, frames);
    QVERIFY(open(mode));
    for (const QString& press : presses) {
      QAbstractButton* button = press == "<bs>"      ? keyboard->backspaceButton()
                                : press == "<clear>" ? keyboard->clearButton()
                                                     : key(press);
      QVERIFY2(button, qPrintable(press));
      button->click();
      QVERIFY(!hasLoneSurrogate(edited(mode)()));
      QCOMPARE(keyboard->clearButton()->isVisible(), !edited(mode)().isEmpty());
    }
    QCOMPARE(edited(mode)(), text);
    QCOMPARE(keyboard->searchField()->text(), text);
    QCOMPARE(h.frames(), frames);
  }

  // The library search sends the artists chosen in the library on show; the artist search needs the
  // library id as a whole number and sends nothing (and says so in the log) without one.
  void libraryIdAndChosenArtists() {
    auto record = std::make_shared<ArtistRecord>();
    record->artistId = 12;
    record->libid = 5;
    artists()->addSelectedArtist(record);
    QVERIFY(open(KeyboardMode::LibraryDetail));
    key("A")->click();
    QCOMPARE(h.frames(), QStringList{itemsFrame("a", "contain", "[12]")});

    QVERIFY(open(KeyboardMode::Artist, "5a"));
    LogRecorder log;
    key("B")->click();
    QCOMPARE(artists()->searchController(), "b");
    QCOMPARE(h.frames(), QStringList());
    QCOMPARE(log.count("is not a whole number"), 1);

    QVERIFY(open(KeyboardMode::LibraryDetail, "5a"));
    h.clearFrames();
    key("B")->click();
    QCOMPARE(h.frames(),
             QStringList{"{'getlibraryitemsv207': '5a_audio','q':{'pagesize':10,'wildcard':'contain', "
                         "'order':'ASC', 'q_str':'ab', 'artists':[]}}"});
  }

  // Choosing a method sends at once (also with no text), marks the settings changed and stores nothing.
  void methodChoiceSendsAndMarksSettings() {
    QVERIFY(open(KeyboardMode::Artist));
    QComboBox* method = keyboard->methodDropdown();
    QCOMPARE(method->currentText(), "CONTAIN");
    QVERIFY(!storage()->isSettingsChanged());
    method->setFocus();
    QTest::keyClick(method, Qt::Key_Down);
    QCOMPARE(method->currentText(), "END");
    QCOMPARE(h.frames(), QStringList{artistFrame("", "end")});
    QCOMPARE(storage()->settings().searchMethod, "end");
    QVERIFY(storage()->isSettingsChanged());
    const auto stored = storage()->storage().value("appsettings");
    QVERIFY(stored && stored->is_object());
    QCOMPARE(textForm(stored->value("searchmethod", Json())), "contain");

    // The next key uses the new method; the dropdown follows the setting when it changes elsewhere.
    h.clearFrames();
    key("A")->click();
    QCOMPARE(h.frames(), QStringList{artistFrame("a", "end")});
    h.clearFrames();
    storage()->settings.edit().searchMethod = "start";
    storage()->settings.refresh();
    QCOMPARE(method->currentText(), "START");
    QCOMPARE(h.frames(), QStringList());
  }

  void layoutsFromThePlayer() {
    LogRecorder log;
    QVERIFY(open(KeyboardMode::LibraryDetail));
    QStringList tabs;
    for (auto* t : keyboard->tabs()) tabs << t->accessibleName();
    QCOMPARE(tabs, (QStringList{"ABC", "123"}));
    QStringList names;
    for (KeyboardKey* k : keyboard->keys(0)) names << k->accessibleName();
    QCOMPARE(names, (QStringList{"A", "B", "AB", "X", "Space", "🎤"}));
    QCOMPARE(key("B")->shownText(), "B");
    QCOMPARE(key("B")->key(), "b");
    QCOMPARE(key("B")->height(), KeyboardScreen::kKeyHeight);
    QCOMPARE(log.count("skipped"), 6);  // three layouts, one row, two keys

    // New layouts replace the tabs and pages; the text stays.
    library()->searchController.set("ab");
    h.push({{"kb", Json::parse(R"([{"name":"xyz","keys":[["X","Y"]]}])")}});
    QTRY_COMPARE(keyboard->tabs().size(), 1);
    QCOMPARE(keyboard->tabs().first()->accessibleName(), "XYZ");
    QCOMPARE(keyboard->searchField()->text(), "ab");
  }

  void tabsAndSwipeMoveTogether() {
    QVERIFY(open(KeyboardMode::Artist));
    SwipePages* pages = keyboard->pages();
    QVERIFY(keyboard->tabs()[0]->isChosen());
    keyboard->tabs()[1]->click();
    QCOMPARE(pages->currentIndex(), 1);
    QVERIFY(keyboard->tabs()[1]->isChosen() && !keyboard->tabs()[0]->isChosen());

    // A drag to the right from a key goes back to the first page and types nothing.
    KeyboardKey* one = keyboard->keys(1).first();
    const QPoint start = one->rect().center();
    QTest::mousePress(one, Qt::LeftButton, {}, start);
    for (int dx = 20; dx <= 300; dx += 40) QTest::mouseMove(one, start + QPoint(dx, 0));
    QTest::mouseRelease(one, Qt::LeftButton, {}, start + QPoint(300, 0));
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(keyboard->tabs()[0]->isChosen());
    QCOMPARE(artists()->searchController(), QString());
    QCOMPARE(h.frames(), QStringList());
  }

  void closeButtonHidesTheKeyboard_data() {
    QTest::addColumn<KeyboardMode>("mode");
    QTest::newRow("library") << KeyboardMode::LibraryDetail;
    QTest::newRow("artist") << KeyboardMode::Artist;
  }
  void closeButtonHidesTheKeyboard() {
    QFETCH(KeyboardMode, mode);
    Observable<bool>& flag =
        mode == KeyboardMode::Artist ? artists()->isKeyboardOpen : library()->isKeyboardOpen;
    flag.set(true);
    QVERIFY(open(mode));
    keyboard->closeButton()->click();
    QVERIFY(!flag());
  }

  // Every key, tab and button has a name and is reached with the Tab key; reaching a key of another page
  // shows that page.
  void namesAndKeyboardReach() {
    QVERIFY(open(KeyboardMode::LibraryDetail));
    library()->searchController.set("a");  // the clear button shows
    QList<QWidget*> controls = {keyboard->methodDropdown(), keyboard->clearButton(),
                                keyboard->backspaceButton(), keyboard->closeButton()};
    for (auto* t : keyboard->tabs()) controls << t;
    for (int i = 0; i < keyboard->tabs().size(); ++i) {
      for (auto* k : keyboard->keys(i)) controls << k;
    }
    QSet<QWidget*> reached;
    keyboard->activateWindow();
    keyboard->methodDropdown()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3 * controls.size() && reached.size() < controls.size(); ++i) {
      QWidget* focused = QApplication::focusWidget();
      if (controls.contains(focused)) {
        reached << focused;
        QVERIFY2(!focused->accessibleName().isEmpty(), focused->metaObject()->className());
        if (auto* k = qobject_cast<KeyboardKey*>(focused)) {
          QCOMPARE(keyboard->pages()->currentIndex(), keyboard->keys(0).contains(k) ? 0 : 1);
        }
      }
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(reached.size(), controls.size());
  }

  void screenshot() {
    h.push({{"kb", Json::parse(R"([
      {"name":"abc","keys":[["A","B","C","D","E","F","G"],["H","I","J","K","L","M","N"],
                            ["O","P","Q","R","S","T","U"],["V","W","X","Y","Z"," "]]},
      {"name":"123","keys":[["1","2","3"],["4","5","6"],["7","8","9"],["0"]]},
      {"name":"မြန်မာ","keys":[["က","ခ","ဂ","ဃ","င"]]}])")}});
    QTRY_COMPARE(Registry::instance().find<ServerDataController>()->keyboards().size(), 3);
    QVERIFY(open(KeyboardMode::Artist));
    artists()->searchController.set("love");
    // The keyboard as a page shows it: a side panel at the right of a desktop-wide window.
    QWidget window;
    window.resize(1280, 800);
    window.setStyleSheet(
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #101a2a, stop:1 #06080c);");
    keyboard->setParent(&window);
    keyboard->setGeometry(1280 - 470, 20, 460, 760);
    keyboard->setStyleSheet("background: transparent;");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(saveScreenshot(&window, "keyboard.png"));
    keyboard->setParent(nullptr);
  }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
