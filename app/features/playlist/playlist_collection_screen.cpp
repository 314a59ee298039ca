/*
 * Builds the list of saved collections as cards, and holds the scroll column, the clearing routine
 * and the empty state that the collection detail page uses too. A change of the data controller's
 * playlistCollection rebuilds all the cards and switches between list and empty state. A tap
 * stores the chosen name in the detail controller and then selects the items page, which reads the
 * name from there.
 */
#include "features/playlist/playlist_collection_screen.h"

#include "core/helpers/icons.h"
#include "core/routes/page_ids.h"
#include "data/server_data_controller.h"
#include "features/playlist/collection_card.h"
#include "features/playlist/page_tools.h"
#include "features/playlist/playlis_collection_detail_controller.h"
#include "features/playlist/playlist_glyphs.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace korvane {

QWidget* collectionEmptyState(char16_t glyph, const QString& message, const QString& name, QWidget* parent) {
  auto* empty = new QWidget(parent);
  empty->setObjectName(name);
  auto* column = new QVBoxLayout(empty);
  // One part of the free height goes above and two below, so the message sits higher than the
  // middle: of 300 spare pixels, 100 are above it and 200 below.
  column->addStretch(1);
  column->addWidget(new IconGlyph(glyph, QColor(255, 255, 255, 60), 96, empty), 0, Qt::AlignHCenter);
  auto* text = new QLabel(message, empty);
  text->setStyleSheet(QStringLiteral(
      "color: rgba(255,255,255,120); font-size: 18px; font-weight: 700; letter-spacing: 1px; background: "
      "transparent;"));
  column->addWidget(text, 0, Qt::AlignHCenter);
  column->addStretch(2);
  return empty;
}

// The list argument must point to a valid pointer, as it is written without a check. The layout
// belongs to the content widget, so callers may add to it but must not delete it.
QScrollArea* collectionScrollList(const QString& name, QWidget* parent, QVBoxLayout** list) {
  auto* scroll = new QScrollArea(parent);
  scroll->setObjectName(name);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setStyleSheet(theme::css::scrollArea({Qt::Vertical, 4, {}, 2, 0}));
  auto* content = new QWidget;
  *list = new QVBoxLayout(content);
  (*list)->setContentsMargins(20, 10, 20, 20);
  (*list)->setSpacing(12);
  // The scroll area takes over the content widget here, after its layout has been set, as
  // QScrollArea requires.
  scroll->setWidget(content);
  return scroll;
}

void clearCollectionList(QVBoxLayout* list) {
  while (QLayoutItem* item = list->takeAt(0)) {
    // A layout item does not own its widget, so both are deleted. For the closing stretch widget()
    // is null and the first delete does nothing. Deletion is immediate, so cards() finds no old
    // card after a rebuild, and code running inside a card's own click must not clear the list.
    delete item->widget();
    delete item;
  }
}

PlaylistCollectionScreen::PlaylistCollectionScreen(ServerDataController* data,
                                                   PlaylisCollectionDetailController* detail,
                                                   TabletMainController* tablet, QWidget* parent)
    : QWidget(parent), m_data(data), m_detail(detail), m_tablet(tablet), m_accent(theme::accentColour()) {
  setObjectName(QStringLiteral("playlistCollectionScreen"));
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->addWidget(_buildTitleBar());
  m_empty = collectionEmptyState(playlist_glyphs::kFolder, QStringLiteral("NO COLLECTIONS FOUND"),
                                 QStringLiteral("collectionsEmpty"), this);
  root->addWidget(m_empty, 1);
  m_scroll = collectionScrollList(QStringLiteral("collectionsList"), this, &m_list);
  root->addWidget(m_scroll, 1);
  // Without a data controller there is nothing to observe, so the page is built once directly and
  // shows its empty state.
  if (m_data)
    m_data->playlistCollection.observe(this, [this](const PlaylistCollection&) { _buildCards(); });
  else
    _buildCards();
}

QWidget* PlaylistCollectionScreen::_buildTitleBar() {
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("collectionsTitleBar"));
  bar->setFixedHeight(64);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(12, 8, 12, 8);
  row->addWidget(homeToolButton(m_tablet, m_accent, bar));
  row->addWidget(pageTitleLabel(QStringLiteral("PLAYLIST COLLECTION"), m_accent, bar), 1);
  addRemoteAndQueueButtons(row, m_tablet, m_accent, bar);
  row->addWidget(barDivider(Qt::Vertical, bar), 0, Qt::AlignCenter);
  return bar;
}

void PlaylistCollectionScreen::_buildCards() {
  clearCollectionList(m_list);
  const PlaylistCollection collections = m_data ? m_data->playlistCollection() : PlaylistCollection{};
  for (qsizetype i = 0; i < collections.collections.size(); ++i) {
    const QString name = collections.name(i);
    auto* card =
        new CollectionCard(name, QStringLiteral("Playlist • Collection"),
                           CollectionCard::Leading::PlaylistIcon, playlist_glyphs::kArrowForward, m_accent);
    // The name is captured by value, so a tap opens the collection that the card displays and does
    // not depend on its position in a later list.
    connect(card, &QAbstractButton::clicked, this, [this, name] { _openCollection(name); });
    m_list->addWidget(card);
  }
  // The stretch takes the spare height, so a few cards stay at the top instead of spreading out.
  m_list->addStretch(1);
  const bool empty = collections.collections.isEmpty();
  m_empty->setVisible(empty);
  m_scroll->setVisible(!empty);
}

void PlaylistCollectionScreen::_openCollection(const QString& name) {
  // The name is set before the page changes, because the items page uses it for its title, its
  // request and its test of whose items are held.
  if (m_detail) m_detail->collectionName.set(name);
  if (m_tablet) m_tablet->setSelectedMenuIndex(PageId::CollectionItems);
}

QList<CollectionCard*> PlaylistCollectionScreen::cards() const { return findChildren<CollectionCard*>(); }

bool PlaylistCollectionScreen::isShowingEmptyState() const { return !m_empty->isHidden(); }

}  // namespace korvane
