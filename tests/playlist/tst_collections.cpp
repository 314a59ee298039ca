// The saved collections against a fake player: the list page, the detail page's request and its six
// command texts, the switch confirmation, the bulk buttons that wait for this collection's answer, and
// the fake player's queue after each addition.
#include "../library/library_fixture.h"

#include "core/helpers/haptics.h"
#include "core/helpers/overlay.h"
#include "features/playlist/collection_card.h"
#include "features/playlist/playlis_collection_detail_controller.h"
#include "features/playlist/playlist_collection_detail_screen.h"
#include "features/playlist/playlist_collection_screen.h"
#include "shared/widgets/item_menu_panel.h"
#include "shared/widgets/tool_icon_button.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace korvane;
using korvane::testing::LibraryFixture;

namespace {
const QString kPartyItems =
    R"([["Karaoke 01","D:\\Media\\Karaoke\\karaoke_01.mp4"],["Karaoke 02","D:\\Media\\Karaoke\\karaoke_02.mp4"]])";
}

class TestCollections : public QObject {
  Q_OBJECT
  LibraryFixture f;
  std::unique_ptr<QWidget> host;
  QStringList delayed;  // item requests the fake player has not answered yet

  PlaylisCollectionDetailController* detail() {
    return Registry::instance().find<PlaylisCollectionDetailController>();
  }
  PlaylistCollectionDetailScreen* showDetail(const QString& name) {
    detail()->collectionName.set(name);
    host = LibraryFixture::darkWindow(1280, 720);
    auto* page = new PlaylistCollectionDetailScreen(f.link(), detail(), f.data(), f.tablet, host.get());
    page->setGeometry(host->rect());
    host->show();
    if (!QTest::qWaitForWindowExposed(host.get())) return nullptr;
    return page;
  }
  // Holds back the answers to the item requests until answer() is called.
  void delayItemRequests() {
    f.player->setCommandHook([this](const QString& text, const Json*) {
      if (!text.contains("getcollectionitems")) return false;
      delayed << text;
      return true;
    });
  }
  void answer(const Json& rows) { f.player->sendJson(Json{{"getcollectionitems", rows}}); }
  QPushButton* dialogButton(const QString& text) {
    QDialog* dialog = Overlay::instance().topDialog();
    if (!dialog) return nullptr;
    for (auto* b : dialog->findChildren<QPushButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }

 private slots:
  void init() {
    f.setUp();
    delayed.clear();
    QVERIFY(f.connectPlayer());
  }
  void cleanup() {
    host.reset();
    f.tearDown();
  }

  void listPage() {
    host = LibraryFixture::darkWindow(1280, 720);
    auto* page = new PlaylistCollectionScreen(f.data(), detail(), f.tablet, host.get());
    page->setGeometry(host->rect());
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    QTRY_COMPARE(page->cards().size(), 2);
    QCOMPARE(page->cards()[0]->title(), "Party Mix");
    QCOMPARE(page->cards()[0]->accessibleName(), "Party Mix");
    QVERIFY(page->cards()[0]->focusPolicy() & Qt::TabFocus);
    LibraryFixture::screenshot(host.get(), "collections_list");
    // A card opens its collection, by keyboard as well.
    page->cards()[1]->setFocus();
    QTest::keyClick(page->cards()[1], Qt::Key_Space);
    QCOMPARE(detail()->collectionName(), "Slow Songs");
    QCOMPARE(f.tablet->selectedMenuIndex(), 11);
    QVERIFY(f.sent().isEmpty());
    f.player->sendJson(Json{{"getplaylistcollection", Json::array()}});
    QTRY_VERIFY(page->isShowingEmptyState());
  }

  // The six texts, exact: the request on showing (the name loses its single quotes), then the item menu's
  // three and the two bulk additions.
  void commandTexts() {
    PlaylistCollectionDetailScreen* page = showDetail("Party Mix");
    QVERIFY(page);
    QTRY_COMPARE(page->cards().size(), 2);
    QTRY_VERIFY(page->addAllButton()->isEnabled());
    QCOMPARE(f.takeSent(), QStringList{"{'getcollectionitems': 'Party Mix'}"});
    const auto choose = [&](int card, const QString& value) {
      QTest::mouseClick(page->cards()[card], Qt::LeftButton);
      QVERIFY(page->openMenu());
      QCOMPARE(page->openMenu()->values(), (QStringList{"playnow", "addtolist", "addtonext"}));
      QTest::mouseClick(page->openMenu()->entryButton(value), Qt::LeftButton);
    };
    choose(0, "playnow");
    choose(1, "addtolist");
    choose(1, "addtonext");
    Haptics::instance().resetCounts();
    QTest::mouseClick(page->addAllButton(), Qt::LeftButton);
    QCOMPARE(Haptics::instance().count(Haptics::Impulse::Light), 1);
    QTest::mouseClick(page->switchButton(), Qt::LeftButton);
    QCOMPARE(Overlay::instance().topDialog()->windowTitle(), "Confirm Switch");
    dialogButton("Cancel")->click();
    QTest::mouseClick(page->switchButton(), Qt::LeftButton);
    dialogButton("Confirm")->click();
    QCOMPARE(Haptics::instance().count(Haptics::Impulse::Heavy), 1);
    QCOMPARE(f.takeSent(),
             (QStringList{
                 R"({"pcplaynow":["D:\\Media\\Karaoke\\karaoke_01.mp4","Karaoke 01"]})",
                 R"({"pcaddtolist":[["D:\\Media\\Karaoke\\karaoke_02.mp4","Karaoke 02"]]})",
                 R"({"pcaddtonext":[["D:\\Media\\Karaoke\\karaoke_02.mp4","Karaoke 02"]]})",
                 QStringLiteral(R"({"collectionsaddtolist":{"items":%1,"clearmode":0}})").arg(kPartyItems),
                 QStringLiteral(R"({"collectionsaddtolist":{"items":%1,"clearmode":1}})").arg(kPartyItems)}));
    // The fake player answered the last with the collection as its whole queue.
    QTRY_COMPARE(f.data()->playlist().items.size(), 2);
    QCOMPARE(f.data()->playlist().items[0].title, "Karaoke 01");
    LibraryFixture::screenshot(host.get(), "collections_detail");
  }

  void quoteInTheName() {
    delayItemRequests();
    QVERIFY(showDetail("Bob's 'Best'"));
    QTRY_COMPARE(delayed, QStringList{"{'getcollectionitems': 'Bobs Best'}"});
  }

  // The fake player queues what it is given and answers with the queue.
  void fakePlayerQueues() {
    PlaylistCollectionDetailScreen* page = showDetail("Slow Songs");
    QVERIFY(page);
    QTRY_VERIFY(page->addAllButton()->isEnabled());
    const int before = f.data()->playlist().items.size();
    QTest::mouseClick(page->addAllButton(), Qt::LeftButton);
    QTRY_COMPARE(f.data()->playlist().items.size(), before + 1);
    QCOMPARE(f.data()->playlist().items.last().title, "Songs 03");
    QTest::mouseClick(page->cards()[0], Qt::LeftButton);
    QTest::mouseClick(page->openMenu()->entryButton("addtonext"), Qt::LeftButton);
    QTRY_COMPARE(f.data()->playlist().items.size(), before + 2);
  }

  // The bulk buttons wait for the answer; an empty answer still sends an empty list.
  void bulkWaitsForTheAnswer() {
    delayItemRequests();
    PlaylistCollectionDetailScreen* page = showDetail("Empty One");
    QVERIFY(page);
    QTRY_COMPARE(delayed.size(), 1);
    QVERIFY(!page->addAllButton()->isEnabled());
    QTest::mouseClick(page->addAllButton(), Qt::LeftButton);
    page->_addAll();
    QCOMPARE(f.takeSent(), delayed);  // the request only
    answer(Json::array());
    QTRY_VERIFY(page->addAllButton()->isEnabled());
    QVERIFY(page->isShowingEmptyState());
    QTest::mouseClick(page->addAllButton(), Qt::LeftButton);
    QCOMPARE(f.takeSent(), QStringList{R"({"collectionsaddtolist":{"items":[],"clearmode":0}})"});
  }

  // Items nobody asked for (another remote's request, a change on the player) leave the items held for
  // the collection shown: the page keeps showing them and both bulk buttons still send them.
  void unaskedItemsLeaveTheShownCollection() {
    PlaylistCollectionDetailScreen* page = showDetail("Slow Songs");
    QVERIFY(page);
    QTRY_VERIFY(page->addAllButton()->isEnabled());
    QCOMPARE(page->cards().size(), 1);
    f.takeSent();
    answer(Json::parse(kPartyItems.toStdString()));
    QTRY_COMPARE(f.data()->collectionItems().size(), 2);
    QCOMPARE(detail()->heldCollection(), std::optional<QString>("Slow Songs"));
    QVERIFY(page->addAllButton()->isEnabled());
    QVERIFY(page->switchButton()->isEnabled());
    QCOMPARE(page->cards().size(), 1);
    QCOMPARE(page->cards()[0]->title(), "Songs 03");
    const QString slowSongs = R"([["Songs 03","D:\\Media\\Songs\\songs_03.mp3"]])";
    QTest::mouseClick(page->addAllButton(), Qt::LeftButton);
    QTest::mouseClick(page->switchButton(), Qt::LeftButton);
    // Unasked items while the confirmation is open change nothing either.
    answer(Json::array());
    QTRY_VERIFY(f.data()->collectionItems().isEmpty());
    dialogButton("Confirm")->click();
    QCOMPARE(f.takeSent(),
             (QStringList{
                 QStringLiteral(R"({"collectionsaddtolist":{"items":%1,"clearmode":0}})").arg(slowSongs),
                 QStringLiteral(R"({"collectionsaddtolist":{"items":%1,"clearmode":1}})").arg(slowSongs)}));
  }

  // Both collection pages scroll with the app's thin styled bar, not the platform's.
  void styledScrollBars() {
    PlaylistCollectionDetailScreen* page = showDetail("Party Mix");
    QVERIFY(page);
    for (QScrollArea* scroll : page->findChildren<QScrollArea*>()) {
      scroll->verticalScrollBar()->ensurePolished();
      QCOMPARE(scroll->verticalScrollBar()->sizeHint().width(), 4);
    }
    auto* list = new PlaylistCollectionScreen(f.data(), detail(), f.tablet, host.get());
    QScrollArea* scroll = list->findChild<QScrollArea*>("collectionsList");
    QVERIFY(scroll);
    scroll->verticalScrollBar()->ensurePolished();
    QCOMPARE(scroll->verticalScrollBar()->sizeHint().width(), 4);
  }

  // A quick change of collection: the answer to the first request is the first collection's, so the
  // second page waits for its own; a confirmation checks again when it is given.
  void quickChangeNeverSendsTheOldItems() {
    delayItemRequests();
    QVERIFY(showDetail("Party Mix"));
    QTRY_COMPARE(delayed.size(), 1);
    PlaylistCollectionDetailScreen* page = showDetail("Slow Songs");
    QTRY_COMPARE(delayed.size(), 2);
    QCOMPARE(detail()->openRequests(), (QStringList{"Party Mix", "Slow Songs"}));
    answer(Json::parse(kPartyItems.toStdString()));
    QTRY_COMPARE(detail()->heldCollection(), std::optional<QString>("Party Mix"));
    QCOMPARE(page->cards().size(), 2);  // the held items show, but are not this page's to send
    QVERIFY(!page->addAllButton()->isEnabled());
    page->_addAll();
    page->_showSwitchConfirmation();
    QVERIFY(!Overlay::instance().isDialogOpen());
    answer(Json::array({Json::array({"Songs 03", "D:\\Media\\Songs\\songs_03.mp3"})}));
    QTRY_VERIFY(page->switchButton()->isEnabled());
    f.mark();
    QTest::mouseClick(page->switchButton(), Qt::LeftButton);
    QVERIFY(dialogButton("Confirm"));
    // The page behind the confirmation is blurred and dimmed until it closes.
    QPointer<QWidget> backdrop = host->findChild<QWidget*>("dialogBackdrop");
    QVERIFY(backdrop && backdrop->isVisible());
    QCOMPARE(backdrop->geometry(), host->rect());
    // The page shows another collection when Confirm is given: nothing is sent.
    detail()->collectionName.set("Party Mix");
    dialogButton("Confirm")->click();
    QVERIFY(f.sent().isEmpty());
    QTRY_VERIFY(!backdrop);
    detail()->collectionName.set("Slow Songs");
    // A lost link forgets what was asked.
    QVERIFY(detail()->requestItems(f.link(), "Slow Songs"));
    f.player->stop();
    QTRY_VERIFY(detail()->openRequests().isEmpty());
  }
};

QTEST_MAIN(TestCollections)
#include "tst_collections.moc"
