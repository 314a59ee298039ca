// The settings page against the fake player: the lock and the unlock, the search and its marks in both
// layouts, every row's change through SAVE CHANGES into the store and the "update_yt" frame, conditional
// rows that come and go while the user types, refused inputs, the wallpaper pick, keys kept out of the
// log, keyboard reach, and pictures of the page.
#include "settings_fixture.h"

#include "features/setting/settings_button.h"
#include "features/setting/settings_landscape_view.h"
#include "features/setting/settings_lock_card.h"
#include "features/setting/settings_portrait_view.h"
#include "features/setting/settings_search.h"
#include "shared/widgets/glass_panel/glass_icon_button.h"
#include "shared/widgets/glass_panel/small_spinner.h"
#include "shared/widgets/switch.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>

using namespace korvane;
using namespace korvane::testing;

namespace {

// The key the fake player is given in locked(). It has to differ from Settings::kDefaultAdminKey,
// because the remote offers that default on connecting and must be refused for the lock card to
// appear.
const QString kPlayerKey = QStringLiteral("778899");
// What SAVE CHANGES sends while the player's own values are untouched. Tests compare it as whole
// text, so the order of the keys, the single quotes and the blanks are all part of the
// expectation.
const QString kDefaultUpdateYt =
    QStringLiteral("{'action': 'update_yt', 'rs': '1080p', 'ys': 'true', 'sl': 'en'}");

// Matches on the command name alone, so a frame counts whatever key it carries. unlock() uses it
// to leave out the other frames the player received.
bool isCheckAdmin(const QString& frame) { return frame.contains(QLatin1String("chkadmin")); }

// Opens the row's panel (portrait) or selects its section (landscape), so that the user can reach it.
void reveal(SettingsScreen* screen, const SettingsRow* row) {
  // The loop index i is a section's place in the whole catalog, and panels and entries are looked
  // up by it. The selected index counts within the kept sections instead, hence the indexOf().
  // With only section 5 kept by a search, i is 5 but position is 0.
  const auto& sections = screen->catalog()->sections;
  // The const_cast is there because the lists hold non-const pointers and contains() wants the
  // same pointer type; the row itself is not changed. Clicks are sent only when needed: a click on
  // an open portrait header would close it, and a second tap on a landscape entry closes its mark.
  for (int i = 0; i < sections.size(); ++i) {
    if (!sections.at(i).rows.contains(const_cast<SettingsRow*>(row))) continue;
    if (screen->isLandscape()) {
      const int position = int(screen->keptSections().indexOf(i));
      if (screen->state().selectedSectionIndex() != position) {
        static_cast<QAbstractButton*>(screen->landscapeView()->entries().at(i)->button())->click();
      }
    } else if (SectionPanel* panel = screen->portraitView()->panels().at(i); !panel->isOpen()) {
      static_cast<QAbstractButton*>(panel->header())->click();
    }
  }
}

// Types text into a field as the user does: the old text selected and typed over.
void typeInto(QLineEdit* field, const QString& text) {
  // The focus comes first, so that the row sees the same focus change as with a real user. With
  // everything selected, the first key replaces the whole old text.
  field->setFocus();
  field->selectAll();
  // keyClicks() with an empty text sends no key at all, so the old text would stay. One Backspace
  // on the selection empties the field and still goes through the field's edit handling.
  if (text.isEmpty()) {
    QTest::keyClick(field, Qt::Key_Backspace);
  } else {
    QTest::keyClicks(field, text);
  }
}

// Chooses an option of a drop-down with the arrow keys, as a keyboard user does.
bool choose(QComboBox* combo, const QString& option) {
  // An option that is not in the list gives -1 and ends the helper with false, before the focus is
  // moved.
  const int target = combo->findText(option);
  if (target < 0) return false;
  combo->setFocus();
  // The direction is worked out anew for each key. The limit of 40 presses ends the loop when the
  // index does not move, for instance on a disabled drop-down. Options passed on the way become
  // current too, so the row may handle several changes before the last one.
  for (int guard = 0; combo->currentIndex() != target && guard < 40; ++guard) {
    QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
  }
  return combo->currentIndex() == target;
}

// Does to a row what the table says: "toggle", "choose:<option>", "type:<text>", "slide" (one step up).
bool act(SettingsRow* row, const QString& how) {
  // The verbs are tried one after another. A row without the expected control, or a verb that is
  // not known, gives false, so a mistake in a test table fails the QVERIFY around act() and is not
  // skipped silently.
  if (how == QLatin1String("toggle")) {
    auto* toggle = controlOf<Switch>(row);
    if (!toggle) return false;
    toggle->setFocus();
    QTest::keyClick(toggle, Qt::Key_Space);
    return true;
  }
  if (how.startsWith(QLatin1String("choose:"))) {
    auto* combo = controlOf<QComboBox>(row);
    // mid(7) drops the seven characters of "choose:", as mid(5) below drops "type:". Everything
    // after the first colon is taken as it stands, so the option or text may hold colons and
    // blanks itself.
    return combo && choose(combo, how.mid(7));
  }
  if (how.startsWith(QLatin1String("type:"))) {
    auto* field = controlOf<QLineEdit>(row);
    if (!field) return false;
    // "type:" with nothing behind it passes an empty text on, and typeInto() then clears the
    // field. The refused-input table relies on this for its empty port and blank key.
    typeInto(field, how.mid(5));
    return true;
  }
  if (how == QLatin1String("slide")) {
    auto* slider = controlOf<QSlider>(row);
    if (!slider) return false;
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    return true;
  }
  return false;
}

}  // namespace

// Each test sets the fixture up itself, mostly through unlocked() or locked(), since the player's
// key and first answers differ from test to test and must be in place before connecting. cleanup()
// tears it down after every data row.
class TestSettingsPage : public QObject {
  Q_OBJECT
  SettingsFixture f;

  // Linked with the player accepting the remote's key, the page open and unlocked.
  SettingsScreen* unlocked(QSize size = {1000, 1000}) {
    // Gives nullptr when connecting, activating the window or opening the page fails, so callers
    // check the result before using it. The default 1000 by 1000 window is square, which counts as
    // portrait.
    f.setUp();
    if (!f.connect()) return nullptr;
    SettingsScreen* screen = f.open(size);
    // Key focus needs an active window: without it hasFocus() stays false and the typing tests
    // would fail for a reason that has nothing to do with the page.
    f.host->activateWindow();
    if (!QTest::qWaitForWindowActive(f.host.get())) return nullptr;
    // qWaitFor() is used in place of QTRY_VERIFY, because that macro returns without a value when
    // it fails and this function has to return a pointer.
    return QTest::qWaitFor([&] { return screen->isShowingSettings(); }, 3000) ? screen : nullptr;
  }

  // The player knows kPlayerKey, the remote offered its default key: refused, settings reset, the card shows.
  SettingsScreen* locked() {
    // The key goes into setUp(), before connect(), so the refusal belongs to the first contact.
    // The callers check for themselves that the page is still closed.
    f.setUp(kPlayerKey);
    if (!f.connect()) return nullptr;
    return f.open();
  }

 private slots:
  // The overlay is one object for the whole program and outlives each fixture. Notices left by an
  // earlier data row would otherwise satisfy the waits and checks on notices in the next one.
  void init() { Overlay::instance().clearNotices(); }
  void cleanup() { f.tearDown(); }

  // ---- lock ------------------------------------------------------------------------------------------

  void unlock_data() {
    // Each row gives what is typed, how it is sent off, and the full outcome: frame, unlocking and
    // error text. An empty frame also means that the page is not expected to become busy.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pressEnter");
    QTest::addColumn<QString>("frame");  // the chkadmin frame the player gets; empty: none
    QTest::addColumn<bool>("unlocks");
    QTest::addColumn<QString>("error");
    // The blanks are dropped before sending: " 778899 " goes out as '778899', and the same trimmed
    // key is what the settings hold afterwards.
    QTest::newRow("right key, blanks around it")
        << " 778899 " << false << "{'chkadmin': '778899'}" << true << "";
    QTest::newRow("wrong key") << "111111" << false << "{'chkadmin': '111111'}" << false << "";
    // Three blanks trim to nothing. The press is ignored quietly: no frame, no busy state and no
    // error text, unlike the quote further down, which is refused with a reason.
    QTest::newRow("blank") << "   " << false << "" << false << "";
    QTest::newRow("Enter does not unlock") << "778899" << true << "" << false << "";
    // The frame puts the key between single quotes, so a key with a quote in it is refused on the
    // card. Sending it without the quote would ask the player about 778899, a different text from
    // the one typed, and would even unlock.
    QTest::newRow("a quote the quote rule would drop")
        << "77'8899" << false << "" << false << "Key must not contain ' or \\";
  }
  void unlock() {
    QFETCH(QString, typed);
    QFETCH(bool, pressEnter);
    QFETCH(QString, frame);
    QFETCH(bool, unlocks);
    QFETCH(QString, error);
    SettingsScreen* screen = locked();
    QVERIFY(screen);
    QVERIFY(!screen->isShowingSettings());
    QVERIFY(!screen->appBar()->isVisibleTo(f.host.get()));
    // A setting changed in memory: a refusal puts it back to its default and stores the defaults.
    f.storage->settings.edit().isShowPower = true;
    // refresh() publishes the value that edit() changed in place. The switched-on flag gives the
    // refused row something visible to lose.
    f.storage->settings.refresh();
    SettingsLockCard* card = screen->lockCard();
    card->keyInput()->setFocus();
    QTest::keyClicks(card->keyInput(), typed);
    if (pressEnter) {
      QTest::keyClick(card->keyInput(), Qt::Key_Return);
    } else {
      QTest::mouseClick(card->unlockButton(), Qt::LeftButton);
    }
    // Busy for the unlock's time, and only when something was sent.
    QCOMPARE(screen->state().isUnlocking(), !frame.isEmpty());
    // These checks follow the click with no waiting in between, so the busy state, the spinner and
    // the error must be set within the click itself and not on a later event.
    QCOMPARE(card->unlockButton()->spinner()->isVisibleTo(card), !frame.isEmpty());
    QCOMPARE(card->errorText()->isVisibleTo(card), !error.isEmpty());
    QCOMPARE(card->errorText()->text(), error);
    // Rows that sent nothing pass at once, as they were never busy. For the others this waits
    // until the unlock's time is over, whether the player agreed or not.
    QTRY_VERIFY(!screen->state().isUnlocking());
    QVERIFY(!card->unlockButton()->spinner()->isVisibleTo(card));
    QVERIFY(f.flush());
    QStringList sent = f.frames();
    // Keeps the chkadmin frames only, as connecting and other traffic put frames of their own in
    // the list. The rest is compared as a whole list, so a key sent twice would fail as well.
    sent.erase(std::remove_if(sent.begin(), sent.end(), [](const QString& t) { return !isCheckAdmin(t); }),
               sent.end());
    QCOMPARE(sent, frame.isEmpty() ? QStringList{} : QStringList{frame});
    // With nothing sent there is no answer to wait for, so neither the accepted nor the refused
    // outcome applies.
    if (frame.isEmpty()) return;
    if (unlocks) {
      QTRY_VERIFY(screen->isShowingSettings());
      QVERIFY(screen->appBar()->isVisibleTo(f.host.get()));
      QCOMPARE(f.storage->settings().adminKey, kPlayerKey);
      // The credential store is written with a delay, hence the waiting compare. The settings in
      // memory already hold the key at this point.
      QTRY_COMPARE(f.credentials().value("adminkey", ""), kPlayerKey.toStdString());
      // The fallback "?" tells a missing entry from an empty one: the store file must contain
      // "adminkey" and it must be blank, which keeps the real key out of that file.
      QCOMPARE(f.onDisk("appsettings").value("adminkey", "?"), "");
    } else {
      // The player's refusal arrives later through the connection, so the reset is waited for. Its
      // mark is isShowPower, set to true above, going back to false.
      QTRY_VERIFY(!f.storage->settings().isShowPower);
      QVERIFY(!screen->isShowingSettings());
      QCOMPARE(f.storage->settings().adminKey, Settings::kDefaultAdminKey);
      // The fallback is true, the wrong answer, so a store file without the entry fails this check
      // as well.
      QCOMPARE(f.onDisk("appsettings").value("isShowPower", true), false);
    }
  }

  // An administrator whose player does not grant "ar": the card, with the app bar and SAVE CHANGES.
  void playerWithoutArShowsTheCardWithTheAppBar() {
    f.setUp();
    // "ar" is taken out before connect(), so the very first "gas" answer already lacks it. The
    // rest of the map is left alone, so that nothing else can explain the closed page.
    Json gas = f.player->featureMap();
    gas.erase("ar");
    f.player->setInitialAnswer("gas", gas);
    QVERIFY(f.connect());
    SettingsScreen* screen = f.open();
    // Being an administrator is not enough to open the page. The flag is true here and the card
    // still shows; the player's "ar" decides the rest.
    QVERIFY(f.storage->settings().isAdminUser);
    QVERIFY(!screen->isShowingSettings());
    QVERIFY(screen->lockCard()->isVisibleTo(f.host.get()));
    QVERIFY(screen->appBar()->isVisibleTo(f.host.get()));
    QVERIFY(screen->saveButton()->isVisibleTo(f.host.get()));
    // The player grants it later: the page opens without a new visit.
    gas["ar"] = true;
    // The whole map is sent again with "ar" added, not just the new flag, so the features granted
    // before are still in the answer.
    f.player->sendJson(Json{{"gas", gas}});
    QTRY_VERIFY(screen->isShowingSettings());
    // Leaving: home from the app bar; from the card, GO BACK HOME.
    f.tablet->setSelectedMenuIndex(PageId::Settings);
    screen->homeButton()->click();
    QCOMPARE(f.tablet->selectedMenuIndex(), toIndex(PageId::Home));
    // Goes back to Settings between the two clicks. Without this the menu would already stand on
    // Home, and the second compare would pass even if the card's button did nothing.
    f.tablet->setSelectedMenuIndex(PageId::Settings);
    screen->lockCard()->homeButton()->click();
    QCOMPARE(f.tablet->selectedMenuIndex(), toIndex(PageId::Home));
  }

  // The key fields show "•" for every character until their eye (bound to the store's flag) is pressed.
  void keyFieldsAreMasked_data() {
    // The row's label is all a data row needs: the eye button's accessible name is built from it,
    // "Show User Key" before the press and "Hide User Key" after.
    QTest::addColumn<QString>("row");
    QTest::newRow("admin key") << "Admin Key (Security)";
    QTest::newRow("user key") << "User Key";
    QTest::newRow("TV mode password") << "TV Mode Password";
  }
  void keyFieldsAreMasked() {
    QFETCH(QString, row);
    SettingsScreen* screen = unlocked();
    QVERIFY(screen);
    SettingsRow* target = rowNamed(screen, row);
    reveal(screen, target);
    auto* field = controlOf<QLineEdit>(target);
    // Refers to the flag in the storage controller, not to anything on the page, so it stays valid
    // when the host and all its widgets are destroyed further down.
    Observable<bool>& hidden = row == "User Key"           ? f.storage->isUserKeyHidden
                               : row == "TV Mode Password" ? f.storage->isTvmodePasswordHidden
                                                           : f.storage->isAdminKeyHidden;
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    // 0x2022 is the code point of the bullet. The field is passed along with the question because
    // the answer may differ from widget to widget, and a platform style may have another default.
    QCOMPARE(field->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, field), 0x2022);
    QCOMPARE(field->text(), row == "User Key"           ? Settings::kDefaultUserKey
                            : row == "TV Mode Password" ? Settings::kDefaultTvmodePassword
                                                        : Settings::kDefaultAdminKey);
    auto* eye = namedIn<QAbstractButton>(target, "Show " + row);
    QVERIFY(eye);
    eye->click();
    QVERIFY(!hidden());
    QCOMPARE(field->echoMode(), QLineEdit::Normal);
    QCOMPARE(eye->accessibleName(), "Hide " + row);
    // The flag belongs to the store: the next visit shows the field as it was left.
    f.host.reset();
    // Destroying the host destroyed the old screen with its rows, so screen is set anew and the
    // row is looked up again. The earlier target, field and eye must not be used after this.
    screen = f.open();
    QTRY_VERIFY(screen->isShowingSettings());
    reveal(screen, rowNamed(screen, row));
    QCOMPARE(controlOf<QLineEdit>(rowNamed(screen, row))->echoMode(), QLineEdit::Normal);
    // The lock card's own field is masked the same way.
    QCOMPARE(screen->lockCard()->keyInput()->echoMode(), QLineEdit::Password);
    QCOMPARE(screen->lockCard()->keyInput()->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter,
                                                                nullptr, screen->lockCard()->keyInput()),
             0x2022);
  }

  // ---- search and layouts ----------------------------------------------------------------------------

  void search_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("rowsOfFirst");  // the rows (not sub-headings) the first kept section shows
    QTest::addColumn<QString>("markedRow");
    QTest::addColumn<int>("marks");
    // The two sizes sit on either side of the rule that landscape means wider than high. 1000 by
    // 1000 is still portrait; one pixel more in width turns the layout.
    const QSize portrait(1000, 1000);
    const QSize landscape(1001, 1000);
    // The ten section titles in catalog order. The order counts, since the kept titles are
    // compared as a list.
    const QStringList all = {
        "App Appearance",           "Content Privacy", "Search & Display", "Header Options",
        "Popup Menu Options",       "Security & Keys", "Add-On Features",  "Session End Display Settings",
        "Bottom Bar Customization", "Vidlane Settings"};
    QTest::newRow("blanks around Port") << " Port " << portrait << QStringList{"Security & Keys"}
                                        << QStringList{"TV Mode Port"} << "TV Mode Port" << 1;
    // A section is kept when its title matches, even if none of its rows do; its list of shown
    // rows is then empty. The lower-case text finding "Content Privacy" also shows that case is
    // ignored.
    QTest::newRow("privacy: the title only")
        << "privacy" << portrait << QStringList{"Content Privacy"} << QStringList{} << "" << 0;
    // "Reset to Default Wallpaper" holds an "o" too but is not expected: no wallpaper is set, so
    // its own condition hides it. A row needs both its condition and a match. The three marks are
    // those in Sh-o-w P-o-wer Butt-o-n.
    QTest::newRow("o, landscape") << "o" << landscape << all << QStringList{"Theme Color",
                                                                            "Show Border Frame",
                                                                            "Upload Custom Wallpaper",
                                                                            "Background Animation",
                                                                            "Multi-Color Mode",
                                                                            "Animation Speed",
                                                                            "Media Libraries Layout",
                                                                            "Home Screen Layout"}
                                  << "Show Power Button" << 3;
    QTest::newRow("vol") << "vol" << portrait << QStringList{} << QStringList{} << "" << 0;
    QTest::newRow("no match, landscape") << "zzz" << landscape << QStringList{} << QStringList{} << "" << 0;
    QTest::newRow("no match, portrait") << "zzz" << portrait << QStringList{} << QStringList{} << "" << 0;
    // An empty search shows every row whose condition holds. The list is the same as for "o",
    // because each visible row of this first section happens to contain that letter.
    QTest::newRow("empty, square window") << "" << portrait << all << QStringList{"Theme Color",
                                                                                  "Show Border Frame",
                                                                                  "Upload Custom Wallpaper",
                                                                                  "Background Animation",
                                                                                  "Multi-Color Mode",
                                                                                  "Animation Speed",
                                                                                  "Media Libraries Layout",
                                                                                  "Home Screen Layout"}
                                          << "" << 0;
  }
  void search() {
    QFETCH(QString, typed);
    QFETCH(QSize, window);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, rowsOfFirst);
    QFETCH(QString, markedRow);
    QFETCH(int, marks);
    SettingsScreen* screen = unlocked(window);
    QVERIFY(screen);
    const bool landscape = window.width() > window.height();
    QCOMPARE(screen->isLandscape(), landscape);
    QCOMPARE(screen->landscapeView()->isVisibleTo(f.host.get()), landscape);
    QCOMPARE(screen->portraitView()->isVisibleTo(f.host.get()), !landscape);
    // Typed key by key, blanks included, so the search runs on each partial text before the final
    // one is checked. The query that is kept is the trimmed one.
    QTest::keyClicks(screen->searchField(), typed);
    QCOMPARE(screen->state().searchQuery(), typed.trimmed());
    QCOMPARE(keptTitles(screen), kept);
    QCOMPARE(screen->clearSearchButton()->isVisibleTo(f.host.get()), !typed.trimmed().isEmpty());
    if (!kept.isEmpty()) {
      QStringList shown;
      // keptSections() holds places in the whole catalog, so its first number can be used directly
      // to find the section.
      const SettingsSection& first = screen->catalog()->sections.at(screen->keptSections().front());
      for (SettingsRow* row : first.rows) {
        // Tiles alone are gathered for the compare. A tile counts as shown by isRowShown() and not
        // by its visibility on screen, so a closed panel or an unselected section does not matter.
        if (row->type() == RowType::Tile && SettingsScreen::isRowShown(row)) shown << row->label();
        // Sub-headings stay with a kept section.
        if (row->type() == RowType::SectionLabel) QVERIFY(SettingsScreen::isRowShown(row));
      }
      QCOMPARE(shown, rowsOfFirst);
    }
    if (!markedRow.isEmpty()) {
      HighlightLabel* label = rowNamed(screen, markedRow)->title();
      QCOMPARE(label->markedCount(), marks);
      QCOMPARE(label->textFormat(), Qt::RichText);
    }
    // Labels without a mark must stay plain text, so that Qt draws their characters literally and
    // does not read them as markup. Rows without a title are passed over.
    for (SettingsRow* row : screen->catalog()->allRows()) {
      if (row->title() && row->title()->markedCount() == 0)
        QCOMPARE(row->title()->textFormat(), Qt::PlainText);
    }
    // Landscape has two places that can be empty, the list and the detail pane, and both show
    // their text together. Portrait has no such check; there the number of visible panels must
    // equal the number of kept sections.
    if (landscape) {
      QCOMPARE(screen->landscapeView()->noSettingsText()->isVisibleTo(f.host.get()), kept.isEmpty());
      QCOMPARE(screen->landscapeView()->noDetailsText()->isVisibleTo(f.host.get()), kept.isEmpty());
      if (!kept.isEmpty()) QCOMPARE(screen->landscapeView()->heading()->accessibleName(), kept.front());
    } else {
      int panelsShown = 0;
      for (SectionPanel* panel : screen->portraitView()->panels())
        panelsShown += panel->isVisibleTo(f.host.get());
      QCOMPARE(panelsShown, int(kept.size()));
    }
    // Clearing brings every section back.
    screen->clearSearchButton()->click();
    // For the empty search the clear button is hidden, yet click() still works on it, because it
    // asks only whether the button is enabled. The result is the same: an empty field and all ten
    // sections.
    QCOMPARE(screen->searchField()->text(), QString());
    QCOMPARE(screen->keptSections().size(), 10);
  }

  // Marks are HTML-escaped pieces of the label; a label that holds markup shows it literally.
  void marksEscapeTheLabel() {
    // The label holds markup and the searched word inside it. Each piece has to be escaped before
    // the marks are put around it: escaping afterwards would destroy the marks, and not escaping
    // would let the label's own tags take effect.
    const QString html = settings_search::markedHtml("<b>Vol</b> & <i>vol</i>", "vol");
    QVERIFY(html.contains("&lt;b&gt;"));
    QVERIFY(html.contains("&amp;"));
    QVERIFY(!html.contains("<b>"));
    // The pieces cover the whole label in order, so joining their texts gives it back unchanged,
    // blanks and all. Marked and unmarked pieces are told apart by the flag alone.
    QCOMPARE(settings_search::pieces("Show Power Button", "o"),
             (QList<settings_search::Piece>{{"Sh", false},
                                            {"o", true},
                                            {"w P", false},
                                            {"o", true},
                                            {"wer Butt", false},
                                            {"o", true},
                                            {"n", false}}));
    // The matches start at 0 and 2. Counting overlaps would give starts at 0, 1 and 2. The two
    // marked pieces touch but stay two pieces and are not joined.
    QCOMPARE(settings_search::pieces("aaaa", "aa").size(), 2);  // no overlap
  }

  // One long walk in which each step builds on the state left by the one before, so the order of
  // the clicks and keys matters. Panel numbers are places in the whole catalog, whatever the
  // search keeps.
  void portraitPanels() {
    SettingsScreen* screen = unlocked({900, 1200});
    QVERIFY(screen);
    const auto& panels = screen->portraitView()->panels();
    QVERIFY(panels.at(0)->isOpen());
    for (int i = 1; i < panels.size(); ++i) QVERIFY(!panels.at(i)->isOpen());
    QCOMPARE(screen->state().expandedSectionIndex(), 0);
    QCOMPARE(screen->portraitView()->bottomRoom(), 120);
    // Opening remembers the panel; closing changes nothing.
    static_cast<QAbstractButton*>(panels.at(3)->header())->click();
    QVERIFY(panels.at(3)->isOpen());
    QCOMPARE(screen->state().expandedSectionIndex(), 3);
    static_cast<QAbstractButton*>(panels.at(3)->header())->click();
    QVERIFY(!panels.at(3)->isOpen());
    QCOMPARE(screen->state().expandedSectionIndex(), 3);
    // While a search is typed, every section that holds a match is open, whether it stayed in the column
    // or came back, and whatever it was before; one closed during the search stays closed while it lasts.
    QTest::keyClicks(screen->searchField(), "Port");
    QCOMPARE(keptTitles(screen), QStringList{"Security & Keys"});
    QVERIFY(panels.at(5)->isOpen());
    // Two Backspaces turn "Port" into "Po", which brings sections 3 and 4 back beside 5. Panel 3
    // had been closed by hand before the search and is still expected open, since it now holds a
    // match.
    QTest::keyClick(screen->searchField(), Qt::Key_Backspace);
    QTest::keyClick(screen->searchField(), Qt::Key_Backspace);
    QCOMPARE(keptTitles(screen), (QStringList{"Header Options", "Popup Menu Options", "Security & Keys"}));
    for (int i : {3, 4, 5}) QVERIFY(panels.at(i)->isOpen());
    static_cast<QAbstractButton*>(panels.at(4)->header())->click();
    QVERIFY(!panels.at(4)->isOpen());
    // "Po" becomes "Pop", which section 4 still matches by its title. A new letter in the same
    // search must not open again what the user has just closed.
    QTest::keyClick(screen->searchField(), Qt::Key_P);
    QVERIFY(!panels.at(4)->isOpen());
    // The panels opened by the search leave the remembered index alone; it still names panel 3,
    // the last one opened by hand.
    QCOMPARE(screen->state().expandedSectionIndex(), 3);
    // Cleared, the sections are as they were before the search.
    screen->clearSearchButton()->click();
    // Panel 3 stays closed although it is the remembered one, because it was closed before the
    // search began. What comes back is the real open or closed state, not the remembered index.
    QVERIFY(panels.at(0)->isOpen());
    for (int i = 1; i < panels.size(); ++i) QVERIFY(!panels.at(i)->isOpen());
    // The next search opens the matches again.
    QTest::keyClicks(screen->searchField(), "Pop");
    QCOMPARE(keptTitles(screen), QStringList{"Popup Menu Options"});
    // Panel 4 was closed by hand during the previous search. That choice ended with that search,
    // so a new one opens it again.
    QVERIFY(panels.at(4)->isOpen());
  }

  void landscapeSelection() {
    SettingsScreen* screen = unlocked({1400, 800});
    QVERIFY(screen);
    SettingsLandscapeView* view = screen->landscapeView();
    const auto& entries = view->entries();
    QVERIFY(entries.at(0)->isSelected());
    QVERIFY(entries.at(0)->pointsDown());
    QCOMPARE(view->shownSection(), 0);
    // A tap selects and opens: the arrow goes to the tapped entry, the pane shows it from the top.
    view->detailScroll()->verticalScrollBar()->setValue(view->detailScroll()->verticalScrollBar()->maximum());
    // The pane was scrolled to its end just before, so the scroll value of 0 checked below shows
    // that the tap moved it back to the top.
    static_cast<QAbstractButton*>(entries.at(5)->button())->click();
    QCOMPARE(screen->state().selectedSectionIndex(), 5);
    QCOMPARE(screen->state().expandedSectionIndex(), 5);
    QVERIFY(entries.at(5)->isSelected() && entries.at(5)->pointsDown());
    QVERIFY(!entries.at(0)->pointsDown());
    QCOMPARE(view->shownSection(), 5);
    QCOMPARE(view->heading()->accessibleName(), QString("Security & Keys"));
    QCOMPARE(view->detailScroll()->verticalScrollBar()->value(), 0);
    QVERIFY(rowNamed(screen, "TV Mode Port")->isVisibleTo(f.host.get()));
    // The second tap closes the mark: still selected, still remembered.
    static_cast<QAbstractButton*>(entries.at(5)->button())->click();
    // Selection and the open mark are separate: a second tap on the same entry does not deselect
    // it, so the detail pane keeps something to show.
    QCOMPARE(screen->state().selectedSectionIndex(), 5);
    QCOMPARE(screen->state().expandedSectionIndex(), 5);
    // Typing selects the first kept section again.
    QTest::keyClicks(screen->searchField(), "e");
    // The selection was at 5. It is a place among the kept sections, which the search has just
    // changed, so it goes back to 0. shownSection() is a place in the whole catalog and is
    // therefore compared with the first kept number.
    QCOMPARE(screen->state().selectedSectionIndex(), 0);
    QCOMPARE(view->shownSection(), screen->keptSections().front());
  }

  // ---- every row -------------------------------------------------------------------------------------

  void rowChangesAndSave_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>(
        "key");  // stored key under "appsettings", "credential:<key>" or "watchedstring"
    QTest::addColumn<QString>("stored");    // the value as JSON
    QTest::addColumn<bool>("refreshes");    // the settings holder is refreshed by the change
    QTest::addColumn<bool>("unsaved");      // SAVE CHANGES turns on
    QTest::addColumn<QString>("updateYt");  // the frame SAVE CHANGES sends
    // For the ordinary rows: the row's label is also the name of the data row, the change
    // refreshes the settings and turns SAVE CHANGES on, and the frame carries the player's values
    // unchanged.
    const auto setting = [](const char* name, const char* how, const char* key, const char* stored) {
      QTest::newRow(name) << name << how << key << stored << true << true << kDefaultUpdateYt;
    };
    setting("Show Border Frame", "toggle", "isBorderFrame", "false");
    setting("Background Animation", "choose:Bubble", "aniType", "\"Bubble\"");
    setting("Multi-Color Mode", "toggle", "ismulticolor", "false");
    // One press of the Right key on the slider. The expected 1.05 ties the test to the slider's
    // step as well as to the stored key.
    setting("Animation Speed", "slide", "animSpeed", "1.05");
    // The drop-down shows words but the store holds a flag: "Horizontal" is stored as false under
    // isMediaLibraryGrid, and in the next row "Swipeable Tabs" as true under isTabMode.
    setting("Media Libraries Layout", "choose:Horizontal", "isMediaLibraryGrid", "false");
    setting("Home Screen Layout", "choose:Swipeable Tabs", "isTabMode", "true");
    setting("Search Method", "choose:start", "searchmethod", "\"start\"");
    // Stored as the JSON text "50", not as a number; the escaped quotes make that part of the
    // check. The same holds for the TV mode port.
    setting("Number Of Items", "choose:50", "pagesize", "\"50\"");
    setting("Multi-Artist Selection", "toggle", "ismultiselectmode", "true");
    setting("24-Hour Time Format", "toggle", "is24HourFormat", "true");
    setting("Title UPPERCASE", "toggle", "isTitleUpper", "true");
    setting("Show Logout Button", "toggle", "isShowLogout", "true");
    setting("Show Power Button", "toggle", "isShowPower", "true");
    setting("Show Header Title", "toggle", "isshowheader", "false");
    setting("Play on Device", "toggle", "isplayondevice", "true");
    setting("Show Filename", "toggle", "isshowfilepath", "true");
    setting("Remove File from DB", "toggle", "allowRemoveFileInDB", "true");
    setting("Enable Watched Mark", "toggle", "ismarkasenabled", "true");
    setting("TV Mode Port", "type:6001", "tvmodeport", "\"6001\"");
    setting("Enable Equalizer", "toggle", "allowEqualizer", "false");
    setting("Enable Disk Info", "toggle", "allowDiskInfo", "false");
    setting("Enable TV Mode", "toggle", "isTVmode", "true");
    setting("Enable Voice On Air", "toggle", "allowVoiceOnAir", "true");
    setting("Enable Admin", "toggle", "allowAdmin", "false");
    setting("Enable TV Show", "toggle", "allowTvShow", "true");
    setting("Enable Network Drive", "toggle", "allowNetworkDrive", "true");
    setting("Enable Vidlane", "toggle", "allowVidlane", "false");
    setting("Enable File Upload", "toggle", "allowFileUpload", "true");
    setting("Enable User Files", "toggle", "allowUserFiles", "true");
    setting("Screen Title", "type:Good night", "sessionTitle", "\"Good night\"");
    setting("Main Message", "type:Time is up", "sessionMessage", "\"Time is up\"");
    setting("Appreciation Message", "type:Thanks", "sessionSubMessage", "\"Thanks\"");
    setting("Action Box Title", "type:More time?", "sessionActionTitle", "\"More time?\"");
    setting("Action Box Description", "type:Ask at the counter", "sessionActionDesc",
            "\"Ask at the counter\"");
    // The keys: set and flagged without a refresh, stored only in the credential store.
    QTest::newRow("Admin Key (Security)") << "Admin Key (Security)"
                                          << "type:554433"
                                          << "credential:adminkey"
                                          << "\"554433\"" << false << true << kDefaultUpdateYt;
    QTest::newRow("User Key") << "User Key"
                              << "type:112233"
                              << "credential:userkey"
                              << "\"112233\"" << false << true << kDefaultUpdateYt;
    QTest::newRow("TV Mode Password") << "TV Mode Password"
                                      << "type:nightowls"
                                      << "credential:tvmodepassword"
                                      << "\"nightowls\"" << false << true << kDefaultUpdateYt;
    // The watched-mark label is stored at once and needs no SAVE CHANGES.
    QTest::newRow("Mark as Symbol") << "Mark as Symbol"
                                    << "type:Seen"
                                    << "watchedstring"
                                    << "\"Seen\"" << false << false << "";
    // The player's own values go back in "update_yt".
    QTest::newRow("Max Resolution") << "Max Resolution"
                                    << "choose:720p"
                                    << ""
                                    << "" << true << true
                                    << "{'action': 'update_yt', 'rs': '720p', 'ys': 'true', 'sl': 'en'}";
    QTest::newRow("Show Vidlane Auto Subtitle")
        << "Show Vidlane Auto Subtitle"
        << "toggle"
        << ""
        << "" << true << true << "{'action': 'update_yt', 'rs': '1080p', 'ys': 'false', 'sl': 'en'}";
  }
  void rowChangesAndSave() {
    QFETCH(QString, row);
    QFETCH(QString, how);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(bool, refreshes);
    QFETCH(bool, unsaved);
    QFETCH(QString, updateYt);
    SettingsScreen* screen = unlocked();
    QVERIFY(screen);
    // This row is hidden until watched marks are enabled. That change is saved first, so that the
    // save button is off again when the real test starts, and the records are cleared so that its
    // "update_yt" frame is not taken for one sent by the label.
    if (row == QLatin1String("Mark as Symbol")) {
      SettingsRow* enable = rowNamed(screen, "Enable Watched Mark");
      reveal(screen, enable);
      QVERIFY(act(enable, "toggle"));
      screen->saveButton()->click();
      QVERIFY(f.flush());
      f.player->clearRecords();
    }
    SettingsRow* target = rowNamed(screen, row);
    QVERIFY2(target, qPrintable(row));
    reveal(screen, target);
    QVERIFY(target->isVisibleTo(f.host.get()));
    QVERIFY(!screen->saveButton()->isEnabled());
    // Made after reveal() and right before the change, so it counts only refreshes caused by the
    // row itself.
    QSignalSpy refreshed(f.storage->settings.notifier(), &ObservableNotifier::changed);
    QVERIFY(act(target, how));
    // Asks only whether there was a refresh, not how many: typing a text or stepping through a
    // drop-down can cause one for each key.
    QCOMPARE(refreshed.count() > 0, refreshes);
    QCOMPARE(f.storage->isSettingsChanged(), unsaved);
    QCOMPARE(screen->saveButton()->isEnabled(), unsaved);
    // For "Mark as Symbol" the button is disabled and this click has no effect, which is why that
    // row expects no frame. For the others it must save and clear the unsaved flag at once.
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    QVERIFY(!f.storage->isSettingsChanged());
    QVERIFY(f.flush());
    // The full list is compared, so a save must send exactly one "update_yt" frame, not merely one
    // at least.
    QCOMPARE(f.frames().filter("update_yt"), updateYt.isEmpty() ? QStringList{} : QStringList{updateYt});
    const Json appsettings = f.onDisk("appsettings");
    // The secrets never reach the store file, whatever was typed.
    for (const char* secret : {"adminkey", "userkey", "tvmodepassword"})
      QCOMPARE(appsettings.value(secret, "?"), "");
    if (key.startsWith(QLatin1String("credential:"))) {
      // mid(11) drops the eleven characters of "credential:" and leaves the name used in the
      // credential store. That store is written later than the settings file, so the compare
      // waits.
      const std::string name = key.mid(11).toStdString();
      QTRY_COMPARE(f.credentials().value(name, Json()), parseJson(stored.toStdString()).value());
    } else if (key == QLatin1String("watchedstring")) {
      QCOMPARE(f.onDisk("watchedstring"), parseJson(stored.toStdString()).value());
    } else if (!key.isEmpty()) {
      // Both sides are JSON values, so the type has to match too: the text "50" does not equal the
      // number 50. A missing entry falls back to null and fails.
      QCOMPARE(appsettings.value(key.toStdString(), Json()), parseJson(stored.toStdString()).value());
    } else {
      // The player took the values over: its next "gas" answer carries them.
      const QString rs = QString::fromStdString(f.player->featureMap().value("rs", ""));
      QVERIFY(updateYt.contains("'rs': '" + rs + "'"));
    }
  }

  // The player sends no "rs" (or one that is not text): the row shows what SAVE CHANGES sends.
  void maxResolutionShowsWhatIsSent_data() {
    QTest::addColumn<QString>("gas");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("subtitleOn");
    // Without "rs" the row falls back to 1080p, and without "ys" the subtitle switch is off.
    QTest::newRow("no rs") << R"({"ar":true})"
                           << "1080p"
                           << "false";
    // "ys" may come as the text "true" or, as in the next row, as the number 1; both turn the
    // switch on.
    QTest::newRow("rs among the options, ys the text true") << R"({"ar":true,"rs":"480p","ys":"true"})"
                                                            << "480p"
                                                            << "true";
    QTest::newRow("rs outside the options, ys 1") << R"({"ar":true,"rs":"999p","ys":1})"
                                                  << "999p"
                                                  << "true";
  }
  void maxResolutionShowsWhatIsSent() {
    QFETCH(QString, gas);
    QFETCH(QString, shown);
    QFETCH(QString, subtitleOn);
    f.setUp();
    // The map is written as raw JSON and set before connect(), so the page is built from exactly
    // these values and not from the player's usual ones.
    f.player->setInitialAnswer("gas", parseJson(gas.toStdString()).value());
    QVERIFY(f.connect());
    SettingsScreen* screen = f.open();
    QTRY_VERIFY(screen->isShowingSettings());
    auto* combo = controlOf<QComboBox>(rowNamed(screen, "Max Resolution"));
    QCOMPARE(combo->currentText(), shown);
    // "999p" is not among the options, so it is added as the first item and pushes "144p" down.
    // Without it the drop-down could not show the player's value, and a save would send something
    // else than the page shows.
    QCOMPARE(combo->itemText(0), shown == "999p" ? shown : QString("144p"));  // a stranger goes in front
    QCOMPARE(controlOf<Switch>(rowNamed(screen, "Show Vidlane Auto Subtitle"))->isChecked(),
             subtitleOn == "true");
    auto* language = controlOf<QComboBox>(rowNamed(screen, "Subtitle Language"));
    QVERIFY(!language->isEnabled());
    QCOMPARE(language->currentText(), QString("en"));
    // SAVE CHANGES after another change, the row untouched.
    controlOf<QAbstractButton>(rowNamed(screen, "Show Power Button"))->click();
    screen->saveButton()->click();
    QVERIFY(f.flush());
    // value(0) gives an empty text when no such frame was sent, so the check fails with the list
    // of frames in its message and does not read past the end.
    QVERIFY2(f.frames().filter("update_yt").value(0).contains("'rs': '" + shown + "'"),
             qPrintable(f.frames().join('\n')));
  }

  // Rows come and go with the settings and the player's map while the user types elsewhere; an orientation
  // change moves the same rows.
  void conditionalRowsFollowWithoutTouchingTheTyping() {
    SettingsScreen* screen = unlocked();
    QVERIFY(screen);
    SettingsRow* title = rowNamed(screen, "Screen Title");
    reveal(screen, title);
    auto* field = controlOf<QLineEdit>(title);
    typeInto(field, "Half way");
    QVERIFY(field->hasFocus());
    // The row pointers themselves are remembered. Finding the same list later proves that the rows
    // were hidden, shown and moved but not built anew, which would lose the focus and half-typed
    // text.
    const QList<SettingsRow*> before = screen->catalog()->allRows();
    struct Case {
      const char* row;
      std::function<void(bool)> turn;
    };
    Json gas = f.player->featureMap();
    // Changes one flag in the shared map and sends the map whole, so flags set by earlier cases
    // stay as they were and only one row's condition moves at a time.
    const auto pushGas = [&](const char* flag, bool on) {
      gas[flag] = on;
      f.player->sendJson(Json{{"gas", gas}});
    };
    const auto setting = [&](auto change) {
      change(f.storage->settings.edit());
      f.storage->settings.refresh();
    };
    const Case cases[] = {
        {"Remove File from DB", [&](bool on) { pushGas("del", on); }},
        {"Enable User Files", [&](bool on) { pushGas("fs", on); }},
        {"Multi-Color Mode",
         [&](bool on) { setting([on](Settings& s) { s.aniType = on ? "Default" : "None"; }); }},
        {"Mark as Symbol", [&](bool on) { setting([on](Settings& s) { s.isMarkAsEnabled = on; }); }},
        {"Reset to Default Wallpaper",
         [&](bool on) {
           setting([on](Settings& s) {
             s.backgroundimagedata = on ? std::optional<QString>("iVBORw0KGgo=") : std::nullopt;
           });
         }},
    };
    // Each case goes off first and then on, so both changes are seen whatever state the row
    // started in. The focus and the text are checked after each of them.
    for (const Case& c : cases) {
      SettingsRow* row = rowNamed(screen, c.row);
      c.turn(false);
      // The map travels through the connection, so its effect is waited for. The row's name is the
      // message, since all cases share this line.
      QTRY_VERIFY2(!SettingsScreen::isRowShown(row), c.row);
      QVERIFY(field->hasFocus());
      QCOMPARE(field->text(), QString("Half way"));
      c.turn(true);
      QTRY_VERIFY2(SettingsScreen::isRowShown(row), c.row);
      QVERIFY(field->hasFocus());
      QCOMPARE(field->text(), QString("Half way"));
    }
    QCOMPARE(screen->catalog()->allRows(), before);
    // "du" as an empty list still offers the disk information.
    gas["du"] = Json::array();
    f.player->sendJson(Json{{"gas", gas}});
    // The fallback is a list with one item, so a map without "du" does not look like the empty
    // list being waited for.
    QTRY_VERIFY(f.data()->gas.value("du", Json::array({1})).empty());
    QVERIFY(SettingsScreen::isRowShown(rowNamed(screen, "Enable Disk Info")));
    // Landscape and back: the same rows; the focused drop-down keeps the focus, the typed text stays.
    auto* animation = controlOf<QComboBox>(rowNamed(screen, "Background Animation"));
    reveal(screen, rowNamed(screen, "Background Animation"));
    // The focus is now on the drop-down, so the turn to landscape tests a control that has to move
    // from one layout to the other while it is in use.
    animation->setFocus();
    f.resize({1400, 800});
    QTRY_VERIFY(screen->landscapeView()->isVisibleTo(f.host.get()));
    QVERIFY(animation->hasFocus());
    QCOMPARE(screen->catalog()->allRows(), before);
    f.resize({900, 1000});
    QTRY_VERIFY(screen->portraitView()->isVisibleTo(f.host.get()));
    QCOMPARE(field->text(), QString("Half way"));
    // The text typed at the start also reached the store's own copy and survived every condition
    // change and both turns of the window.
    QCOMPARE(f.storage->sessionTitleController(), QString("Half way"));
  }

  // ---- refused input ---------------------------------------------------------------------------------

  void refusedInputStoresNothing_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>(
        "holds");  // what the setting holds: the last text that could be used ("": as before)
    const QString port = "Port must be 1 to 65535";
    const QString quote = "Key must not contain ' or \\";
    QTest::newRow("port 0") << "TV Mode Port"
                            << "0" << port << "";
    // Each key is judged by itself: 6, 65, 655 and 6553 are valid ports and are taken over one by
    // one, then 65536 is refused. The setting therefore holds 6553 while the field shows the
    // refused text.
    QTest::newRow("port 65536") << "TV Mode Port"
                                << "65536" << port << "6553";
    QTest::newRow("port empty") << "TV Mode Port"
                                << "" << port << "";
    QTest::newRow("admin key blank") << "Admin Key (Security)"
                                     << ""
                                     << "Admin Key must not be blank"
                                     << "";
    // "a" and "ab" are taken over. From the quote on, every longer text still contains it and is
    // refused, so the setting stays at "ab". The backslash and the user key below follow the same
    // path.
    QTest::newRow("admin key with a quote") << "Admin Key (Security)"
                                            << "ab'cd" << quote << "ab";
    QTest::newRow("admin key with a backslash") << "Admin Key (Security)"
                                                << "ab\\cd" << quote << "ab";
    QTest::newRow("user key with a quote") << "User Key"
                                           << "us'er" << quote << "us";
  }
  void refusedInputStoresNothing() {
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    QFETCH(QString, holds);
    SettingsScreen* screen = unlocked();
    QVERIFY(screen);
    // A copy, not a reference: the typing below changes the live settings, and the rows with an
    // empty "holds" need the earlier value to compare with.
    const Settings before = f.storage->settings();
    const Json storedBefore = f.onDisk("appsettings");
    const int credentialWrites = f.keychain->writes;
    SettingsRow* target = rowNamed(screen, row);
    reveal(screen, target);
    QVERIFY(act(target, "type:" + typed));
    auto* error = target->findChild<QLabel*>("settingsRowError");
    QVERIFY(error->isVisibleTo(f.host.get()));
    QCOMPARE(error->text(), reason);
    // The refused text never reaches the settings (typed key by key, the last usable text did).
    const Settings& now = f.storage->settings();
    const QString held = row == "TV Mode Port" ? now.tvmodePort
                         : row == "User Key"   ? now.userKey
                                               : now.adminKey;
    const QString earlier = row == "TV Mode Port" ? before.tvmodePort
                            : row == "User Key"   ? before.userKey
                                                  : before.adminKey;
    QCOMPARE(held, holds.isEmpty() ? earlier : holds);
    // The button stays on although the input is refused, so that pressing it can tell the user
    // which row stops the save and why.
    QVERIFY(screen->saveButton()->isEnabled());
    screen->saveButton()->click();
    QVERIFY(!Overlay::instance().notices().empty());
    const Notice& notice = Overlay::instance().notices().back();
    QCOMPARE(notice.title, QString("Not saved"));
    QCOMPARE(notice.message, row + ": " + reason);
    QCOMPARE(notice.style, NoticeStyle::Error);
    QVERIFY(f.flush());
    QVERIFY(f.frames().filter("update_yt").isEmpty());
    // One refused row stops the whole save. Even the usable part that the settings hold in memory,
    // such as 6553, must not reach the file.
    QCOMPARE(f.onDisk("appsettings"), storedBefore);
    // Gives a credential write that is still queued the chance to run. Without this the count
    // below could be equal simply because the write had not happened yet.
    QCoreApplication::processEvents();
    QCOMPARE(f.keychain->writes, credentialWrites);
    QVERIFY(f.storage->isSettingsChanged());
  }

  void portTakesDigitsOnly() {
    SettingsScreen* screen = unlocked();
    QVERIFY(screen);
    SettingsRow* port = rowNamed(screen, "TV Mode Port");
    reveal(screen, port);
    // The letter, the colon and the slash are dropped as they are typed and cause no refusal, so
    // the digits 8, 0, 8 and 0 remain in order. Field and setting must agree on the result.
    QVERIFY(act(port, "type:8a0:8/0"));
    QCOMPARE(controlOf<QLineEdit>(port)->text(), QString("8080"));
    QCOMPARE(f.storage->settings().tvmodePort, QString("8080"));
  }

  // ---- wallpaper -------------------------------------------------------------------------------------

  void wallpaper_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a PNG") << "png"
                           << "Wallpaper Updated" << true;
    QTest::newRow("not an image") << "text"
                                  << "Wallpaper Not Supported" << false;
    QTest::newRow("a PNG over 16 MB") << "big"
                                      << "Wallpaper Not Supported" << false;
    // Together with the row above this fixes the edge: a file of exactly the limit is taken, and
    // one byte more is refused.
    QTest::newRow("a PNG of exactly 16 MB") << "limit"
                                            << "Wallpaper Updated" << true;
  }
  void wallpaper() {
    QFETCH(QString, file);
    QFETCH(QString, notice);
    QFETCH(bool, taken);
    SettingsScreen* screen = unlocked();
    QVERIFY(screen);
    QTemporaryDir dir;
    constexpr qint64 limit = MyStorageController::kMaxWallpaperBytes;
    // The file is named like a PNG but holds plain text, so a check of the name alone would let it
    // through.
    if (file == "text") {
      QFile text(dir.filePath("notes.png"));
      QVERIFY(text.open(QIODevice::WriteOnly));
      text.write("not a picture");
      *f.pickedPath = text.fileName();
    } else {
      *f.pickedPath = writeImage(dir.path(), "wall.png",
                                 file == "big"     ? limit + 1
                                 : file == "limit" ? limit
                                                   : 0);
    }
    QVERIFY(!f.pickedPath->isEmpty());
    SettingsRow* reset = rowNamed(screen, "Reset to Default Wallpaper");
    QVERIFY(!SettingsScreen::isRowShown(reset));
    auto* upload = controlOf<QAbstractButton>(rowNamed(screen, "Upload Custom Wallpaper"));
    upload->click();
    // The picked file is handled after the click, so the result is waited for. This relies on
    // init() having emptied the notices; an old one would end the wait too early.
    QTRY_VERIFY(!Overlay::instance().notices().empty());
    QCOMPARE(Overlay::instance().notices().back().title, notice);
    QCOMPARE(f.storage->settings().backgroundimagedata.has_value(), taken);
    // A refused file leaves no trace: no wallpaper, no unsaved change and no row for the reset.
    QCOMPARE(f.storage->isSettingsChanged(), taken);
    QCOMPARE(SettingsScreen::isRowShown(reset), taken);
    if (!taken) return;
    // Reset removes the wallpaper and its own row at once.
    controlOf<QAbstractButton>(reset)->click();
    QVERIFY(!f.storage->settings().backgroundimagedata);
    QVERIFY(!SettingsScreen::isRowShown(reset));
  }

  // ---- the log ---------------------------------------------------------------------------------------

  // Keys typed on the card or into the key rows, and a stored key in the form a command carries it, never
  // show in a logged line.
  void noKeyInAnyLogLine() {
    // Made before setUp(), so that the lines logged while connecting are recorded as well.
    LogRecorder log;
    f.setUp(QStringLiteral("k7Qz91"));
    QVERIFY(f.connect());
    SettingsScreen* screen = f.open();
    screen->lockCard()->keyInput()->setFocus();
    QTest::keyClicks(screen->lockCard()->keyInput(), "k7Qz91");
    screen->lockCard()->unlockButton()->click();
    QTRY_VERIFY(screen->isShowingSettings());
    // A key typed into its row, then used by a command before anything refreshed the settings.
    SettingsRow* adminRow = rowNamed(screen, "Admin Key (Security)");
    reveal(screen, adminRow);
    QVERIFY(act(adminRow, "type:a9Zr44"));
    f.link()->startYTDownloadTimer();
    QVERIFY(f.flush());
    // The command carries the key as typed in the row, although SAVE CHANGES has not been pressed.
    QVERIFY(f.frames().contains("{'ytdownloadlist': 'a9Zr44'}"));
    // An older stored key with a backslash goes out without it.
    f.storage->settings.edit().adminKey = "q\\w7e";
    f.storage->settings.refresh();
    f.link()->startYTDownloadTimer();
    QVERIFY(f.flush());
    QVERIFY(f.frames().contains("{'ytdownloadlist': 'qw7e'}"));
    // Shows that the commands were logged at all. Otherwise the zero counts below would also pass
    // with an empty log.
    QVERIFY(log.count("ytdownloadlist") >= 2);
    // The last three are one key in its possible written forms: without the backslash as sent,
    // with it as stored, and with it doubled as an escaped text would show it.
    for (const char* secret : {"k7Qz91", "a9Zr44", "qw7e", "q\\w7e", "q\\\\w7e"}) {
      QCOMPARE(log.count(secret), 0);
    }
  }

  // ---- reach -----------------------------------------------------------------------------------------

  // Tab visits every control of the page, and each has a name: in portrait with every panel open, in
  // landscape the list and the selected section.
  void everyControlNamedAndReachedByTab_data() {
    // A section of -1 stands for portrait with every panel open. Other values are places in the
    // catalog: 5 is "Security & Keys", 8 is "Bottom Bar Customization".
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("section");
    QTest::newRow("portrait") << QSize(900, 1000) << -1;
    QTest::newRow("landscape, keys") << QSize(1400, 900) << 5;
    QTest::newRow("landscape, bottom bar") << QSize(1400, 900) << 8;
  }
  void everyControlNamedAndReachedByTab() {
    QFETCH(QSize, window);
    QFETCH(int, section);
    SettingsScreen* screen = unlocked(window);
    QVERIFY(screen);
    if (section < 0) {
      for (SectionPanel* panel : screen->portraitView()->panels()) {
        if (!panel->isOpen()) static_cast<QAbstractButton*>(panel->header())->click();
      }
    } else {
      static_cast<QAbstractButton*>(screen->landscapeView()->entries().at(section)->button())->click();
      QCOMPARE(screen->landscapeView()->shownSection(), section);
    }
    QList<QWidget*> controls;
    // Searches everything below the window, not just the page's rows, so the app bar, search field
    // and headers are covered too. What is hidden in the current layout is left out.
    for (QWidget* w : f.host->findChildren<QWidget*>()) {
      const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                           qobject_cast<QComboBox*>(w) || qobject_cast<QSlider*>(w);
      if (!control || !w->isVisibleTo(f.host.get())) continue;
      QVERIFY2(!w->accessibleName().isEmpty(),
               qPrintable(w->metaObject()->className() + (" " + w->objectName())));
      // Disabled controls need a name as well, but Tab skips them, so only enabled ones are
      // expected to be reached.
      if (w->isEnabled()) controls << w;
    }
    // Guards against passing with too few controls, for instance when the panels did not open;
    // with an empty list the loops below would check nothing.
    QVERIFY(controls.size() > (section < 0 ? 90 : 14));
    screen->searchField()->setFocus();
    QSet<QWidget*> reached;
    const auto allReached = [&] {
      return std::all_of(controls.begin(), controls.end(), [&](QWidget* w) { return reached.contains(w); });
    };
    // The focus may also stop at widgets that are not in the list, so up to three presses per
    // control are allowed. The limit ends the loop if Tab goes round in a circle and misses one.
    for (int i = 0; i < controls.size() * 3 && !allReached(); ++i) {
      // Noted before the key is pressed, so the search field, where the round starts, counts as
      // reached too.
      reached.insert(QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* w : controls) QVERIFY2(reached.contains(w), qPrintable(w->accessibleName()));
  }

  // ---- pictures --------------------------------------------------------------------------------------

  void screenshots() {
    SettingsScreen* screen = locked();
    QVERIFY(screen);
    QVERIFY(saveScreenshot(f.host.get(), "settings_locked.png"));
    // The player's key is changed to the remote's default, so entering that default on the card
    // now unlocks the page within the same connection.
    f.player->setAdminKey(Settings::kDefaultAdminKey);
    screen->lockCard()->keyInput()->setText(Settings::kDefaultAdminKey);
    screen->lockCard()->unlockButton()->click();
    QTRY_VERIFY(screen->isShowingSettings());
    QVERIFY(saveScreenshot(f.host.get(), "settings_portrait.png"));
    f.resize({1280, 800});
    QTRY_VERIFY(screen->isLandscape());
    // The search comes after the turn to landscape, so that the picture shows marked labels.
    QTest::keyClicks(screen->searchField(), "o");
    QVERIFY(saveScreenshot(f.host.get(), "settings_landscape.png"));
  }
};

// Provides the main function with a QApplication and runs the private slots. The moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestSettingsPage)
#include "tst_settings_page.moc"
