/*
 * Builds the whole content of the settings page as a list of ten sections, each with a title,
 * icon, badge colour, rows and a body widget. A row is given functions instead of values: one
 * reads the current state from SettingsEdits, another writes a change back through it, and a
 * condition tells whether the row applies. Most fields of Settings are bound by the small helpers
 * at the top of buildSettingsCatalog, while the exclusion chips and the bottom bar editor are
 * custom rows wired by hand. The bodies are made last, once all the rows exist.
 */
#include "features/setting/settings_catalog.h"

#include "data/my_storage_controller.h"
#include "features/setting/bottom_bar_editor.h"
#include "features/setting/exclusion_chips.h"
#include "features/setting/settings_edits.h"
#include "features/setting/settings_rows.h"
#include "features/setting/settings_rules.h"
#include "shared/theme/theme.h"

#include <QVBoxLayout>

namespace korvane {

namespace {

// Icons of the sections and rows (Material Design icon font).
namespace glyph {
// These are code points in Unicode's private use area, so they show the intended picture only when
// drawn with the icon font.
constexpr char16_t kPalette = 0xe40a;
constexpr char16_t kPrivacy = 0xe897;  // lock
constexpr char16_t kSearch = 0xe8b6;
constexpr char16_t kHeader = 0xe069;  // web_asset
constexpr char16_t kMenu = 0xe5d2;
constexpr char16_t kShield = 0xe9e0;
constexpr char16_t kExtension = 0xe87b;
constexpr char16_t kDisplay = 0xe30c;  // desktop_windows
constexpr char16_t kDashboard = 0xe871;
constexpr char16_t kSubscriptions = 0xe064;

constexpr char16_t kBorder = 0xe22f;
constexpr char16_t kWallpaper = 0xe1bc;
constexpr char16_t kRestore = 0xe8b3;
constexpr char16_t kAnimation = 0xe71c;
constexpr char16_t kGradient = 0xe3e9;
constexpr char16_t kGrid = 0xe9b0;
constexpr char16_t kTab = 0xe8d8;
constexpr char16_t kAddCircle = 0xe148;
// The same code point as kSearch, kept under its own name so that the row's icon can change
// without the section's; kLock and kPrivacy share one in the same way.
constexpr char16_t kSearchMethod = 0xe8b6;
constexpr char16_t kNumbered = 0xe242;
constexpr char16_t kGroup = 0xe7ef;
constexpr char16_t kSchedule = 0xe8b5;
constexpr char16_t kTextFields = 0xe262;
constexpr char16_t kLogout = 0xe9ba;
constexpr char16_t kPower = 0xe8ac;
constexpr char16_t kTitle = 0xe264;
constexpr char16_t kPhone = 0xe32c;
constexpr char16_t kDescription = 0xe873;
constexpr char16_t kDeleteForever = 0xe92b;
constexpr char16_t kDoneAll = 0xe877;
constexpr char16_t kLabel = 0xe892;
constexpr char16_t kKey = 0xe0da;
constexpr char16_t kPerson = 0xe7fd;
constexpr char16_t kLock = 0xe897;
constexpr char16_t kEthernet = 0xe8be;
constexpr char16_t kEqualizer = 0xe01d;
constexpr char16_t kStorage = 0xe1db;
constexpr char16_t kTv = 0xe333;
constexpr char16_t kMic = 0xe029;
constexpr char16_t kAdmin = 0xe8e8;  // verified_user
constexpr char16_t kLiveTv = 0xe639;
constexpr char16_t kFolderShared = 0xe2c9;
constexpr char16_t kVideo = 0xe63a;
constexpr char16_t kUpload = 0xe2c3;
constexpr char16_t kFolder = 0xe2c7;
constexpr char16_t kMessage = 0xe0c9;
constexpr char16_t kFavorite = 0xe87d;
constexpr char16_t kHelp = 0xe887;
constexpr char16_t kInfo = 0xe88e;
constexpr char16_t kQuality = 0xe024;
constexpr char16_t kSubtitles = 0xe048;
constexpr char16_t kLanguage = 0xe894;
}  // namespace glyph

// Icon colours of the rows: the theme's entry colours.
const QColor kBlue = theme::colour(theme::kEntryBlue);
const QColor kPink = theme::colour(theme::kRedAccent);
const QColor kAmber = theme::colour(theme::kEntryYellow);
const QColor kGreen = theme::colour(theme::kEntryGreen);
// The names here do not mirror the theme's: kPurple is the theme's kLightBlue, just as kPink is
// its kRedAccent. To change a shade, look up the theme constant instead of going by the local
// name.
const QColor kPurple = theme::colour(theme::kLightBlue);
const QColor kTeal = theme::colour(theme::kEntryCyan);
const QColor kOrange = theme::colour(theme::kEntryOrange);
const QColor kRed = theme::colour(theme::kEntryRed);
const QColor kGrey = theme::colour(theme::kSilver);

// The badge colours of the landscape section list, one per section (the last takes the theme colour).
constexpr QRgb kBadgeAppearance = 0xFF38BDF8;
// The values are laid out as AARRGGBB. The leading FF is the alpha, which QColor::fromRgba reads,
// so a colour entered without it would come out fully transparent.
constexpr QRgb kBadgePrivacy = 0xFFFB7185;
constexpr QRgb kBadgeSearch = 0xFFFB923C;
constexpr QRgb kBadgeHeader = 0xFF2DD4BF;
constexpr QRgb kBadgeMenu = 0xFFA78BFA;
constexpr QRgb kBadgeSecurity = 0xFFF43F5E;
constexpr QRgb kBadgeAddOns = 0xFF34D399;
constexpr QRgb kBadgeSessionEnd = 0xFF60A5FA;
constexpr QRgb kBadgeBottomBar = 0xFFFBBF24;

// Stacks the rows in a new widget in the order given. Adding them to the layout makes the body
// their parent, so they are destroyed with it. The body itself has no parent yet, so whoever takes
// the catalogue has to place it in a widget or delete it.
QWidget* bodyOf(const QList<SettingsRow*>& rows) {
  auto* body = new QWidget;
  body->setObjectName("settingsSectionBody");
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 4, 4, 8);
  layout->setSpacing(2);
  for (SettingsRow* row : rows) layout->addWidget(row);
  return body;
}

}  // namespace

// Joins the rows of the sections in page order. The list holds plain pointers and owns nothing, so
// it is valid only as long as the rows themselves live.
QList<SettingsRow*> SettingsCatalog::allRows() const {
  QList<SettingsRow*> rows;
  for (const SettingsSection& section : sections) rows += section.rows;
  return rows;
}

SettingsCatalog buildSettingsCatalog(const SettingsEdits& edits, const CatalogActions& actions) {
  const SettingsRowFactory make(edits);
  // May be null. The rows that need the storage are then left out or show an empty text, so keep
  // the checks below when adding another such row. Where it is present, the watched symbol's row
  // keeps this raw pointer, so the storage has to outlive the catalogue.
  MyStorageController* storage = edits.storage();
  SettingsCatalog catalog;
  // Every row keeps its own copy of edits: the catalogue outlives this function.
  const SettingsEdits e = edits;
  // Makes a setter from a pointer to a member of Settings: set(&Settings::isBorderFrame) gives a
  // function that assigns its argument to that field. The argument type is left open, so one
  // helper serves switches, texts and the slider. The inner lambda takes value and field by
  // reference, which relies on updateSetting running it before it returns.
  const auto set = [e](auto field) {
    return [e, field](const auto& value) { e.updateSetting([&](Settings& r) { r.*field = value; }); };
  };
  // The getter reads the field each time it is called, not now, so a row that asks again gets the
  // current value. It returns a copy, so nothing refers into the settings object afterwards.
  const auto value = [e](auto field) { return [e, field] { return e.settings().*field; }; };
  // Makes a condition that looks the key up in the feature map at each call, so a changed map
  // counts without rebuilding the row. Only the pointer to the key is kept, so pass a string
  // literal or other text that lives as long as the row.
  const auto granted = [e](const char* key) {
    return [e, key] { return settings_rules::isGranted(e.featureMap(), key); };
  };

  // 1. App Appearance
  {
    QList<SettingsRow*> rows;
    rows << make.colorTile(actions.openColorPicker);
    rows << make.switchTile("Show Border Frame", glyph::kBorder, kBlue, value(&Settings::isBorderFrame),
                            set(&Settings::isBorderFrame));
    rows << make.sectionLabel("Wallpaper Settings");
    rows << make.actionTile("Upload Custom Wallpaper", glyph::kWallpaper, kPink, actions.pickWallpaper);
    SettingsRow* reset = make.actionTile("Reset to Default Wallpaper", glyph::kRestore, kOrange, [e] {
      e.updateSetting([](Settings& r) { r.backgroundimagedata.reset(); });
    });
    // The condition fails as soon as the action above has cleared the image, so the reset is
    // offered only while there is a custom wallpaper to remove.
    reset->setCondition([e] { return e.settings().backgroundimagedata.has_value(); });
    rows << reset;
    rows << make.sectionLabel("Overlay Animation");
    rows << make.dropdownTile("Background Animation", glyph::kAnimation, kPurple,
                              {"None", "Default", "Hearts Up", "Stars Up", "Bubble"},
                              value(&Settings::aniType), set(&Settings::aniType));
    // Shared by the two rows that make sense only with an animation. The text has to match the
    // first choice of the dropdown above letter for letter; if that choice is renamed alone, both
    // rows would count as applicable with the animation off.
    const auto animated = [e] { return e.settings().aniType != QLatin1String("None"); };
    SettingsRow* multi = make.switchTile("Multi-Color Mode", glyph::kGradient, kAmber,
                                         value(&Settings::isMultiColor), set(&Settings::isMultiColor));
    multi->setCondition(animated);
    rows << multi;
    SettingsRow* speed = make.sliderTile(value(&Settings::animSpeed), set(&Settings::animSpeed));
    speed->setCondition(animated);
    rows << speed;
    rows << make.sectionLabel("Layout Settings");
    // A flag shown as two texts. The getter turns true into "Grid" and false into "Horizontal",
    // and the setter stores true for "Grid" and false for any other text. The words therefore have
    // to be the same in the choices, the getter and the setter.
    rows << make.dropdownTile(
        "Media Libraries Layout", glyph::kGrid, kTeal, {"Grid", "Horizontal"},
        [e] {
          return e.settings().isMediaLibraryGrid ? QStringLiteral("Grid") : QStringLiteral("Horizontal");
        },
        [e](const QString& choice) {
          e.updateSetting([&](Settings& r) { r.isMediaLibraryGrid = choice == "Grid"; });
        });
    // Works like the row above, with isTabMode true for "Swipeable Tabs". A third choice would be
    // stored as false and read back as "Classic Grid", so it would need more than a flag.
    rows << make.dropdownTile(
        "Home Screen Layout", glyph::kTab, kGreen, {"Swipeable Tabs", "Classic Grid"},
        [e] {
          return e.settings().isTabMode ? QStringLiteral("Swipeable Tabs") : QStringLiteral("Classic Grid");
        },
        [e](const QString& choice) {
          e.updateSetting([&](Settings& r) { r.isTabMode = choice == "Swipeable Tabs"; });
        });
    // The section receives a copy of rows, so a row added to the local list after this point would
    // not reach the page. The null body is filled in by the loop at the end.
    catalog.sections.append(
        {"App Appearance", glyph::kPalette, QColor::fromRgba(kBadgeAppearance), rows, nullptr});
  }

  // 2. Content Privacy
  {
    QList<SettingsRow*> rows;
    rows << make.sectionLabel("Folder/File Exclusion");
    auto* chipsRow = new SettingsRow("Exclusion Tag Chips", RowType::Custom);
    auto* chips = new ExclusionChips([e](const QString& keyword) {
      // The first keyword equal to it goes; the chips follow, the settings holder is not refreshed.
      e.changeWithoutRefresh([&](Settings& r) { r.excludedList.removeOne(keyword); });
      // Reads the list again after the change, so the chips show what is really stored. With "a",
      // "b", "a" stored, deleting "a" returns "b", "a": one of the duplicates stays.
      return e.settings().excludedList;
    });
    chipsRow->column()->addWidget(chips);
    // Fills the chips at once, without waiting for the first sync. A later sync with the same list
    // costs little, as setKeywords returns early when nothing has changed.
    chips->setKeywords(edits.settings().excludedList);
    chipsRow->onSync([chips, e] { chips->setKeywords(e.settings().excludedList); });
    chipsRow->onAccent([chips](const QColor& c) { chips->setAccent(c); });
    catalog.chips = chips;
    rows << chipsRow;
    rows << make.actionTile("Add New Keyword", glyph::kAddCircle, kGreen, actions.openAddKeyword);
    catalog.sections.append(
        {"Content Privacy", glyph::kPrivacy, QColor::fromRgba(kBadgePrivacy), rows, nullptr});
  }

  // 3. Search & Display
  {
    QList<SettingsRow*> rows;
    // The choices are at once the texts shown and the values stored, because value and set pass
    // them through unchanged. Rewording one would leave settings saved earlier with a value that
    // is no longer among the choices.
    rows << make.dropdownTile("Search Method", glyph::kSearchMethod, kBlue, {"start", "contain", "end"},
                              value(&Settings::searchMethod), set(&Settings::searchMethod));
    // The number is handled as text like the other choices: picking "20" stores "20".
    rows << make.dropdownTile("Number Of Items", glyph::kNumbered, kAmber,
                              {"6", "8", "10", "20", "30", "50", "100", "200"}, value(&Settings::pageSize),
                              set(&Settings::pageSize));
    rows << make.switchTile("Multi-Artist Selection", glyph::kGroup, kPurple,
                            value(&Settings::isMultiSelectMode), set(&Settings::isMultiSelectMode));
    catalog.sections.append(
        {"Search & Display", glyph::kSearch, QColor::fromRgba(kBadgeSearch), rows, nullptr});
  }

  // 4. Header Options
  {
    QList<SettingsRow*> rows;
    rows << make.switchTile("24-Hour Time Format", glyph::kSchedule, kBlue, value(&Settings::is24HourFormat),
                            set(&Settings::is24HourFormat));
    rows << make.switchTile("Title UPPERCASE", glyph::kTextFields, kTeal, value(&Settings::isTitleUpper),
                            set(&Settings::isTitleUpper));
    rows << make.switchTile("Show Logout Button", glyph::kLogout, kAmber, value(&Settings::isShowLogout),
                            set(&Settings::isShowLogout));
    rows << make.switchTile("Show Power Button", glyph::kPower, kRed, value(&Settings::isShowPower),
                            set(&Settings::isShowPower));
    rows << make.switchTile("Show Header Title", glyph::kTitle, kGreen, value(&Settings::isShowHeader),
                            set(&Settings::isShowHeader));
    catalog.sections.append(
        {"Header Options", glyph::kHeader, QColor::fromRgba(kBadgeHeader), rows, nullptr});
  }

  // 5. Popup Menu Options
  {
    QList<SettingsRow*> rows;
    rows << make.switchTile("Play on Device", glyph::kPhone, kBlue, value(&Settings::isPlayOnDevice),
                            set(&Settings::isPlayOnDevice));
    rows << make.switchTile("Show Filename", glyph::kDescription, kTeal, value(&Settings::isShowFilePath),
                            set(&Settings::isShowFilePath));
    SettingsRow* remove =
        make.switchTile("Remove File from DB", glyph::kDeleteForever, kRed,
                        value(&Settings::allowRemoveFileInDB), set(&Settings::allowRemoveFileInDB));
    // Removing entries is offered only when the feature map grants "del", whatever the stored
    // switch says.
    remove->setCondition(granted("del"));
    rows << remove;
    rows << make.switchTile("Enable Watched Mark", glyph::kDoneAll, kGreen, value(&Settings::isMarkAsEnabled),
                            set(&Settings::isMarkAsEnabled));
    // Stored at once under "watchedstring"; the unsaved-changes flag is not touched.
    SettingsRow* mark = make.inputTile(
        "Mark as Symbol", glyph::kLabel, kAmber,
        [storage] { return storage ? storage->watchedString() : QString(); },
        [e](const QString& text) { e.setWatchedLabel(text); });
    // The getter of the switch above serves directly as the condition, so the symbol can be edited
    // only while the watched mark is on.
    mark->setCondition(value(&Settings::isMarkAsEnabled));
    rows << mark;
    catalog.sections.append(
        {"Popup Menu Options", glyph::kMenu, QColor::fromRgba(kBadgeMenu), rows, nullptr});
  }

  // 6. Security & Keys
  {
    QList<SettingsRow*> rows;
    // The key rows work on text controllers and hidden flags that belong to the storage, so
    // without it the section holds the port row alone.
    if (storage) {
      // Counterpart of set for the key texts, going through changeWithoutRefresh as the exclusion
      // list does. The parameter is a pointer to a QString member, so a field of another type is
      // refused at compile time.
      const auto write = [e](QString Settings::*field) {
        return [e, field](const QString& text) {
          e.changeWithoutRefresh([&](Settings& r) { r.*field = text; });
        };
      };
      rows << make.securityInputTile(
          "Admin Key (Security)", glyph::kKey, kRed, storage->adminKeyController, storage->isAdminKeyHidden,
          write(&Settings::adminKey),
          [](const QString& t) { return settings_rules::keyError(t, settings_rules::KeyKind::AdminKey); });
      rows << make.securityInputTile(
          "User Key", glyph::kPerson, kBlue, storage->userKeyController, storage->isUserKeyHidden,
          write(&Settings::userKey),
          [](const QString& t) { return settings_rules::keyError(t, settings_rules::KeyKind::UserKey); });
      // Unlike the two keys above, this row is given no check function.
      rows << make.securityInputTile("TV Mode Password", glyph::kLock, kPurple,
                                     storage->tvmodePasswordController, storage->isTvmodePasswordHidden,
                                     write(&Settings::tvmodePassword));
    }
    rows << make.inputTile(
        "TV Mode Port", glyph::kEthernet, kTeal, value(&Settings::tvmodePort),
        [e](const QString& text) {
          // Going through a number normalises the text: "08096" is stored as "8096", and an empty
          // text would become "0". The pattern below admits up to five digits, so by itself it
          // would still let 99999 through; it limits the characters, not the range.
          e.updateSetting([&](Settings& r) { r.tvmodePort = QString::number(text.toInt()); });
        },
        settings_rules::portError, QStringLiteral("[0-9]{0,5}"));
    catalog.sections.append(
        {"Security & Keys", glyph::kShield, QColor::fromRgba(kBadgeSecurity), rows, nullptr});
  }

  // 7. Add-On Features
  {
    struct Feature {
      const char* label;
      char16_t icon;
      QColor colour;
      // A pointer to a bool member, so that the loop below can bind a different field for each
      // entry with the same two helpers.
      bool Settings::*field;
      const char* flag;  // nullptr: always offered
    };
    // The order here is the order of the rows. A flag may serve several entries: "fs" governs both
    // file upload and user files, so the two are offered or withheld together.
    const Feature features[] = {
        {"Enable Equalizer", glyph::kEqualizer, kGreen, &Settings::allowEqualizer, nullptr},
        {"Enable Disk Info", glyph::kStorage, kAmber, &Settings::allowDiskInfo, "du"},
        {"Enable TV Mode", glyph::kTv, kBlue, &Settings::isTVmode, "tv"},
        {"Enable Voice On Air", glyph::kMic, kPink, &Settings::allowVoiceOnAir, "va"},
        {"Enable Admin", glyph::kAdmin, kRed, &Settings::allowAdmin, "ar"},
        {"Enable TV Show", glyph::kLiveTv, kPurple, &Settings::allowTvShow, "ts"},
        {"Enable Network Drive", glyph::kFolderShared, kTeal, &Settings::allowNetworkDrive, "ns"},
        {"Enable Vidlane", glyph::kVideo, kRed, &Settings::allowVidlane, "ms"},
        {"Enable File Upload", glyph::kUpload, kBlue, &Settings::allowFileUpload, "fs"},
        {"Enable User Files", glyph::kFolder, kOrange, &Settings::allowUserFiles, "fs"},
    };
    QList<SettingsRow*> rows;
    for (const Feature& f : features) {
      SettingsRow* row = make.switchTile(f.label, f.icon, f.colour, value(f.field), set(f.field));
      // The string_view makes this a comparison of the characters; a bare == on two char pointers
      // would compare addresses. Disk info has its own test in settings_rules, so it must be
      // caught before the general branch.
      if (f.flag && std::string_view(f.flag) == "du") {
        row->setCondition([e] { return settings_rules::hasDiskInfo(e.featureMap()); });
      } else if (f.flag) {
        // The table is gone when this function returns, but the flags are string literals, so the
        // pointer kept by the condition stays valid.
        row->setCondition(granted(f.flag));
      }
      rows << row;
    }
    catalog.sections.append(
        {"Add-On Features", glyph::kExtension, QColor::fromRgba(kBadgeAddOns), rows, nullptr});
  }

  // 8. Session End Display Settings
  {
    QList<SettingsRow*> rows;
    // Without a storage the section is still added, with no rows, so the number and order of the
    // sections do not depend on it.
    if (storage) {
      struct Text {
        const char* label;
        const char* hint;
        // Points at a member of the storage and is dereferenced below without a check, so each
        // entry has to name a real holder.
        TextValue* holder;
        char16_t icon;
        QString Settings::*field;
      };
      const Text texts[] = {
          {"Screen Title", "Title e.g. Session Concluded", &storage->sessionTitleController, glyph::kTitle,
           &Settings::sessionTitle},
          {"Main Message", "Main text for user", &storage->sessionMessageController, glyph::kMessage,
           &Settings::sessionMessage},
          {"Appreciation Message", "e.g. Thanks for using our service", &storage->sessionSubMessageController,
           glyph::kFavorite, &Settings::sessionSubMessage},
          {"Action Box Title", "e.g. Want to extend time?", &storage->sessionActionTitleController,
           glyph::kHelp, &Settings::sessionActionTitle},
          {"Action Box Description", "e.g. Please contact counter", &storage->sessionActionDescController,
           glyph::kInfo, &Settings::sessionActionDesc},
      };
      for (const Text& t : texts)
        rows << make.textFieldTile(t.label, t.hint, *t.holder, t.icon, set(t.field));
    }
    catalog.sections.append(
        {"Session End Display Settings", glyph::kDisplay, QColor::fromRgba(kBadgeSessionEnd), rows, nullptr});
  }

  // 9. Bottom Bar Customization
  {
    // The whole editor is a single row to the catalogue, so the syncs, search queries and accent
    // changes that reach the row have to be passed on to it by hand, as done below.
    auto* row = new SettingsRow("Bottom Bar Customization List", RowType::Custom);
    BottomBarEditor::Handlers handlers;
    handlers.setVisible = [e](int index, bool visible) {
      e.updateSetting([&](Settings& r) {
        // The index is checked inside the change, against the list as it is at that moment, so an
        // index from an outdated view of the list is ignored instead of reading past its end.
        if (index >= 0 && index < r.bottomBarButtons.size()) r.bottomBarButtons[index].isVisible = visible;
      });
    };
    handlers.move = [e](int from, int to) {
      e.updateSetting([&](Settings& r) {
        const int n = int(r.bottomBarButtons.size());
        // Here to is the final position of the button, not a gap between two: moving 0 to 2 in A,
        // B, C, D gives B, C, A, D. Both ends are checked because QList::move requires valid
        // indexes.
        if (from >= 0 && from < n && to >= 0 && to < n) r.bottomBarButtons.move(from, to);
      });
    };
    auto* editor = new BottomBarEditor(std::move(handlers));
    // The editor gets its buttons and accent now, so it is complete before any sync or accent
    // change comes in.
    editor->setButtons(edits.settings().bottomBarButtons);
    editor->setAccent(edits.accent());
    row->column()->addWidget(editor);
    row->onSync([editor, e] { editor->setButtons(e.settings().bottomBarButtons); });
    row->onQuery([editor](const QString& q) { editor->setQuery(q); });
    row->onAccent([editor](const QColor& c) { editor->setAccent(c); });
    catalog.barEditor = editor;
    catalog.sections.append(
        {"Bottom Bar Customization", glyph::kDashboard, QColor::fromRgba(kBadgeBottomBar), {row}, nullptr});
  }

  // 10. Vidlane Settings: the player's own values, in the remote's copy of its feature map.
  {
    QList<SettingsRow*> rows;
    rows << make.sectionLabel("Streaming & Video Quality");
    // Shows what SAVE CHANGES sends for it: the player's value, or "1080p" when it has none.
    rows << make.dropdownTile(
        "Max Resolution", glyph::kQuality, kBlue,
        {"144p", "240p", "360p", "480p", "720p", "1080p", "1440p", "2160p", "2880p", "3072p", "4320p",
         "5760p", "8640p"},
        [e] { return MyStorageController::onlineVideoValue(e.featureMap(), "rs"); },
        [e](const QString& choice) { e.updateFeatureMap([&](Json& m) { m["rs"] = choice.toStdString(); }); });
    // Reads and writes the feature map instead of a field of Settings, which is why set and value
    // are not used here. The switch is written as a JSON boolean under "ys".
    rows << make.switchTile(
        "Show Vidlane Auto Subtitle", glyph::kSubtitles, kAmber,
        [e] { return settings_rules::subtitlesOn(e.featureMap()); },
        [e](bool on) { e.updateFeatureMap([&](Json& m) { m["ys"] = on; }); });
    // There is one choice, the getter is a constant and the setter is empty, so this row changes
    // no stored value.
    rows << make.dropdownTile("Subtitle Language", glyph::kLanguage, kGrey, {"en"},
                              [] { return QStringLiteral("en"); }, {});
    // A default QColor is invalid, which sets this section apart from the nine with a badge colour
    // of their own.
    catalog.sections.append({"Vidlane Settings", glyph::kSubscriptions, QColor(), rows, nullptr});
  }

  // Iterates by reference so that the body lands in the catalogue itself and not in a copy of the
  // section. This has to run once per catalogue: a second body would take the rows away from the
  // first.
  for (SettingsSection& section : catalog.sections) section.body = bodyOf(section.rows);
  return catalog;
}

}  // namespace korvane
