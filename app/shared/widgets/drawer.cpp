#include "shared/widgets/drawer.h"

#include "core/helpers/icons.h"
#include "core/helpers/registry.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/remote/websocket_controller.h"
#include "shared/widgets/drawer_menu.h"
#include "shared/widgets/glyphs.h"
#include "shell/page_table.h"
#include "shell/tabletmain_controller.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcDrawer, "korvane.drawer")

namespace korvane {

namespace {

template <typename T>
T* kept(QPointer<T>& slot) {
  if (!slot) slot = Registry::instance().get<T>();
  return slot.data();
}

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

// An entry opening page, lit on the pages the page table gives it.
DrawerMenuEntry entry(char16_t glyph, QColor colour, const char* label, PageId page) {
  return DrawerMenuEntry{glyph, colour, QString::fromUtf8(label), litPagesOf(page), false};
}
DrawerMenuEntry divider() { return DrawerMenuEntry{0, {}, {}, {}, true}; }

}  // namespace

WebsocketController* websocketcontroller() {
  static QPointer<WebsocketController> slot;
  return kept(slot);
}
ServerDataController* serverdatacontroller() {
  static QPointer<ServerDataController> slot;
  return kept(slot);
}
MyStorageController* storagecontroller() {
  static QPointer<MyStorageController> slot;
  return kept(slot);
}
TabletMainController* tabletcontroller() {
  static QPointer<TabletMainController> slot;
  return kept(slot);
}

QList<DrawerMenuEntry> drawerMenuItems(const Settings& s, const ServerDataController* data) {
  const auto granted = [data](const char* key) { return data && data->isGranted(key); };
  QList<DrawerMenuEntry> out;
  out << entry(icons::kHome, {}, "Home", PageId::Home) << divider();
  if (granted("tv") && granted("ar") && s.isTVmode) out << entry(kTv, {}, "TV Mode", PageId::TvMode);
  if (granted("cs") || s.isAdminUser)
    out << entry(kBookmarks, QColor(0x9C, 0xCC, 0x65), "Collections", PageId::Collections);
  out << entry(kTune, {}, "Equalizer", PageId::Equalizer);
  out << entry(glyphs::kFavoriteBorder, QColor(0xEF, 0x53, 0x50), "Favorites", PageId::Favorites);
  out << entry(kEmoji, QColor(0xFF, 0xD5, 0x4F), "Emoji & Text", PageId::Emoji);
  if (s.allowVoiceOnAir && granted("va")) out << entry(glyphs::kMic, QColor(0x42, 0xA5, 0xF5), "On Air", PageId::OnAir);
  if (granted("fs") && s.allowFileUpload)
    out << entry(kCloudUpload, QColor(0xFF, 0xA7, 0x26), "File Upload", PageId::FileUpload);
  if (granted("fs") && s.allowUserFiles)
    out << entry(kFolderShared, QColor(0x42, 0xA5, 0xF5), "User Files", PageId::UserFiles);
  out << divider();
  if (granted("ns") && s.allowNetworkDrive)
    out << entry(kAddToDrive, QColor(0x66, 0xBB, 0x6A), "Network Drive", PageId::NetworkDrive);
  if (granted("ts") && s.allowTvShow) out << entry(kSoccer, {}, "TV Show", PageId::TvShow);
  if (granted("ms") && s.allowVidlane)
    out << entry(kPlayCircleOutline, QColor(0xEF, 0x53, 0x50), "Vidlane", PageId::Vidlane);
  out << entry(icons::kQrCode, {}, "Share QR", PageId::ShareQr) << divider();
  if (granted("ar") && s.isAdminUser && s.allowAdmin) out << entry(kVerifiedUser, {}, "Admin", PageId::Admin);
  out << entry(icons::kSettings, QColor(0x26, 0xC6, 0xDA), "Settings", PageId::Settings);
  out << entry(icons::kLogout, QColor(0xEF, 0x53, 0x50), "Logout", PageId::Logout);
  return out;
}

QList<DrawerMenuEntry> drawerMenuItems() {
  auto* storage = storagecontroller();
  const Settings settings = storage ? storage->settings() : Settings{};
  return drawerMenuItems(settings, serverdatacontroller());
}

void onDrawerMenuTap(const QList<PageId>& pages) {
  auto* tablet = tabletcontroller();
  if (pages.contains(PageId::Logout)) {
    qCInfo(lcDrawer) << "logout from the navigation list";
    if (auto* link = websocketcontroller()) link->wsLogout();
  } else if (tablet) {
    tablet->setSelectedMenuIndex(pages.isEmpty() ? PageId::Home : pages.first());
  }
  if (tablet && !tablet->isDrawerCollapsed()) tablet->isDrawerCollapsed.set(true);
}

QWidget* buildDrawer(QWidget* parent) { return new DrawerMenu(DrawerRow::Form::Row, parent); }
QWidget* buildIconRail(QWidget* parent) {
  auto* rail = new DrawerMenu(DrawerRow::Form::Rail, parent);
  rail->setFixedWidth(DrawerMenu::kRailWidth);
  return rail;
}

}  // namespace korvane
