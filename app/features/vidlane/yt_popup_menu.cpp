/*
 * Builds the item menu of a result row and carries out the chosen entry. YtMenuFlags::of() reads
 * the row, _buildMenuItems() turns the flags into entries, and open() shows them, highlights the
 * row and hands the chosen value to _handleSelection(). That value string is the only link between
 * an entry and its action, so both methods must spell it alike. The row travels as a shared
 * pointer, which lets _downloadYtVideo() write its flag into the very record the result list
 * holds, where the next of() reads it.
 */
#include "features/vidlane/yt_popup_menu.h"

#include "core/commands/vidlane_commands.h"
#include "core/helpers/overlay.h"
#include "core/helpers/registry.h"
#include "core/routes/page_ids.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/player/online_video_hosts.h"
#include "features/player/video_controller.h"
#include "features/remote/websocket_controller.h"
#include "features/vidlane/vidlane_glyphs.h"
#include "features/vidlane/yt_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/item_menu_panel.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/menu_icon_row.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QPointer>

namespace korvane {

namespace {

constexpr QRgb kWhite70 = qRgba(255, 255, 255, 179);
constexpr QRgb kBlueAccent = 0xFF448AFF;
constexpr QRgb kMenuGreen = 0xFF4CAF50;
constexpr QRgb kMenuGrey = 0xFF9E9E9E;
constexpr QRgb kCyanAccent = 0xFF18FFFF;
constexpr QRgb kGreenAccent = 0xFF69F0AE;
constexpr QRgb kOrange = 0xFFFF9800;
constexpr int kBelowButton = 45;

// An absent key or a value of another type matches neither true nor false. Thus !isBool(row,
// "btn_ws_download", false) still offers the download when the player sent no such key.
bool isBool(const Json& row, const char* key, bool value) {
  if (!row.is_object()) return false;
  const auto it = row.find(key);
  return it != row.end() && it->is_boolean() && it->get<bool>() == value;
}

std::optional<QString> durationOf(const Json& row) {
  if (!row.is_object()) return std::nullopt;
  const auto it = row.find("durationtxt");
  if (it == row.end() || it->is_null()) return std::nullopt;
  return textForm(*it);
}

// A missing or non-text address comes back empty, which the callers test for before they mark a
// row or play it.
QString urlOf(const Json& row) {
  return row.is_object() && row.contains("url") && row["url"].is_string()
             ? QString::fromStdString(row["url"].get<std::string>())
             : QString();
}

MenuEntry entry(const QString& value, char16_t icon, const QString& label, const QColor& colour,
                const QString& statusText = {}) {
  MenuRowStatus status;
  // The colour is chosen by comparing the text, so the wording here must stay the same as in
  // YtMenuFlags::of().
  if (!statusText.isEmpty())
    status = {statusText,
              QColor::fromRgba(statusText == QLatin1String("Karaoke Ready") ? kGreenAccent : kOrange)};
  // The panel calls this builder after entry() has returned, so the lambda captures copies, not
  // references.
  return {value, label,
          [=](QWidget* parent) { return buildMenuIconRow(icon, label, colour, parent, status); }};
}

template <typename T>
T* lookUp() {
  return Registry::instance().find<T>();
}

}  // namespace

bool isLiveRow(const Json& row) { return !durationOf(row).has_value(); }

YtMenuFlags YtMenuFlags::of(const Json& row) {
  YtMenuFlags f;
  const std::optional<QString> duration = durationOf(row);
  f.live = isLiveRow(row);
  f.isShort = isDurationLessThan(duration);
  f.karaokeReady = isBool(row, "karaokefileexist", true);
  // When both files exist the karaoke file wins: downloaded stays false and the status reads
  // "Karaoke Ready".
  f.downloaded = isBool(row, "downloadfileexist", true) && !f.karaokeReady;
  f.karaokeOffered = !isBool(row, "btn_ws_karaoke", false);
  f.downloadOffered = !isBool(row, "btn_ws_download", false);
  f.statusText = f.karaokeReady                           ? QStringLiteral("Karaoke Ready")
                 : isBool(row, "downloadfileexist", true) ? QStringLiteral("Downloaded")
                                                          : QString();
  return f;
}

bool isDurationLessThan(const std::optional<QString>& text) {
  if (!text || text->isEmpty()) return false;
  const QStringList parts = text->split(QLatin1Char(':'));
  const auto number = [](const QString& part) {
    bool ok = false;
    const qint64 n = part.toLongLong(&ok, 10);
    return ok ? n : 0;
  };
  qint64 seconds = 0;
  if (parts.size() == 2)
    seconds = number(parts[0]) * 60 + number(parts[1]);
  else if (parts.size() == 3)
    seconds = number(parts[0]) * 3600 + number(parts[1]) * 60 + number(parts[2]);
  // "4:05" gives 245 and is short, "12:00" gives exactly 720 and is not, and "1:02:03" gives 3723.
  // A lone "45" has one part, stays at 0 and counts as short.
  return seconds < 720;
}

QList<MenuEntry> YtPopupMenu::_buildMenuItems(MyStorageController* storage, const Json& row,
                                              const QColor& theme, const YtMenuFlags& f) {
  if (!row.is_object()) return {};
  // Without the controller, or when its gas is not an object, an empty object stands in: km is
  // then false, which drops the karaoke and download entries, and seOff is true.
  const Json gas = [] {
    auto* data = lookUp<ServerDataController>();
    return data && data->gas.is_object() ? data->gas : Json::object();
  }();
  const bool km = isBool(gas, "km", true);
  const bool seOff = !gas.contains("se") || isBool(gas, "se", false);
  const bool status = !f.statusText.isEmpty();
  const QColor cyan = QColor::fromRgba(kCyanAccent);
  QList<MenuEntry> out{
      entry("play_now", media_glyphs::kPlayCircleFilled, "Play Now", status ? cyan : theme, f.statusText),
      entry("addtonext", media_glyphs::kQueuePlayNext, "Add to Next",
            status ? cyan : QColor::fromRgba(kWhite70), f.statusText),
      entry("playlist", media_glyphs::kPlaylistAdd, "Add to Playlist",
            status ? cyan : QColor::fromRgba(kWhite70), f.statusText),
      MenuEntry::divider()};
  if (storage && storage->settings().isPlayOnDevice)
    out << entry("play_local", vidlane_glyphs::kTablet, "Play on Device", QColor::fromRgba(kBlueAccent));
  // At most one of the two karaoke entries appears, as they need opposite values of
  // karaokeOffered. A "4:05" row with km true and no karaoke file gets the offer while seOff
  // holds; once its flag is false it gets the "processing" entry instead, whatever seOff is.
  const bool karaokeCandidate = km && !f.live && f.isShort && !f.karaokeReady;
  if (karaokeCandidate && f.karaokeOffered && seOff)
    out << entry("karaoke_add_to_list", vidlane_glyphs::kMic, "AI Vocal Remove & Add to Playlist",
                 QColor::fromRgba(kMenuGreen));
  if (karaokeCandidate && !f.karaokeOffered)
    out << entry("processing", vidlane_glyphs::kMic, "Vocal Removing With AI...",
                 QColor::fromRgba(kMenuGrey));
  if (km && !f.live && !f.downloaded && f.downloadOffered)
    out << entry("download", vidlane_glyphs::kCloudDownload, "Download Video", QColor::fromRgba(kMenuGreen));
  out << MenuEntry::divider();
  const QString label = QStringLiteral("Mark as ") + (storage ? storage->watchedString() : QString());
  const bool watched = storage && storage->checkWatchedItem(urlOf(row));
  out << (watched ? entry("mark_as", media_glyphs::kCheckCircle, label, QColor::fromRgba(kMenuGreen))
                  : entry("mark_as", media_glyphs::kRadioUnchecked, label, QColor::fromRgba(kWhite70)));
  return out;
}

ItemMenuPanel* YtPopupMenu::open(QWidget* context, int position, const YtRowPtr& row,
                                 const YtMenuFlags& flags, QPoint topLeft) {
  auto* yt = lookUp<YtController>();
  auto* storage = lookUp<MyStorageController>();
  if (!row || !context) return nullptr;
  const QColor theme = theme::accentColour();
  const QList<MenuEntry> entries = _buildMenuItems(storage, *row, theme, flags);
  // Leaving before setHighlight() matters: with no panel, no signal would come to take the
  // highlight away again.
  if (entries.isEmpty()) return nullptr;
  auto* menu = new ItemMenuPanel(entries, context);
  if (yt) yt->setHighlight(position, row);
  QPointer<YtController> ytp(yt);
  const auto clear = [ytp] {
    if (ytp) ytp->setHighlight(-1, {});
  };
  QObject::connect(menu, &ItemMenuPanel::dismissed, menu, clear);
  const bool live = flags.live;
  // The captured row pointer keeps the record alive while the menu is open, even if new results
  // replace the list. The highlight is cleared before the action runs, so a page the action
  // refreshes or opens no longer shows it.
  QObject::connect(menu, &ItemMenuPanel::chosen, menu, [clear, row, live](const QString& value) {
    clear();
    _handleSelection(value, row, live);
  });
  // The mark entry follows the watched label and list while the menu is open.
  if (storage) {
    // The entries are rebuilt with the flags taken when the menu opened, and only the mark entry
    // is passed on, so the others stay as the user first saw them.
    const auto follow = [menu, storage, row, theme, flags](const auto&) {
      for (const MenuEntry& e : _buildMenuItems(storage, *row, theme, flags))
        if (e.value == QLatin1String("mark_as")) menu->updateEntry(e);
    };
    storage->watchedList.onChange(menu, follow);
    storage->watchedString.onChange(menu, follow);
  }
  menu->openAt(topLeft);
  return menu;
}

ItemMenuPanel* YtPopupMenu::show(QWidget* context, int position, const YtRowPtr& row, QPoint globalTouch) {
  if (!row) return nullptr;
  // The flags are read at the touch itself, so a request flag written into the row since it was
  // listed already counts.
  return open(context, position, row, YtMenuFlags::of(*row), globalTouch);
}

QAbstractButton* YtPopupMenu::buildTrailingMenu(QWidget* parent, int position, const YtRowPtr& row) {
  const YtMenuFlags flags = row ? YtMenuFlags::of(*row) : YtMenuFlags{};
  auto* button = new ToolIconButton(media_glyphs::kMoreVert, QColor(255, 255, 255, 150),
                                    QStringLiteral("More"), {}, parent);
  button->setObjectName(QStringLiteral("ytMenuButton"));
  button->setEnabled(row && row->is_object());  // a row that is not a map has no menu
  // The click is connected here rather than passed to the constructor, because the action needs
  // the button itself to find its tile and its place on the screen.
  QObject::connect(button, &QAbstractButton::clicked, button, [button, position, row, flags] {
    QWidget* tile = button->parentWidget();
    // The x offset is the button's width less the panel's, so their right edges line up; the y
    // offset counts from the button's top.
    open(tile && tile->parentWidget() ? tile->parentWidget() : button, position, row, flags,
         button->mapToGlobal(QPoint(button->width() - ItemMenuPanel::kWidth, kBelowButton)));
  });
  return button;
}

// The value picks the action. "processing" has no branch, so choosing that entry only closes the
// highlight and sends nothing.
void YtPopupMenu::_handleSelection(const QString& value, const YtRowPtr& row, bool live) {
  if (!row) return;
  auto* link = lookUp<WebsocketController>();
  const auto send = [link](const QString& command) {
    if (link) link->sendCommandToPlayer(command);
  };
  if (value == QLatin1String("play_now")) return send(cmd::ytQueue("ytplaynow", *row, live));
  if (value == QLatin1String("addtonext")) return send(cmd::ytQueue("ytaddtonext", *row, live));
  if (value == QLatin1String("playlist")) return send(cmd::ytQueue("ytaddtolist", *row, live));
  if (value == QLatin1String("karaoke_add_to_list")) return _downloadYtVideo(row, true);
  if (value == QLatin1String("download")) return _downloadYtVideo(row, false);
  if (value == QLatin1String("play_local")) {
    // The id is checked before anything changes, so a bad address leaves the current video and
    // page alone. The video controller gets the id, not the whole address, and gets it before the
    // player page is selected.
    const QString id = onlineVideoIdOf(urlOf(*row));
    if (id.isEmpty()) {
      Overlay::instance().showSnackBar(QStringLiteral("Error"), QStringLiteral("Invalid YouTube URL"),
                                       NoticeStyle::Error);
      return;
    }
    if (auto* video = lookUp<VideoController>()) {
      video->videoUrl.set(id);
      video->title.set(QString::fromStdString(cmd::ytText(*row, "title")));
    }
    if (auto* tablet = lookUp<TabletMainController>()) tablet->setSelectedMenuIndex(PageId::VidlanePlayer);
    return;
  }
  if (value == QLatin1String("mark_as")) {
    // A row without an address has nothing to mark (an empty entry would mark every such row).
    const QString url = urlOf(*row);
    if (url.isEmpty()) return;
    if (auto* storage = lookUp<MyStorageController>()) storage->toggleWatchedList(url);
    // The watched mark is kept in storage, not in the row, so the results are refreshed to make
    // their listeners look it up again.
    if (auto* yt = lookUp<YtController>()) yt->ytItems.refresh();
  }
}

void YtPopupMenu::_downloadYtVideo(const YtRowPtr& row, bool isKaraoke) {
  auto* link = lookUp<WebsocketController>();
  auto* storage = lookUp<MyStorageController>();
  if (link && storage)
    link->sendCommandToPlayer(
        cmd::ytDownload(*row, storage->settings().adminKey, storage->settings().userKey, isKaraoke));
  // The flag goes into the very row the menu was made for, and only while the results still hold it: a
  // reply that replaced the results meanwhile must not lose another video its entry.
  auto* yt = lookUp<YtController>();
  // The next flags made from this row see the false: a download entry disappears, and a karaoke
  // offer gives way to "Vocal Removing With AI...". The object test must come first, as a key
  // can't be written into a JSON value such as a text or a list.
  if (yt && yt->ytItems().indexOf(row) >= 0 && row->is_object())
    (*row)[isKaraoke ? "btn_ws_karaoke" : "btn_ws_download"] = false;
}

}  // namespace korvane
