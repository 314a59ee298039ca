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

DrawerMenuEntry divider() { return DrawerMenuEntry{0, {}, {}, {}, true, {}}; }

}  // namespace

QList<DrawerMenuEntry> drawerMenuItems(const Settings& s, const DrawerMenuSource& source) {
  const auto granted = [&source](const char* key) { return source.isGranted && source.isGranted(key); };
  // An entry opening page, lit on the pages the source gives it.
  const auto entry = [&source](char16_t glyph, QColor colour, const char* label, PageId page) {
    QList<PageId> pages = source.litPages ? source.litPages(page) : QList<PageId>{page};
    return DrawerMenuEntry{glyph, colour, QString::fromUtf8(label), std::move(pages), false, {}};
  };
  QList<DrawerMenuEntry> out;
  const auto pictured = [](DrawerMenuEntry e, const char* picture) {
    e.picture = QString::fromLatin1(picture);
    return e;
  };
  out << pictured(entry(icons::kHome, {}, "Home", PageId::Home), "home") << divider();
  if (granted("tv") && granted("ar") && s.isTVmode)
    out << pictured(entry(kTv, {}, "TV Mode", PageId::TvMode), "tvmode");
  if (granted("cs") || s.isAdminUser)
    out << entry(kBookmarks, theme::colour(theme::kEntryLightGreen), "Collections", PageId::Collections);
  out << entry(kTune, {}, "Equalizer", PageId::Equalizer);
  out << entry(glyphs::kFavoriteBorder, theme::colour(theme::kEntryRed), "Favorites", PageId::Favorites);
  out << entry(kEmoji, theme::colour(theme::kEntryYellow), "Emoji & Text", PageId::Emoji);
  if (s.allowVoiceOnAir && granted("va"))
    out << entry(glyphs::kMic, theme::colour(theme::kEntryBlue), "On Air", PageId::OnAir);
  if (granted("fs") && s.allowFileUpload)
    out << entry(kCloudUpload, theme::colour(theme::kEntryOrange), "File Upload", PageId::FileUpload);
  if (granted("fs") && s.allowUserFiles)
    out << entry(kFolderShared, theme::colour(theme::kEntryBlue), "User Files", PageId::UserFiles);
  out << divider();
  if (granted("ns") && s.allowNetworkDrive)
    out << entry(kAddToDrive, theme::colour(theme::kEntryGreen), "Network Drive", PageId::NetworkDrive);
  if (granted("ts") && s.allowTvShow) out << entry(kSoccer, {}, "TV Show", PageId::TvShow);
  if (granted("ms") && s.allowVidlane)
    out << entry(kPlayCircleOutline, theme::colour(theme::kEntryRed), "Vidlane", PageId::Vidlane);
  out << entry(icons::kQrCode, {}, "Share QR", PageId::ShareQr) << divider();
  if (granted("ar") && s.isAdminUser && s.allowAdmin) out << entry(kVerifiedUser, {}, "Admin", PageId::Admin);
  out << entry(icons::kSettings, theme::colour(theme::kEntryCyan), "Settings", PageId::Settings);
  out << entry(icons::kLogout, theme::colour(theme::kEntryRed), "Logout", PageId::Logout);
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
