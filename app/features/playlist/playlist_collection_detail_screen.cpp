/*
 * Shows the rows of one collection as cards and turns taps into player commands. The page reads
 * the collection's name from the detail controller, requests its items shortly after it first
 * appears, and refreshes the cards when the held collection or the data controller's item list
 * changes. The cards may show the last items received even if they belong to another collection,
 * but the two bulk actions work only from itemsOf(name()), which has no value until the held items
 * are known to be this collection's. Commands leave through send(), which does nothing once the
 * link is gone.
 */
#include "features/playlist/playlist_collection_detail_screen.h"

#include "core/commands/library_commands.h"
#include "core/commands/player_commands.h"
#include "core/commands/playlist_commands.h"
#include "core/helpers/haptics.h"
#include "core/helpers/overlay.h"
#include "core/routes/page_ids.h"
#include "data/server_data_controller.h"
#include "features/library/library_dialogs.h"
#include "features/playlist/collection_card.h"
#include "features/playlist/page_tools.h"
#include "features/playlist/playlis_collection_detail_controller.h"
#include "features/playlist/playlist_collection_screen.h"
#include "features/playlist/playlist_glyphs.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/glass_tool_bar.h"
#include "shared/widgets/item_menu_panel.h"
#include "shared/widgets/menu_icon_row.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>

namespace korvane {

namespace {

// Rows are JSON arrays read by position: this page takes the title from 0 and the path from 1. A
// row that is no array, is too short or holds null there gives an empty string, so index 1 of a
// one-element row is empty instead of a read past the end.
QString textAt(const Json& row, size_t i) {
  return row.is_array() && row.size() > i && !row[i].is_null() ? textForm(row[i]) : QString();
}

// The layout moves the button into the new box, so the box owns it from then on, whatever parent
// it was built with.
QWidget* captioned(QWidget* button, const QString& caption, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  column->addWidget(button, 0, Qt::AlignHCenter);
  auto* label = new QLabel(caption, box);
  label->setAlignment(Qt::AlignCenter);
  label->setStyleSheet(
      QStringLiteral("color: rgba(255,255,255,170); font-size: 10px; background: transparent;"));
  column->addWidget(label);
  return box;
}

}  // namespace

PlaylistCollectionDetailScreen::PlaylistCollectionDetailScreen(WebsocketController* link,
                                                               PlaylisCollectionDetailController* detail,
                                                               ServerDataController* data,
                                                               TabletMainController* tablet, QWidget* parent)
    : QWidget(parent),
      m_link(link),
      m_detail(detail),
      m_data(data),
      m_tablet(tablet),
      m_accent(theme::accentColour()) {
  setObjectName(QStringLiteral("playlistCollectionDetailScreen"));
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->addWidget(_buildTitleBar());
  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 15, 0);
  auto* column = new QVBoxLayout;
  m_empty = collectionEmptyState(playlist_glyphs::kLibraryMusic, QStringLiteral("No Items Found"),
                                 QStringLiteral("itemsEmpty"), this);
  column->addWidget(m_empty, 1);
  m_scroll = collectionScrollList(QStringLiteral("collectionItemsList"), this, &m_list);
  column->addWidget(m_scroll, 1);
  body->addLayout(column, 1);
  body->addWidget(_buildSideBar(), 0, Qt::AlignVCenter);
  root->addLayout(body, 1);

  // The observers are attached after the title, the list and both buttons exist, because their
  // callbacks use those pointers without null checks.
  if (m_detail) {
    m_detail->collectionName.observe(this, [this](const QString& text) { m_title->setText(text); });
    // A new holder can change both the button state and the list that _buildItems picks, even
    // while the data controller's items stay the same.
    m_detail->heldCollection.onChange(this, [this](const std::optional<QString>&) {
      showBulkState();
      _buildItems();
    });
  }
  if (m_data) m_data->collectionItems.observe(this, [this](const QList<Json>&) { _buildItems(); });
  showBulkState();
}

QString PlaylistCollectionDetailScreen::name() const {
  return m_detail ? m_detail->collectionName() : QString();
}

void PlaylistCollectionDetailScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (m_requested) return;
  // Set before the timer is queued, so a second show event cannot queue a second request.
  m_requested = true;
  // Once the first frame is drawn: the request goes once per showing of the page.
  QTimer::singleShot(0, this, [this] {
    // The name is read when the timer fires, not when the page is shown. With this as the timer's
    // context, the call is dropped if the page is destroyed first.
    if (m_detail) m_detail->requestItems(m_link, name());
  });
}

QWidget* PlaylistCollectionDetailScreen::_buildTitleBar() {
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("collectionTitleBar"));
  bar->setFixedHeight(64);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(12, 8, 12, 8);
  QPointer<TabletMainController> tablet(m_tablet);
  auto* back = new ToolIconButton(
      playlist_glyphs::kArrowBack, Qt::white, QStringLiteral("Back to the collections"),
      [tablet] {
        if (tablet) tablet->setSelectedMenuIndex(PageId::Collections);
      },
      bar);
  back->setObjectName(QStringLiteral("backButton"));
  row->addWidget(back);
  // The cast is not checked at run time: pageTitleLabel must go on returning a QLabel, since the
  // name observer calls setText on it.
  m_title = static_cast<QLabel*>(pageTitleLabel(QString(), Qt::white, bar));
  m_title->setObjectName(QStringLiteral("collectionTitle"));
  row->addWidget(m_title, 1);
  addRemoteAndQueueButtons(row, m_tablet, m_accent, bar);
  row->addWidget(barDivider(Qt::Vertical, bar), 0, Qt::AlignCenter);
  return bar;
}

QWidget* PlaylistCollectionDetailScreen::_buildSideBar() {
  // The bulk buttons stand on the untinted glass of the floating tool bars.
  auto* bar = new GlassToolBar(this);
  bar->setObjectName(QStringLiteral("collectionBulkBar"));
  bar->setFixedWidth(75);
  auto* column = new QVBoxLayout(bar);
  column->setContentsMargins(8, 16, 8, 16);
  column->setSpacing(10);
  m_addAll = new ToolIconButton(
      playlist_glyphs::kPlaylistAdd, m_accent, QStringLiteral("Add All"), [this] { _addAll(); }, bar);
  m_addAll->setObjectName(QStringLiteral("addAllButton"));
  column->addWidget(captioned(m_addAll, QStringLiteral("Add All"), bar));
  column->addWidget(barDivider(Qt::Horizontal, bar), 0, Qt::AlignHCenter);
  m_switch = new ToolIconButton(
      playlist_glyphs::kSwap, m_accent, QStringLiteral("Switch"), [this] { _showSwitchConfirmation(); }, bar);
  m_switch->setObjectName(QStringLiteral("switchButton"));
  column->addWidget(captioned(m_switch, QStringLiteral("Switch"), bar));
  return bar;
}

void PlaylistCollectionDetailScreen::_buildItems() {
  // The items held for this collection once known; until then the last items the player sent.
  const std::optional<QList<Json>> own = m_detail ? m_detail->itemsOf(name()) : std::nullopt;
  // An own list that is empty still counts as an answer and leads to the empty state, not to the
  // fallback. While itemsOf has no value and the data controller holds 12 items, 12 cards are
  // shown with the bulk buttons disabled.
  QList<Json> items = own ? *own : m_data ? m_data->collectionItems() : QList<Json>{};
  // Equal rows are not built again, which leaves an open menu and its cards alone. The count test
  // lets the first build through: m_shown starts empty, so an empty first list would match it and
  // the empty state would not be set. Each build ends with a stretch, so count() is at least 1
  // afterwards.
  if (items == m_shown && m_list->count() > 0) return;
  // The open menu belongs to a row of the old list, so it closes before the cards go.
  if (m_menu) m_menu->close();
  clearCollectionList(m_list);
  m_shown = std::move(items);
  for (int i = 0; i < m_shown.size(); ++i) {
    auto* card = new CollectionCard(textAt(m_shown[i], 0), QStringLiteral("Playlist • Collection • Item"),
                                    CollectionCard::Leading::Logo, playlist_glyphs::kMoreVert, m_accent);
    card->setAccessibleDescription(QStringLiteral("Opens the item menu"));
    // The index stays right for the life of the card, because the cards and m_shown are replaced
    // together.
    connect(card, &QAbstractButton::clicked, this, [this, i] { _showItemMenu(i); });
    m_list->addWidget(card);
  }
  m_list->addStretch(1);
  m_empty->setVisible(m_shown.isEmpty());
  m_scroll->setVisible(!m_shown.isEmpty());
}

void PlaylistCollectionDetailScreen::showBulkState() {
  // The bulk buttons wait until the held items are known to be this collection's.
  const bool known = m_detail && m_detail->itemsOf(name()).has_value();
  m_addAll->setEnabled(known);
  m_switch->setEnabled(known);
}

void PlaylistCollectionDetailScreen::_showItemMenu(int i) {
  if (i < 0 || i >= m_shown.size()) return;
  // The card is found by position, which relies on the cards being children in the order they were
  // added. The range check below covers the case where cards and rows differ in number.
  const QList<CollectionCard*> all = cards();
  if (i >= all.size()) return;
  if (m_menu) m_menu->close();
  // Title and path are copied here and captured by the menu's handler, so a rebuild of the list
  // cannot change what a choice sends.
  const QString title = textAt(m_shown[i], 0);
  const QString path = textAt(m_shown[i], 1);
  const auto entry = [this](const char* value, char16_t icon, const QString& label) {
    return MenuEntry{QLatin1String(value), label, [icon, label, this](QWidget* parent) {
                       return buildMenuIconRow(icon, label, m_accent, parent);
                     }};
  };
  auto* menu =
      new ItemMenuPanel({entry("playnow", playlist_glyphs::kPlayCircle, QStringLiteral("Play Now")),
                         entry("addtolist", playlist_glyphs::kPlaylistAdd, QStringLiteral("Add to Playlist")),
                         entry("addtonext", playlist_glyphs::kQueuePlayNext, QStringLiteral("Add to Next"))},
                        this);
  m_menu = menu;
  connect(menu, &ItemMenuPanel::chosen, this, [this, title, path](const QString& value) {
    if (value == QLatin1String("playnow"))
      send(cmd::pcPlayNow(path, title));
    else if (value == QLatin1String("addtolist"))
      send(cmd::getUrlTitle(QStringLiteral("pcaddtolist"), path, title));
    else if (value == QLatin1String("addtonext"))
      send(cmd::getUrlTitle(QStringLiteral("pcaddtonext"), path, title));
  });
  CollectionCard* card = all[i];
  // The point lies one menu width plus 10 pixels left of the card's right edge and 10 pixels above
  // its bottom edge, so the menu lines up with the dots instead of the title.
  menu->openAt(card->mapToGlobal(QPoint(card->width() - ItemMenuPanel::kWidth - 10, card->height() - 10)));
}

void PlaylistCollectionDetailScreen::_addAll() {
  // Asked again here and not left to the disabled button, because this method is public and can be
  // called without a click.
  const std::optional<QList<Json>> items = m_detail ? m_detail->itemsOf(name()) : std::nullopt;
  if (!items) return;
  Haptics::instance().lightImpact();
  send(cmd::collectionsAddToList(*items, cmd::CollectionMode::Append));
}

void PlaylistCollectionDetailScreen::_showSwitchConfirmation() {
  if (!m_detail || !m_detail->itemsOf(name())) return;
  QPointer<PlaylistCollectionDetailScreen> self(this);
  // The name is fixed when the question is asked, so a confirmation given after another collection
  // was chosen does nothing.
  const QString wanted = name();
  Overlay::instance().openDialog(new QuestionDialog(
      {QStringLiteral("Confirm Switch"),
       QStringLiteral("This will clear your current playlist and play these items instead. Do you want to "
                      "continue?"),
       QStringLiteral("Cancel"), QStringLiteral("Confirm")},
      m_accent, true, [self, wanted] {
        // Checked again: an answer for another collection may have come while the dialog was open.
        if (!self || !self->m_detail || self->name() != wanted) return;
        // The items are fetched at confirmation and not captured with the question, so a newer
        // answer for the same collection is the one that replaces the queue.
        const std::optional<QList<Json>> items = self->m_detail->itemsOf(wanted);
        if (!items) return;
        Haptics::instance().heavyImpact();
        self->send(cmd::collectionsAddToList(*items, cmd::CollectionMode::Replace));
      }));
}

void PlaylistCollectionDetailScreen::send(const QString& command) {
  if (m_link) m_link->sendCommandToPlayer(command);
}

QList<CollectionCard*> PlaylistCollectionDetailScreen::cards() const {
  return findChildren<CollectionCard*>();
}

// isHidden() reports the page's own choice between list and empty state. isVisible() would also be
// false whenever the whole page is off screen.
bool PlaylistCollectionDetailScreen::isShowingEmptyState() const { return !m_empty->isHidden(); }

}  // namespace korvane
namespace korvane {
ItemMenuPanel* PlaylistCollectionDetailScreen::openMenu() const { return m_menu; }
}  // namespace korvane
