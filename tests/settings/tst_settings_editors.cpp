// The settings page's editors against the fake player: the bottom-bar list (moves by drag and by
// Ctrl+Up/Down, the switches, the search placeholders) with the bar itself following, the exclusion
// keywords with their dialog, and the theme colour dialog with every pick applied at once.
#include "settings_fixture.h"
#include "../support/finger_drag.h"

#include "features/setting/add_keyword_dialog.h"
#include "features/setting/bottom_bar_editor.h"
#include "features/setting/exclusion_chips.h"
#include "features/setting/material_palette.h"
#include "features/setting/settings_button.h"
#include "features/setting/settings_portrait_view.h"
#include "features/setting/theme_color_dialog.h"
#include "shared/widgets/chip.h"
#include "shared/widgets/control_button.h"
#include "shared/widgets/glass_panel/glass_icon_button.h"
#include "shared/widgets/pressable.h"
#include "shared/widgets/switch.h"
#include "shell/tablet_bottom_bar.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

using namespace korvane;
using namespace korvane::testing;

namespace {

// Takes the ids in list order with hidden buttons included, so an index here is a place in the
// stored list, not in the visible bar. The result is a copy, which lets a test keep it as "before"
// while the settings change.
QStringList barIds(const Settings& s) {
  QStringList ids;
  for (const BottomBarButton& b : s.bottomBarButtons) ids << b.id;
  return ids;
}

// Asks isVisibleTo(&bar), not isVisible(): the tests never show the bar, and a child of an unshown
// window is never visible. isVisibleTo tells whether the button would appear once the bar did.
// Names come in the order findChildren yields them, not by screen position.
QStringList shownBarButtons(const TabletBottomBar& bar) {
  QStringList names;
  for (ControlButton* b : bar.findChildren<ControlButton*>()) {
    if (b->isVisibleTo(&bar)) names << b->accessibleName();
  }
  return names;
}

// Ignores visibility, unlike shownBarButtons: a button that is merely hidden is still found, and
// null means the bar has no child of that name.
ControlButton* barButton(const TabletBottomBar& bar, const QString& name) {
  for (ControlButton* b : bar.findChildren<ControlButton*>()) {
    if (b->accessibleName() == name) return b;
  }
  return nullptr;
}

// Null both when no dialog is open and when the top one is of another type, so callers check the
// result before they use it.
template <typename T>
T* topDialog() {
  return qobject_cast<T*>(Overlay::instance().topDialog());
}

}  // namespace

// All tests share the one fixture: each starts it through unlocked(), which gives fresh services,
// player and window, and cleanup() takes them down again. No test can count on settings left by an
// earlier one.
class TestSettingsEditors : public QObject {
  Q_OBJECT
  SettingsFixture f;

  // Linked, the page open and unlocked, with the section of the editor open.
  SettingsScreen* unlocked(const QString& section, QSize window = {1000, 1100}) {
    // Failures come back as null, because QVERIFY returns without a value and so cannot stand in a
    // function that returns a pointer. Each test therefore checks the screen first.
    f.setUp();
    if (!f.connect()) return nullptr;
    SettingsScreen* screen = f.open(window);
    f.host->activateWindow();
    // Qt gives keyboard focus only within the active window, so the later hasFocus() and
    // focusWidget() checks depend on this wait.
    if (!QTest::qWaitForWindowActive(f.host.get())) return nullptr;
    if (!QTest::qWaitFor([&] { return screen->isShowingSettings(); }, 3000)) return nullptr;
    // The catalog's section index is used as the panel index, so both lists must keep the same
    // order. sectionNamed gives -1 for an unknown title, which is no valid index: the name passed
    // in must match the catalog's title exactly.
    SectionPanel* panel = screen->portraitView()->panels().at(sectionNamed(screen, section));
    if (!panel->isOpen()) static_cast<QAbstractButton*>(panel->header())->click();
    return screen;
  }

 private slots:
  // Qt Test calls this after every test function and every data row, also after a failed check
  // that returned early. A test's local widgets, such as its TabletBottomBar, are gone by then, so
  // they never outlive the services they follow.
  void cleanup() { f.tearDown(); }

  // ---- bottom bar ------------------------------------------------------------------------------------

  // A finger dragging over the entries (not their handles) scrolls the page: no entry moves, no switch
  // turns, nothing is stored; a tap on a switch inside the scrolled page still turns it.
  void dragOverEntriesScrolls_data() {
    QTest::addColumn<QSize>("window");
    QTest::newRow("phone") << QSize(400, 800);
    QTest::newRow("tablet portrait") << QSize(800, 1280);
  }
  void dragOverEntriesScrolls() {
    QFETCH(QSize, window);
    SettingsScreen* screen = unlocked("Bottom Bar Customization", window);
    QVERIFY(screen);
    QScrollArea* area = screen->portraitView()->scrollArea();
    QScrollBar* bar = area->verticalScrollBar();
    // The scroll range is known only after the layout has run, hence the wait. Without room to
    // scroll, the drag below could prove nothing.
    QTRY_VERIFY(bar->maximum() > 0);
    BottomBarEditor* editor = screen->catalog()->barEditor;
    const QStringList before = barIds(f.storage->settings());
    BottomBarEntry* entry = editor->entries().at(3);
    area->ensureWidgetVisible(entry);
    // Read after ensureWidgetVisible, which may scroll by itself; otherwise that movement would be
    // counted as the drag's.
    const int startValue = bar->value();
    // On the entry's label: right of its handle.
    QWidget* vp = area->viewport();
    // The handle's geometry is relative to its parent, so the point is built in the entry's
    // coordinates and then mapped to the viewport, where childAt can look it up.
    const QPoint at = entry->mapTo(vp, QPoint(entry->handle()->geometry().right() + 30, entry->height() / 2));
    QWidget* under = vp->childAt(at);
    // Makes sure the finger lands on neither the handle, which would move the entry, nor the
    // switch, so that what follows tests a drag over the plain part of the entry.
    QVERIFY(under && under != entry->handle() && under != entry->visibilitySwitch());
    const QPoint from = under->mapFrom(vp, at);
    testing::swipe(under, from, from - QPoint(0, 400));
    // The page may go on moving after the finger is lifted. It has to be at rest before the value
    // is read and before the tap further down aims at a switch.
    QTRY_VERIFY(testing::scrollerAtRest(vp));
    QVERIFY(bar->value() > startValue);
    // The window width in the name keeps the two data rows apart: settings_dragged_400.png and
    // settings_dragged_800.png. The result of save() is not checked, so an unwritable folder does
    // not fail the test.
    f.host->grab().save(QDir(qEnvironmentVariable("KR_SCREENSHOT_DIR", QDir::tempPath()))
                            .filePath(QStringLiteral("settings_dragged_%1.png").arg(window.width())));
    QCOMPARE(barIds(f.storage->settings()), before);
    QVERIFY(!f.storage->isSettingsChanged());
    // A tap is still a tap.
    auto* shown = qobject_cast<QAbstractButton*>(editor->entries().at(10)->visibilitySwitch());
    area->ensureWidgetVisible(shown);
    const bool wasOn = shown->isChecked();
    // A real press and release at the switch's position, not click(), so the tap takes the same
    // event path as the drag did. The switch must be scrolled into view first.
    QTest::mouseClick(shown, Qt::LeftButton);
    QCOMPARE(shown->isChecked(), !wasOn);
    QVERIFY(f.storage->isSettingsChanged());
  }

  // "entry" is the index of the entry that is moved, while "homeAt" follows "home", which starts
  // at 0. In the last row entry 1 moves up, which pushes home from 0 to 1; dragged below the last
  // of 20 entries, home ends at 19.
  void barMoves_data() {
    QTest::addColumn<QString>("how");  // "drag below last", "drag in place", "ctrl+down", "ctrl+up"
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("homeAt");  // where "home" ends up
    QTest::addColumn<bool>("moved");
    QTest::newRow("the first dragged below the last") << "drag below last" << 0 << 19 << true;
    QTest::newRow("dropped where it was") << "drag in place" << 0 << 0 << false;
    QTest::newRow("Ctrl+Down on the first") << "ctrl+down" << 0 << 1 << true;
    QTest::newRow("Ctrl+Up on the first") << "ctrl+up" << 0 << 0 << false;
    QTest::newRow("Ctrl+Up on the second") << "ctrl+up" << 1 << 1 << true;
  }
  void barMoves() {
    QFETCH(QString, how);
    QFETCH(int, entry);
    QFETCH(int, homeAt);
    QFETCH(bool, moved);
    SettingsScreen* screen = unlocked("Bottom Bar Customization");
    QVERIFY(screen);
    // Built before the move and never rebuilt, so the order read from it later shows that a living
    // bar follows the change.
    TabletBottomBar bar;
    BottomBarEditor* editor = screen->catalog()->barEditor;
    QCOMPARE(editor->entries().size(), 20);
    const QStringList before = barIds(f.storage->settings());
    BottomBarEntry* moving = editor->entries().at(entry);
    QWidget* handle = moving->handle();
    if (how.startsWith("drag")) {
      const QPoint grab = handle->rect().center();
      // The drop point is in the editor's coordinates: the entry's own centre for a drop in place,
      // or 2 pixels above the editor's lower edge, which is beyond the centre of the last entry.
      const QPoint drop = how == "drag in place"
                              ? moving->geometry().center()
                              : QPoint(moving->geometry().center().x(), editor->height() - 2);
      QTest::mousePress(handle, Qt::LeftButton, {}, grab);
      // QTest wants positions local to the handle. Each one is mapped from the editor again just
      // before its event, so the pointer stays on course even if the handle has moved with the
      // drag.
      QTest::mouseMove(handle, handle->mapFrom(editor, QPoint(drop.x(), (drop.y() + grab.y()) / 2)));
      QTest::mouseMove(handle, handle->mapFrom(editor, drop));
      QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFrom(editor, drop));
    } else {
      // The keys go to the entry's switch, the control a keyboard user has focused, so the
      // shortcut has to work from there and not only from the handle.
      moving->visibilitySwitch()->setFocus();
      QTest::keyClick(moving->visibilitySwitch(), how == "ctrl+up" ? Qt::Key_Up : Qt::Key_Down,
                      Qt::ControlModifier);
    }
    const QStringList after = barIds(f.storage->settings());
    QCOMPARE(after.indexOf("home"), homeAt);
    // Rows that move nothing must also leave the changed flag down: Ctrl+Up on the first entry or
    // a drop in place is not an edit to save.
    QCOMPARE(after != before, moved);
    QCOMPARE(f.storage->isSettingsChanged(), moved);
    // The editor shows the new order with the same entries, and so does the bar.
    QStringList shown;
    for (BottomBarEntry* e : editor->entries()) shown << e->id();
    QCOMPARE(shown, after);
    // The same widget must still be in the list: reordering moves the entries and does not
    // recreate them. A new widget would also lose the focus checked below.
    QVERIFY(editor->entries().contains(moving));
    const QStringList inBar = shownBarButtons(bar);
    // Compares relative order only, since hidden buttons make bar positions differ from list
    // positions. TV Mode starts right behind Home, so Home comes after it exactly when homeAt is 1
    // or more.
    QCOMPARE(inBar.indexOf("Home") > inBar.indexOf("TV Mode"), homeAt >= 1);
    if (!how.startsWith("drag")) QVERIFY(moving->visibilitySwitch()->hasFocus());
  }

  // Switching off "Vol -" hides it in the bar at once and enables SAVE CHANGES.
  void barSwitchHidesTheButton() {
    SettingsScreen* screen = unlocked("Bottom Bar Customization");
    QVERIFY(screen);
    TabletBottomBar bar;
    QVERIFY(barButton(bar, "Vol -"));
    BottomBarEntry* vol = nullptr;
    for (BottomBarEntry* e : screen->catalog()->barEditor->entries()) {
      if (e->id() == "vol_minus") vol = e;
    }
    QVERIFY(vol);
    QCOMPARE(vol->visibilitySwitch()->accessibleName(), QString("Show Vol -"));
    static_cast<QAbstractButton*>(vol->visibilitySwitch())->click();
    // A plain QVERIFY, not a QTRY one: the bar has to drop the button within the click itself,
    // before the event loop runs again.
    QVERIFY(!barButton(bar, "Vol -"));
    QVERIFY(screen->saveButton()->isEnabled());
    screen->saveButton()->click();
    const Json stored = f.onDisk("appsettings")["bottomBarButtons"];
    // The hidden button keeps its place, index 7, in the stored list. The fallback values are
    // chosen to fail: a missing isVisible would read as true, not as the expected false.
    QCOMPARE(stored[7].value("id", ""), "vol_minus");
    QCOMPARE(stored[7].value("isVisible", true), false);
  }

  // The query o keeps the editor (its section's title has an o) with only the entries that contain it;
  // vol leaves the editor out.
  void barPlaceholders() {
    SettingsScreen* screen = unlocked("Bottom Bar Customization");
    QVERIFY(screen);
    QTest::keyClicks(screen->searchField(), "o");
    SettingsRow* row = rowNamed(screen, "Bottom Bar Customization List");
    QVERIFY(SettingsScreen::isRowShown(row));
    QStringList kept;
    for (BottomBarEntry* e : screen->catalog()->barEditor->entries()) {
      // isHidden() reports whether the entry itself was hidden, whatever the state of its parents.
      // "OSD" in the expected list shows that the match ignores letter case.
      if (!e->isHidden()) kept << e->button().label;
    }
    QCOMPARE(kept,
             (QStringList{"Home", "TV Mode", "OSD", "Stop", "Vol -", "Tempo", "Vol +", "Audio Tracks"}));
    // Entries that do not match are hidden, not removed, so all 20 are there to come back when the
    // search is cleared.
    QCOMPARE(screen->catalog()->barEditor->entries().size(), 20);
    // Without clearing, the keys would be added to the text in the field and the query would be
    // "ovol".
    screen->clearSearchButton()->click();
    QTest::keyClicks(screen->searchField(), "vol");
    // "Vol -" and "Vol +" both contain the query, yet the section is not kept: matching entries
    // alone do not hold it on the page.
    QVERIFY(!keptTitles(screen).contains("Bottom Bar Customization"));
  }

  // ---- keywords --------------------------------------------------------------------------------------

  void addKeyword_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("press");  // "OK", "CANCEL" or "Enter"
    QTest::addColumn<QString>("added");  // "": nothing added
    QTest::newRow("a new keyword") << "secret"
                                   << "OK"
                                   << "secret";
    QTest::newRow("Enter confirms, blanks removed") << "  gore "
                                                    << "Enter"
                                                    << "gore";
    QTest::newRow("listed already, blanks around it") << " adult "
                                                      << "OK"
                                                      << "";
    QTest::newRow("another letter case is another keyword") << "Adult"
                                                            << "OK"
                                                            << "Adult";
    QTest::newRow("empty") << ""
                           << "OK"
                           << "";
    QTest::newRow("blank") << "   "
                           << "OK"
                           << "";
    QTest::newRow("cancelled") << "secret"
                               << "CANCEL"
                               << "";
  }
  void addKeyword() {
    QFETCH(QString, typed);
    QFETCH(QString, press);
    QFETCH(QString, added);
    SettingsScreen* screen = unlocked("Content Privacy");
    QVERIFY(screen);
    const QStringList before = f.storage->settings().excludedList;
    controlOf<QAbstractButton>(rowNamed(screen, "Add New Keyword"))->click();
    auto* dialog = topDialog<AddKeywordDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Add Exclusion Keyword"));
    QCOMPARE(dialog->input()->placeholderText(), QString("e.g. +18, secret"));
    // The dialog takes the focus on a later turn of the event loop. Waiting also proves that a
    // user can type at once, without clicking the field.
    QTRY_VERIFY(dialog->input()->hasFocus());
    QVERIFY(dialog->input()->text().isEmpty());
    QTest::keyClicks(dialog->input(), typed);
    if (press == "Enter") {
      QTest::keyClick(dialog->input(), Qt::Key_Return);
    } else {
      QTest::mouseClick(press == "OK" ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
    }
    QTRY_VERIFY(!Overlay::instance().isDialogOpen());
    // A new keyword goes to the end, trimmed: "  gore " adds "gore". " adult " trims to a listed
    // word and adds nothing, while "Adult" differs in case and is added.
    const QStringList expected = added.isEmpty() ? before : before + QStringList{added};
    QCOMPARE(f.storage->settings().excludedList, expected);
    QCOMPARE(f.storage->isSettingsChanged(), !added.isEmpty());
    QStringList chips;
    for (Chip* chip : screen->catalog()->chips->chips()) chips << chip->text();
    QCOMPARE(chips, expected);
  }

  void deleteEveryKeyword() {
    SettingsScreen* screen = unlocked("Content Privacy");
    QVERIFY(screen);
    ExclusionChips* chips = screen->catalog()->chips;
    QCOMPARE(chips->chips().size(), 6);
    QVERIFY(!chips->isShowingEmptyText());
    // Created after the setup, whose own refresh would otherwise be counted.
    QSignalSpy refreshed(f.storage->settings.notifier(), &ObservableNotifier::changed);
    // From the keyboard: the focus stays at the place of the deleted chip.
    chips->chips().front()->deleteButton()->setFocus();
    QCOMPARE(chips->chips().front()->deleteButton()->accessibleName(), QString("Remove +18"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(f.storage->settings().excludedList, (QStringList{"18+", "+21", "21+", "xxx", "adult"}));
    // The chip that had the focus is gone, so the list is read again: its front is now "18+", and
    // that chip's button must receive the focus.
    QTRY_VERIFY(chips->chips().front()->deleteButton()->hasFocus());
    while (!chips->chips().isEmpty()) chips->chips().back()->deleteButton()->click();
    QVERIFY(f.storage->settings().excludedList.isEmpty());
    QVERIFY(chips->isShowingEmptyText());
    QVERIFY(f.storage->isSettingsChanged());
    QCOMPARE(refreshed.count(), 0);  // the chips follow the list; the settings holder is not refreshed
    screen->saveButton()->click();
    // An emptied list is written as an empty array. A missing key would read as null and fail
    // here, so a cleared list stays distinct from one never stored.
    QCOMPARE(f.onDisk("appsettings")["excludedList"], Json::array());
  }

  // ---- theme colour ----------------------------------------------------------------------------------

  void themeColour_data() {
    // Colours are 0xAARRGGBB. "reported" is the setting right after the family is chosen, "final"
    // the one after the optional shade. Choosing another family gives its 500 shade (Green:
    // 0xFF4CAF50), but choosing the current colour's own family keeps the shade: 0xFF0097A7 does
    // not fall back to 0xFF00BCD4.
    QTest::addColumn<uint>("start");
    QTest::addColumn<QString>("family");
    QTest::addColumn<uint>("reported");
    QTest::addColumn<QString>("shade");  // then chosen among the shades ("": none)
    QTest::addColumn<uint>("final");
    QTest::newRow("cyan 500, green chosen") << 0xFF00BCD4u << "Green" << 0xFF4CAF50u << "" << 0xFF4CAF50u;
    QTest::newRow("cyan 700 keeps its shade when cyan is chosen")
        << 0xFF0097A7u << "Cyan" << 0xFF0097A7u << "" << 0xFF0097A7u;
    QTest::newRow("green, then its shade 700")
        << 0xFF00BCD4u << "Green" << 0xFF4CAF50u << "Green 700" << 0xFF388E3Cu;
  }
  void themeColour() {
    QFETCH(uint, start);
    QFETCH(QString, family);
    QFETCH(uint, reported);
    QFETCH(QString, shade);
    QFETCH(uint, final);
    SettingsScreen* screen = unlocked("App Appearance");
    QVERIFY(screen);
    f.storage->settings.edit().primarythemecolor = start;
    // edit() changes the value in place; refresh() then tells the observers, so the page and the
    // dialog start from the row's colour.
    f.storage->settings.refresh();
    TabletBottomBar bar;
    controlOf<QAbstractButton>(rowNamed(screen, "Theme Color"))->click();
    auto* dialog = topDialog<ThemeColorDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Select Theme Color"));
    MaterialColorPicker* picker = dialog->picker();
    QCOMPARE(picker->circles().size(), 19);
    // The family of the current colour carries the check.
    QStringList checked;
    for (Pressable* circle : picker->circles()) {
      QCOMPARE(circle->size(), QSize(45, 45));
      if (circle->accessibleDescription() == "selected") checked << circle->accessibleName();
    }
    // Holds for every row, because 0xFF00BCD4 and 0xFF0097A7 are both shades of cyan: the check
    // marks the family, not an exact match with a circle.
    QCOMPARE(checked, QStringList{"Cyan"});
    // QRect::right() is x + width - 1, hence the extra - 1 to get the free pixels between two
    // circles. With x = 0 and width 45, right() is 44; a neighbour at 54 gives 54 - 44 - 1 = 9.
    QCOMPARE(picker->circles().at(1)->x() - picker->circles().at(0)->geometry().right() - 1, 9);
    namedIn<Pressable>(dialog, family)->click();
    QCOMPARE(f.storage->settings().primarythemecolor, reported);
    QVERIFY(picker->isShowingShades());
    // The same picker now lists shades, so circles() is read anew; pointers from the family view
    // must not be used after the click.
    QCOMPARE(picker->circles().size(), 10);
    QCOMPARE(picker->circles().front()->accessibleName(), family + " 50");
    QCOMPARE(picker->circles().back()->accessibleName(), family + " 900");
    if (!shade.isEmpty()) namedIn<Pressable>(dialog, shade)->click();
    QCOMPARE(f.storage->settings().primarythemecolor, final);
    QVERIFY(f.storage->isSettingsChanged());
    // Applied while the dialog is open: the bar's accent buttons and the page take it at once.
    QVERIFY(Overlay::instance().isDialogOpen());
    QCOMPARE(barButton(bar, "Home")->look().iconColour, QColor::fromRgba(final));
    QCOMPARE(controlOf<Switch>(rowNamed(screen, "Show Border Frame"))->onColour(), QColor::fromRgba(final));
    // Back to the families, then DONE only closes.
    picker->backButton()->click();
    QVERIFY(!picker->isShowingShades());
    QTest::mouseClick(dialog->doneButton(), Qt::LeftButton);
    QTRY_VERIFY(!Overlay::instance().isDialogOpen());
    QCOMPARE(f.storage->settings().primarythemecolor, final);
  }

  // Every button of both dialogs has a name, and Tab goes round them.
  void dialogsReachable() {
    SettingsScreen* screen = unlocked("App Appearance");
    QVERIFY(screen);
    controlOf<QAbstractButton>(rowNamed(screen, "Theme Color"))->click();
    auto* colours = topDialog<ThemeColorDialog>();
    QVERIFY(colours);
    QTRY_VERIFY(colours->isActiveWindow());
    QSet<QWidget*> reached;
    // The focus is noted before each Tab, so the starting widget counts too. 25 steps are more
    // than the 19 circles and DONE together, which lets the focus come round wherever it began.
    for (int i = 0; i < 25; ++i) {
      reached.insert(QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (Pressable* circle : colours->picker()->circles())
      QVERIFY2(reached.contains(circle), qPrintable(circle->accessibleName()));
    QVERIFY(reached.contains(colours->doneButton()));
    QVERIFY(saveScreenshot(colours, "settings_color_picker.png"));
    colours->doneButton()->click();
    QTRY_VERIFY(!Overlay::instance().isDialogOpen());

    // unlocked() was asked to open only App Appearance, so the section with the keyword button is
    // opened here.
    SectionPanel* privacy = screen->portraitView()->panels().at(sectionNamed(screen, "Content Privacy"));
    static_cast<QAbstractButton*>(privacy->header())->click();
    controlOf<QAbstractButton>(rowNamed(screen, "Add New Keyword"))->click();
    auto* keyword = topDialog<AddKeywordDialog>();
    QVERIFY(keyword);
    QTRY_VERIFY(keyword->input()->hasFocus());
    QCOMPARE(keyword->input()->accessibleName(), QString("Keyword"));
    QTest::keyClick(keyword->input(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), keyword->cancelButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), keyword->okButton());
    QCOMPARE(keyword->okButton()->accessibleName(), QString("OK"));
    QCOMPARE(keyword->cancelButton()->accessibleName(), QString("CANCEL"));
  }
};

// Supplies main() with a QApplication, which widgets need, and runs the private slots as tests.
// The .moc include below is required because the Q_OBJECT class is defined in a .cpp file and not
// in a header.
QTEST_MAIN(TestSettingsEditors)
#include "tst_settings_editors.moc"
