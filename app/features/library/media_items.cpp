/*
 * Shows a page's media rows and turns taps on them into menus, and menu choices into player
 * commands or local changes. Rows flow from the policy's source into the model; every other
 * observed change only makes the view ask lookFor() again. A tap goes through _handleTap() to
 * _buildPopupMenu(), whose entries come from menuEntries() and whose choice ends in runAction().
 * The entry values are the link between those two, so a value changed in one must change in the
 * other. Selection, highlight and path switch belong to the page's controller and are reached
 * through the policy's state, where each pointer may be null.
 */
#include "features/library/media_items.h"

#include "core/commands/library_commands.h"
#include "core/helpers/overlay.h"
#include "core/routes/page_ids.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/library/library_detail_controller.h"
#include "features/library/library_dialogs.h"
#include "features/library/row_pictures.h"
#include "features/library/text_focus.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/item_menu_panel.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/media_row_text.h"
#include "shared/widgets/media_rows_model.h"
#include "shared/widgets/menu_icon_row.h"
#include "shell/tabletmain_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QTimer>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcMediaItems, "korvane.library.items")

namespace korvane {

namespace {

constexpr QRgb kLightGrey = 0xFFBDBDBD;
constexpr QRgb kBlue = 0xFF42A5F5;
constexpr QRgb kGreen = 0xFF66BB6A;
constexpr QRgb kGrey = 0xFF9E9E9E;

MenuEntry iconEntry(const QString& value, char16_t icon, const QString& label, QRgb colour) {
  // The panel calls this later to build the entry's widget, so everything is captured by value.
  return {value, label, [icon, label, colour](QWidget* parent) {
            return buildMenuIconRow(icon, label, QColor::fromRgba(colour), parent);
          }};
}

}  // namespace

// The removal entry: a red delete icon and its label in red.
QWidget* _buildProfessionalMenuItem(const QColor& iconColour, QWidget* parent) {
  auto* row = new QWidget(parent);
  row->setAccessibleName(QStringLiteral("Remove File from DB"));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(4, 4, 12, 4);
  layout->setSpacing(12);
  auto* badge = new QWidget(row);
  badge->setFixedSize(34, 34);
  // A radius of 17, half of the 34 side, makes the square badge a circle.
  badge->setStyleSheet(QStringLiteral("background: rgba(229,57,53,40); border-radius: 17px;"));
  auto* icon = new IconGlyph(media_glyphs::kDeleteForever, iconColour, 20, badge);
  // The icon is in no layout and is centred by hand: one 20 wide sits at (34 - 20) / 2 = 7.
  icon->move((34 - icon->width()) / 2, (34 - icon->height()) / 2);
  layout->addWidget(badge);
  auto* text = new QLabel(QStringLiteral("Remove File from DB"), row);
  QFont font = text->font();
  font.setPixelSize(15);
  font.setBold(true);
  text->setFont(font);
  text->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(iconColour.name()));
  layout->addWidget(text, 1);
  return row;
}

MediaItems::MediaItems(MediaItemPolicy policy, const MediaItemsControllers& controllers, QWidget* parent)
    : QWidget(parent), m_policy(std::move(policy)), m_c(controllers) {
  setObjectName(QStringLiteral("mediaItems"));
  m_model = new MediaRowsModel(this);
  m_view = new MediaItemsView(m_model, this);
  m_view->setObjectName(QStringLiteral("mediaItemsView"));
  m_view->setAccessibleName(m_policy.listName);
  // The model holds just the rows; how a row looks is worked out on request, from state that lies
  // outside it.
  m_view->setLookProvider([this](int row) { return lookFor(row); });
  m_view->setPrefetch([this](int row) {
    // Called for its effect on the picture cache, so the result is dropped. The box must be the
    // one lookFor() uses, or the picture fetched ahead would be of another size.
    if (const MediaRowPtr r = m_model->rowAt(row)) (void)rowThumbnailWhenReady(*r, m_view->thumbnailBox());
  });
  // Takes up no room and exists only to receive the focus in _handlePlay() under
  // DeviceFocus::FreshTarget.
  m_focusTarget = new QWidget(this);
  m_focusTarget->setFocusPolicy(Qt::StrongFocus);
  m_focusTarget->setAccessibleName(QStringLiteral("List"));
  m_focusTarget->setFixedSize(0, 0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_view);
  // Comes last, as the callbacks set up there use the model and the view.
  bind();
}

MediaItems::~MediaItems() = default;

ItemMenuPanel* MediaItems::openMenu() const { return m_menu; }

void MediaItems::bind() {
  if (m_policy.source) {
    m_policy.source->observe(this, [this](const MediaRows& rows) { m_model->setRows(rows); });
  }
  // One handler for every value that affects looks but not rows. A new value read in lookFor()
  // needs a subscription here too, or the rows keep their old look until something else redraws
  // them.
  const auto redraw = [this](const auto&) { m_view->refreshLooks(); };
  const MediaPageState& s = m_policy.state;
  if (s.selectedItems) s.selectedItems->onChange(this, redraw);
  if (s.isSelectionMode) s.isSelectionMode->onChange(this, redraw);
  if (s.highlightIndex) s.highlightIndex->onChange(this, redraw);
  if (s.isShowFileName) s.isShowFileName->onChange(this, redraw);
  if (m_c.storage) {
    m_c.storage->settings.onChange(this, redraw);
    m_c.storage->watchedList.onChange(this, redraw);
    m_c.storage->watchedString.onChange(this, redraw);
  }
  if (m_c.data) {
    m_c.data->playState.onChange(this, redraw);
    connect(m_c.data, &Controller::rebuildRequested, m_view, &MediaItemsView::refreshLooks);
  }
  connect(m_view, &MediaItemsView::tapped, this, &MediaItems::_handleTap);
  connect(m_view, &MediaItemsView::longPressed, this, &MediaItems::_handleLongPress);
  connect(m_view, &MediaItemsView::menuRequested, this, &MediaItems::_buildPopupMenu);
  connect(m_view, &MediaItemsView::nearEnd, this, &MediaItems::nearEnd);
}

QColor MediaItems::accent() const { return theme::accentColour(); }

// The name of a row in player commands; without a key function in the policy it is the plain id.
QString MediaItems::keyOf(const MediaRow& row) const {
  return m_policy.itemKey ? m_policy.itemKey(row) : row.id();
}

// Gathers all that is drawn for one row. A null row gives a default look.
MediaRowLook MediaItems::lookFor(int index) const {
  MediaRowLook look;
  const MediaRowPtr row = m_model->rowAt(index);
  if (!row) return look;
  const MediaPageState& s = m_policy.state;
  look.title = row->title();
  look.extraLine = row->extraLine();
  look.lengthText = printDuration(row->lengthSeconds());
  // The info texts are taken only from rows with at least 9 fields; with 8 the look's info stays
  // unset.
  if (row->fields().size() > 8) look.info = std::array<QString, 3>{row->info(0), row->info(1), row->info(2)};
  look.pathText = getFileName(row->filePath(), s.isShowFileName && s.isShowFileName->get());
  // The badge text is set only when marking is switched on and this path is on the watched list.
  if (m_c.storage && m_c.storage->settings().isMarkAsEnabled &&
      m_c.storage->checkWatchedItem(row->filePath()))
    look.watchedBadge = m_c.storage->watchedString();
  look.thumbnail = rowThumbnailWhenReady(*row, m_view->thumbnailBox());
  // The selection is matched by row but the highlight by position, so after new rows arrive the
  // highlight stays at its index, whichever row is there.
  look.selected = s.selectedItems && s.selectedItems->get().contains(row);
  look.highlighted = s.highlightIndex && s.highlightIndex->get() == index;
  // While rows are being selected a tap toggles them, so the menu button is left out.
  look.menuButton = !(s.isSelectionMode && s.isSelectionMode->get());
  look.accent = accent();
  return look;
}

void MediaItems::_handleTap(int index) {
  const MediaRowPtr row = m_model->rowAt(index);
  if (!row) return;
  if (m_policy.tapTakesTextFocus) takeTextFocusAway();
  const MediaPageState& s = m_policy.state;
  // In selection mode a tap ends here: no highlight and no menu.
  if (s.isSelectionMode && s.isSelectionMode->get()) {
    if (s.toggleSelection) s.toggleSelection(row);
    return;
  }
  if (s.highlightIndex) s.highlightIndex->set(index);
  if (m_policy.menuDelayMs <= 0) return _buildPopupMenu(index);
  // Both the index and the row are kept. If a new search puts another row at index 5 during the
  // delay, the row no longer matches and no menu opens. With this list as its context, the timer
  // is dropped when the list is destroyed.
  QTimer::singleShot(m_policy.menuDelayMs, this, [this, index, row] {
    // The page may have moved on meanwhile: the menu opens only on a row still shown.
    if (m_model->rowAt(index) != row || !m_view->isRowShown(index)) return;
    _buildPopupMenu(index);
  });
}

void MediaItems::_handleLongPress(int index) {
  const MediaRowPtr row = m_model->rowAt(index);
  // Only the row is toggled here. The mode flag is read-only for this class, so entering or
  // leaving selection mode is up to the page's controller.
  if (row && m_policy.state.toggleSelection) m_policy.state.toggleSelection(row);
}

// Built afresh from the settings, grants and row at each call, which lets the open menu ask for it
// again. With no storage controller the optional entries fall away, and with no data controller
// nothing counts as granted.
QList<MenuEntry> MediaItems::menuEntries(const MediaRowPtr& row) const {
  const Settings* settings = m_c.storage ? &m_c.storage->settings() : nullptr;
  const auto granted = [this](const char* key) { return m_c.data && m_c.data->isGranted(key); };
  QList<MenuEntry> entries{
      iconEntry("play_now", media_glyphs::kPlayCircleFilled, "Play Now", accent().rgba()),
      iconEntry("addtonext", media_glyphs::kPlaylistAdd, "Add to Next", kLightGrey),
      iconEntry("playlist", media_glyphs::kPlaylistAdd, "Add to Playlist", kLightGrey), MenuEntry::divider()};
  // Needs both the player's grant and the local setting; _handlePlay() tests the grant once more.
  if (granted("ar") && settings && settings->isPlayOnDevice)
    entries << iconEntry("play_local", media_glyphs::kDevices, "Play on Device", kBlue);
  entries << MenuEntry::divider();
  // Both forms share the value "fav"; runAction() reads the row's state to tell which way to
  // switch.
  entries << (row->isFavorite()
                  ? iconEntry("fav", media_glyphs::kFavorite, "Remove Favorite", theme::kRed)
                  : iconEntry("fav", media_glyphs::kFavoriteBorder, "Add to Favorites", kLightGrey));
  if (settings && settings->isMarkAsEnabled) {
    const QString label =
        QStringLiteral("Mark as ") + (m_c.storage ? m_c.storage->watchedString() : QString());
    const bool watched = m_c.storage && m_c.storage->checkWatchedItem(row->filePath());
    entries << (watched ? iconEntry("mark_as", media_glyphs::kCheckCircle, label, kGreen)
                        : iconEntry("mark_as", media_glyphs::kRadioUnchecked, label, kGrey));
  }
  if (settings && settings->isShowFilePath) {
    const bool whole = m_policy.state.isShowFileName && m_policy.state.isShowFileName->get();
    entries << (whole ? iconEntry("path", media_glyphs::kVisibilityOff, "Hide Filename", kLightGrey)
                      : iconEntry("path", media_glyphs::kFolderOpen, "Show Filename", kLightGrey));
  }
  // Removal needs three things at once: a page that allows it, the local setting and the "del"
  // grant.
  if (m_policy.allowsRemoval && settings && settings->allowRemoveFileInDB && granted("del")) {
    entries << MenuEntry{"removefile", "Remove File from DB", [](QWidget* parent) {
                           return _buildProfessionalMenuItem(QColor::fromRgba(theme::kRed), parent);
                         }};
  }
  return entries;
}

QStringList MediaItems::menuValuesFor(int index) const {
  QStringList out;
  const MediaRowPtr row = m_model->rowAt(index);
  if (!row) return out;
  // Entries with an empty value stand for no action and are left out.
  for (const MenuEntry& entry : menuEntries(row))
    if (!entry.value.isEmpty()) out << entry.value;
  return out;
}

void MediaItems::_buildPopupMenu(int index) {
  const MediaRowPtr row = m_model->rowAt(index);
  if (!row) return;
  // The old menu goes first: its dismissed handler sets the highlight to -1, which would wipe out
  // the new row's highlight if it ran after it was set.
  if (m_menu) m_menu->close();
  auto* menu = new ItemMenuPanel(menuEntries(row), this);
  m_menu = menu;
  Observable<int>* highlight = m_policy.state.highlightIndex;
  if (highlight) highlight->set(index);
  connect(menu, &ItemMenuPanel::dismissed, this, [highlight] {
    // -1 matches no row index, so no row is highlighted.
    if (highlight) highlight->set(-1);
  });
  // The row is captured, not its index, so the choice acts on the row the menu was opened for even
  // if the list has changed since.
  connect(menu, &ItemMenuPanel::chosen, this, [this, highlight, row](const QString& value) {
    if (highlight) highlight->set(-1);
    runAction(value, row);
  });
  // The mark and file-name entries follow their values while the menu is open.
  const auto follow = [this, menu, row](const auto&) {
    for (const MenuEntry& entry : menuEntries(row))
      if (entry.value == QLatin1String("mark_as") || entry.value == QLatin1String("path"))
        menu->updateEntry(entry);
  };
  if (m_c.storage) {
    // The menu is the context of these subscriptions, so they end with it and not with the list.
    m_c.storage->watchedList.onChange(menu, follow);
    m_c.storage->watchedString.onChange(menu, follow);
  }
  if (m_policy.state.isShowFileName) m_policy.state.isShowFileName->onChange(menu, follow);

  // Opened 45 below the top of the menu button, its right edge at the button's.
  const QRect button = m_view->menuButtonRect(index);
  // QRect::right() is left + width - 1, hence the + 1. For a button with left 960 and width 40,
  // right() is 999, and a panel 300 wide starts at 999 - 300 + 1 = 700, so both end at column 999.
  const QPoint anchor =
      m_view->viewport()->mapToGlobal(QPoint(button.right() - ItemMenuPanel::kWidth + 1, button.top() + 45));
  menu->openAt(anchor);
}

// With no link the command is dropped without notice.
void MediaItems::send(const QString& command) {
  if (m_c.link) m_c.link->sendCommandToPlayer(command);
}

void MediaItems::runAction(const QString& value, const MediaRowPtr& row) {
  const QString key = keyOf(*row);
  if (value == QLatin1String("play_now")) {
    // Only a player that is playing or paused has something to interrupt, so only then is there a
    // question. Without a data controller the state counts as Stop and the command goes out at
    // once.
    const PlayState state = m_c.data ? m_c.data->playState() : PlayState::Stop;
    if (state == PlayState::Play || state == PlayState::Pause)
      return _confirmPlayNow(cmd::addToAndPlay(key), row->title());
    return send(cmd::addToAndPlay(key));
  }
  if (value == QLatin1String("addtonext")) return send(cmd::addToNext(key));
  if (value == QLatin1String("playlist")) return send(cmd::addToList(key));
  if (value == QLatin1String("play_local")) return _handlePlay(row);
  if (value == QLatin1String("fav")) {
    // The wanted state is worked out before the row changes. The row is switched locally first,
    // then the command carries the explicit new state: for a row that is not a favourite, true.
    const bool favorite = !row->isFavorite();
    if (m_c.data) {
      m_c.data->setRowFavorite(row, favorite);
    } else {
      row->setFavorite(favorite);
    }
    return send(cmd::toggleFavorite(key, favorite));
  }
  if (value == QLatin1String("mark_as")) {
    // Watched marks are kept in local storage, so no command is sent; the subscriptions in bind()
    // and in the open menu bring the change on screen.
    if (m_c.storage) m_c.storage->toggleWatchedList(row->filePath());
    return;
  }
  if (value == QLatin1String("path")) {
    if (m_policy.state.isShowFileName)
      m_policy.state.isShowFileName->set(!m_policy.state.isShowFileName->get());
    return;
  }
  if (value == QLatin1String("removefile") && m_policy.allowsRemoval) return _showRemoveDialog(row);
}

void MediaItems::_confirmPlayNow(const QString& command, const QString& title) {
  // The dialog goes to the overlay and is not a child of this list, so it can outlive it; the
  // answer then does nothing.
  QPointer<MediaItems> self(this);
  Overlay::instance().openDialog(new PlayNowConfirmDialog(title, accent(), [self, command] {
    if (self) self->send(command);
  }));
}

void MediaItems::_handlePlay(const MediaRowPtr& row) {
  // The focus step comes before the grant test, so it happens even when nothing is played.
  switch (m_policy.deviceFocus) {
    case DeviceFocus::TextFieldLosesIt:
      takeTextFocusAway();
      break;
    case DeviceFocus::FreshTarget:
      m_focusTarget->setFocus(Qt::OtherFocusReason);
      break;
    case DeviceFocus::Unchanged:
      break;
  }
  if (!m_c.data || !m_c.data->isGranted("ar") || !m_c.library) return;
  // Title, id and path are set before the page switch, so they are in place when the player page
  // comes up.
  m_c.library->playTitle.set(row->title());
  m_c.library->playId.set(row->id());
  m_c.library->playFilePath.set(row->filePath());
  if (m_c.tablet) m_c.tablet->setSelectedMenuIndex(PageId::LibraryItemPlayer);
}

void MediaItems::_showRemoveDialog(const MediaRowPtr& row) {
  QPointer<MediaItems> self(this);
  // The key is fixed when the dialog opens. A library key contains the open library's type, so one
  // built at the answer could name a different item if another library had been opened meanwhile.
  const QString key = keyOf(*row);
  Overlay::instance().openDialog(new RemoveFileDialog([self, key](bool deletePhysical) {
    if (!self) return;
    // The grant and the setting are read again now: either may have been withdrawn while the dialog was up.
    const bool allowed = self->m_c.data && self->m_c.data->isGranted("del") && self->m_c.storage &&
                         self->m_c.storage->settings().allowRemoveFileInDB;
    if (!allowed) {
      qCInfo(lcMediaItems) << "removal no longer allowed; nothing sent";
      return;
    }
    self->send(cmd::removeFileFromDb(key, deletePhysical));
    // The search is optional in a policy, so it is tested before the call.
    if (self->m_policy.research) self->m_policy.research();
  }));
}

}  // namespace korvane
