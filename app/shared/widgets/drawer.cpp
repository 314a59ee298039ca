#include "shared/widgets/drawer.h"

#include "core/helpers/icons.h"
#include "data/models/settings.h"
#include "shared/theme/theme.h"
#include "shared/widgets/drawer_menu.h"
#include "shared/widgets/glyphs.h"

namespace korvane {

namespace {

// Glyphs of the entries (Material Design icon font).
constexpr char16_t kTv = 0xe333;
constexpr char16_t kBookmarks = 0xe98b;
constexpr char16_t kTune = 0xe429;
constexpr char16_t kEmoji = 0xea22;
constexpr char16_t kCloudUpload = 0xe2c3;
constexpr char16_t kFolderShared = 0xe2c9;
constexpr char16_t kAddToDrive = 0xe65c;
constexpr char16_t kSoccer = 0xea2f;
constexpr char16_t kPlayCircleOutline = 0xe039;
constexpr char16_t kVerifiedUser = 0xe8e8;

DrawerMenuEntry entry(char16_t glyph, QColor colour, const char* label, QList<int> pages) {
  return DrawerMenuEntry{glyph, colour, QString::fromUtf8(label), std::move(pages), false};
}
DrawerMenuEntry divider() { return DrawerMenuEntry{0, {}, {}, {}, true}; }

}  // namespace

QList<DrawerMenuEntry> drawerMenuItems(const Settings& s, const FeatureTest& isGranted) {
  const auto granted = [&isGranted](const char* key) { return isGranted && isGranted(key); };
  QList<DrawerMenuEntry> out;
  out << entry(icons::kHome, {}, "Home", {0, 1101, 1102, 11021, 1103}) << divider();
  if (granted("tv") && granted("ar") && s.isTVmode) out << entry(kTv, {}, "TV Mode", {123});
  if (granted("cs") || s.isAdminUser)
    out << entry(kBookmarks, theme::colour(theme::kEntryLightGreen), "Collections", {1, 11});
  out << entry(kTune, {}, "Equalizer", {2});
  out << entry(glyphs::kFavoriteBorder, theme::colour(theme::kEntryRed), "Favorites", {3});
  out << entry(kEmoji, theme::colour(theme::kEntryYellow), "Emoji & Text", {4});
  if (s.allowVoiceOnAir && granted("va"))
    out << entry(glyphs::kMic, theme::colour(theme::kEntryBlue), "On Air", {11101});
  if (granted("fs") && s.allowFileUpload)
    out << entry(kCloudUpload, theme::colour(theme::kEntryOrange), "File Upload", {5});
  if (granted("fs") && s.allowUserFiles)
    out << entry(kFolderShared, theme::colour(theme::kEntryBlue), "User Files", {51});
  out << divider();
  if (granted("ns") && s.allowNetworkDrive)
    out << entry(kAddToDrive, theme::colour(theme::kEntryGreen), "Network Drive", {6, 61});
  if (granted("ts") && s.allowTvShow) out << entry(kSoccer, {}, "TV Show", {7, 71, 781});
  if (granted("ms") && s.allowVidlane)
    out << entry(kPlayCircleOutline, theme::colour(theme::kEntryRed), "Vidlane", {8, 871, 81});
  out << entry(icons::kQrCode, {}, "Share QR", {9}) << divider();
  if (granted("ar") && s.isAdminUser && s.allowAdmin) out << entry(kVerifiedUser, {}, "Admin", {999});
  out << entry(icons::kSettings, theme::colour(theme::kEntryCyan), "Settings", {111});
  out << entry(icons::kLogout, theme::colour(theme::kEntryRed), "Logout", {kLogoutEntryPage});
  return out;
}

QWidget* buildDrawer(DrawerMenuSource source, QWidget* parent) {
  return new DrawerMenu(DrawerRow::Form::Row, std::move(source), parent);
}
QWidget* buildIconRail(DrawerMenuSource source, QWidget* parent) {
  auto* rail = new DrawerMenu(DrawerRow::Form::Rail, std::move(source), parent);
  rail->setFixedWidth(DrawerMenu::kRailWidth);
  return rail;
}

}  // namespace korvane
