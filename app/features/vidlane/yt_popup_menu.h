#pragma once

#include "core/helpers/json.h"
#include "features/vidlane/yt_items.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

class QAbstractButton;
class QWidget;

namespace korvane {

class ItemMenuPanel;
class MyStorageController;
struct MenuEntry;

// What an online-video row's menu offers, worked out from the row when the menu is made.
struct YtMenuFlags {
  bool live = false;            // no "durationtxt"
  bool isShort = false;         // under 12 minutes
  bool karaokeReady = false;    // "karaokefileexist" is true
  bool downloaded = false;      // "downloadfileexist" is true and no karaoke file exists
  bool karaokeOffered = true;   // "btn_ws_karaoke" is not false
  bool downloadOffered = true;  // "btn_ws_download" is not false
  QString statusText;           // "Karaoke Ready", "Downloaded" or empty

  [[nodiscard]] static YtMenuFlags of(const Json& row);
};

// A live stream: the row has no "durationtxt" (absent or null; an empty text is a length). The row's
// length badge and its menu both go by this.
[[nodiscard]] bool isLiveRow(const Json& row);

// True for a length under 12 minutes: "m:ss" or "h:mm:ss", each part a whole number (0 when not one);
// other shapes count as 0 s. None or empty is not short.
[[nodiscard]] bool isDurationLessThan(const std::optional<QString>& text);

// The item menu of an online-video result row: queue it on the player, play it on this device, ask for a
// karaoke version or a download, mark it watched. It opens at a touch point (show) or from a list tile's
// three-dot button (buildTrailingMenu); the row is highlighted while it is open.
class YtPopupMenu final {
 public:
  static ItemMenuPanel* show(QWidget* context, int position, const YtRowPtr& row, QPoint globalTouch);
  // The three-dot button: the flags are worked out now, when its tile is built.
  [[nodiscard]] static QAbstractButton* buildTrailingMenu(QWidget* parent, int position, const YtRowPtr& row);

  // The entries for the row, in order (dividers included); none for a row that is not a map (it has
  // nothing to queue or mark).
  [[nodiscard]] static QList<MenuEntry> _buildMenuItems(MyStorageController* storage, const Json& row,
                                                        const QColor& theme, const YtMenuFlags& flags);
  static void _handleSelection(const QString& value, const YtRowPtr& row, bool live);
  static void _downloadYtVideo(const YtRowPtr& row, bool isKaraoke);

 private:
  static ItemMenuPanel* open(QWidget* context, int position, const YtRowPtr& row, const YtMenuFlags& flags,
                             QPoint topLeft);
};

}  // namespace korvane
