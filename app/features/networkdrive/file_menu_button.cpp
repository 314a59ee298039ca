/*
 * Holds what the file menus have in common: the highlight that lasts as long as a menu is open,
 * the live watched row and the three-dot button. A page calls fileMenuClosed as it opens a menu
 * and must run the returned callback when the menu closes, since that is what clears the
 * highlight.
 */
#include "features/networkdrive/file_menu_button.h"

#include "core/helpers/icons.h"
#include "data/my_storage_controller.h"
#include "features/library/library_detail_controller.h"
#include "shared/widgets/app_menu.h"
#include "shared/widgets/file_menu_rows.h"
#include "shared/widgets/media_glyphs.h"

#include <QAction>
#include <QPointer>
#include <QToolButton>

namespace korvane {

std::function<void(QAction*)> fileMenuClosed(const FilePageControllers& c, const QString& root, int index,
                                             const FileEntry& entry, FileMenuAction act) {
  // Tracked weakly, so the highlight reset is skipped if the library controller is destroyed while
  // the menu is open.
  QPointer<LibraryDetailController> library(c.library);
  if (library) library->highlightIndex.set(index);
  // A null chosen means the menu closed without a choice: the highlight is still cleared, but no
  // action runs.
  return [c, library, root, entry, act](QAction* chosen) {
    if (library) library->highlightIndex.set(-1);
    if (chosen) act(c, chosen->data().toString(), root, entry);
  };
}

void addWatchedMarkRow(AppMenu* menu, MyStorageController* storage, const QString& key) {
  // storage is used without a check, so the caller must pass a non-null one.
  QAction* mark = file_menu::addMarkAsRow(menu, storage->watchedString(), storage->checkWatchedItem(key));
  const auto follow = [storage, mark, key] {
    file_menu::showMarkAs(mark, storage->watchedString(), storage->checkWatchedItem(key));
  };
  // The row depends on both the list and the label, so each has its own subscription; both
  // handlers ignore the new value they get and re-read the pair.
  storage->watchedList.onChange(menu, [follow](const QStringList&) { follow(); });
  storage->watchedString.onChange(menu, [follow](const QString&) { follow(); });
}

QWidget* buildFileMenuButton(QWidget* parent, const QString& name,
                             std::function<void(QWidget* button)> open) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QStringLiteral("fileMenuButton"));
  button->setIcon(icons::icon(media_glyphs::kMoreVert, QColor(255, 255, 255, 200), 20));
  button->setIconSize(QSize(20, 20));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setCursor(Qt::PointingHandCursor);
  button->setAccessibleName(QStringLiteral("Options for ") + name);
  button->setToolTip(QStringLiteral("Options"));
  button->setStyleSheet(QStringLiteral(
      "QToolButton { border: none; padding: 4px; border-radius: 14px; background: transparent; }"
      "QToolButton:focus, QToolButton:hover { background: rgba(255,255,255,0.15); }"));
  // open receives the button itself, so the caller can place a menu against it.
  QObject::connect(button, &QToolButton::clicked, button, [button, open] { open(button); });
  return button;
}

}  // namespace korvane
