#include "features/tvshow/tevlora_favorite_screen.h"

#include "features/tvshow/favorite_channel_card.h"

#include "core/helpers/overlay.h"
#include "core/routes/page_ids.h"
#include "data/my_storage_controller.h"
#include "features/tvshow/channel_rows.h"
#include "features/tvshow/tevlora_controller.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/accent_text_button.h"
#include "shared/widgets/backdrop_blur.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr int kMaxCell = 200;
constexpr int kGap = 12;
constexpr char16_t kDeleteSweep = 0xe16c;

// The app bar's ground: dark and translucent over a blur of what lies behind it.
class BlurredBar final : public QWidget {
 public:
  explicit BlurredBar(QWidget* parent) : QWidget(parent), m_blur(new BackdropBlur(this, 12)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    m_blur->paint(painter, rect());
    painter.fillRect(rect(), theme::black(140));
    painter.fillRect(QRect(0, height() - 1, width(), 1), theme::whiteF(0.08));
  }

 private:
  BackdropBlur* m_blur;
};

}  // namespace

// ---- page ------------------------------------------------------------------------------------------------

TevloraFavoriteScreen::TevloraFavoriteScreen(TevloraController* tevlora,
                                             const ChannelMenuControllers& controllers, QWidget* parent)
    : QWidget(parent), m_tevlora(tevlora), m_c(controllers), m_accent(theme::accentColour()) {
  setObjectName("TevloraFavoriteScreen");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(_buildModernAppBar());
  m_bodyLayout = new QVBoxLayout;
  m_bodyLayout->setContentsMargins(0, 0, 0, 0);
  column->addLayout(m_bodyLayout, 1);
  if (m_c.storage) {
    m_c.storage->favChannels.observe(this, [this](const QStringList&) { _buildFavoriteGrid(); });
    m_c.storage->watchedList.onChange(this, [this](const QStringList&) { _updateWatched(); });
    m_c.storage->watchedString.onChange(this, [this](const QString&) { _updateWatched(); });
  } else {
    _buildFavoriteGrid();
  }
}

int TevloraFavoriteScreen::columnCountFor(int width) {
  // As many cells as fit when each may be at most kMaxCell wide.
  return std::max(1, (std::max(0, width) + kGap + kMaxCell - 1) / (kMaxCell + kGap));
}

QWidget* TevloraFavoriteScreen::_buildModernAppBar() {
  auto* bar = new BlurredBar(this);
  bar->setObjectName("favoritesAppBar");
  bar->setFixedHeight(56);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(10, 0, 12, 0);
  row->setSpacing(10);
  auto* back = new ToolIconButton(
      media_glyphs::kArrowBack, m_accent, QStringLiteral("Back"),
      [this] {
        if (m_c.tablet) m_c.tablet->selectedMenuIndex.set(toIndex(PageId::TvShow));
      },
      bar);
  m_back = back;
  row->addWidget(back);
  auto* title = plainTextLabel(QStringLiteral("FAVORITES"), bar);
  QFont f = title->font();
  f.setPixelSize(theme::kTypeAppbarTitle);
  f.setBold(true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  title->setFont(f);
  title->setStyleSheet(theme::css::label(Qt::white));
  row->addWidget(title, 1);
  m_clearAll = new AccentTextButton(
      kDeleteSweep, QStringLiteral("Clear All"), theme::colour(theme::kRedAccent),
      [this] { _showClearConfirmation(); }, bar);
  row->addWidget(m_clearAll);
  return bar;
}

void TevloraFavoriteScreen::_syncFavoriteData() {
  QList<QStringList> rows;
  const QStringList entries = m_c.storage ? m_c.storage->favChannels() : QStringList();
  for (const QString& entry : entries)
    if (auto row = channel_rows::rowOfFavorite(entry)) rows.append(*row);
  if (m_tevlora) m_tevlora->favoriteChannels.set(rows);
}

void TevloraFavoriteScreen::_buildFavoriteGrid() {
  _syncFavoriteData();
  const QList<QStringList> rows = m_tevlora ? m_tevlora->favoriteChannels() : QList<QStringList>();
  m_clearAll->setVisible(m_c.storage && !m_c.storage->favChannels().isEmpty());
  m_cards.clear();
  if (m_body) {
    m_bodyLayout->removeWidget(m_body);
    m_body->deleteLater();
  }
  m_scroll = nullptr;
  m_grid = nullptr;
  m_columns = 0;
  if (rows.isEmpty()) {
    m_body = new QWidget(this);
    m_body->setObjectName("favoritesEmpty");
    auto* column = new QVBoxLayout(m_body);
    column->setAlignment(Qt::AlignCenter);
    column->setSpacing(10);
    column->addWidget(new IconGlyph(media_glyphs::kFavoriteBorder, theme::whiteF(0.3), 72, m_body), 0,
                      Qt::AlignHCenter);
    auto* title = plainTextLabel(QStringLiteral("No Favorite Channels"), m_body);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: white; font-size: 18px; font-weight: bold;"));
    column->addWidget(title);
    auto* line = plainTextLabel(QStringLiteral("Your heart-marked items will appear here."), m_body);
    line->setAlignment(Qt::AlignCenter);
    line->setStyleSheet(QStringLiteral("color: rgba(255,255,255,0.6); font-size: 13px;"));
    column->addWidget(line);
  } else {
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(theme::css::scrollArea({}));
    auto* host = new QWidget;
    m_grid = new QGridLayout(host);
    m_grid->setContentsMargins(16, 10, 16, 100);
    m_grid->setSpacing(kGap);
    m_grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    for (const QStringList& row : rows) m_cards << _buildFavoriteCard(row, host);
    m_scroll->setWidget(host);
    m_body = m_scroll;
  }
  m_bodyLayout->addWidget(m_body);
  _updateWatched();
  _layoutGrid();
  QTimer::singleShot(0, this, [this] { _layoutGrid(); });
}

FavoriteChannelCard* TevloraFavoriteScreen::_buildFavoriteCard(const QStringList& row, QWidget* parent) {
  auto* card = new FavoriteChannelCard(row, m_accent, parent);
  connect(card, &FavoriteChannelCard::removeRequested, this, [this, row] { _remove(row); });
  connect(card, &FavoriteChannelCard::menuRequested, this,
          [this, row](QPoint at) { ChannelPopupMenu::show(this, m_c, row, at); });
  return card;
}

void TevloraFavoriteScreen::_layoutGrid() {
  if (!m_grid || !m_scroll) return;
  const int inner = std::max(0, width() - 32 - 8);  // less the side spaces and the scroll bar
  const int columns = columnCountFor(inner);
  const int cell = std::max(40, (inner - kGap * (columns - 1)) / columns);
  if (columns != m_columns)
    for (auto* card : std::as_const(m_cards)) m_grid->removeWidget(card);
  for (int i = 0; i < m_cards.size(); ++i) {
    m_cards[i]->setFixedSize(cell, cell);
    if (columns != m_columns) m_grid->addWidget(m_cards[i], i / columns, i % columns);
  }
  m_columns = columns;
}

void TevloraFavoriteScreen::_updateWatched() {
  if (!m_c.storage) return;
  for (auto* card : std::as_const(m_cards))
    card->setWatched(m_c.storage->checkWatchedItem(card->row().value(channel_rows::kUrl)),
                     m_c.storage->watchedString());
}

void TevloraFavoriteScreen::_remove(const QStringList& row) {
  if (!m_c.storage) return;
  // Only the first equal entry goes: a channel stored twice keeps its other entry.
  m_c.storage->favChannels.edit().removeOne(channel_rows::favoriteEntryOf(row));
  m_c.storage->favChannels.refresh();
  m_c.storage->saveFavChList(m_c.storage->favChannels());
}

void TevloraFavoriteScreen::_showClearConfirmation() {
  auto* dialog = new QDialog(this, Qt::FramelessWindowHint);
  dialog->setObjectName("clearFavoritesDialog");
  dialog->setAccessibleName(QStringLiteral("Clear Favorites"));
  dialog->setAttribute(Qt::WA_StyledBackground);
  dialog->setStyleSheet(theme::css::frame(QStringLiteral("#clearFavoritesDialog"), theme::black(222),
                                          theme::whiteF(0.12), theme::kRadiusDialog) +
                        theme::css::labels(Qt::white));
  auto* column = new QVBoxLayout(dialog);
  column->setContentsMargins(24, 20, 20, 16);
  column->setSpacing(12);
  auto* title = new QLabel(QStringLiteral("Clear Favorites"), dialog);
  QFont f = title->font();
  f.setPixelSize(theme::kTypeDialogTitle);
  f.setBold(true);
  title->setFont(f);
  column->addWidget(title);
  auto* message =
      new QLabel(QStringLiteral("Are you sure you want to remove all items from favorites?"), dialog);
  message->setWordWrap(true);
  column->addWidget(message);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
  cancel->setAccessibleName(QStringLiteral("Cancel"));
  cancel->setStyleSheet(
      QStringLiteral("QPushButton { color: white; background: transparent; border: none; "
                     "padding: 8px 16px; } QPushButton:focus { border: 1px solid white; "
                     "border-radius: 8px; }"));
  auto* confirm = new QPushButton(QStringLiteral("Clear All"), dialog);
  confirm->setAccessibleName(QStringLiteral("Clear All"));
  confirm->setStyleSheet(theme::css::filledButton(m_accent, Qt::black, 8, QStringLiteral("2px solid white")));
  buttons->addWidget(cancel);
  buttons->addWidget(confirm);
  column->addLayout(buttons);
  connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  QPointer<MyStorageController> storage = m_c.storage;
  connect(confirm, &QPushButton::clicked, dialog, [dialog, storage] {
    if (storage) {
      storage->favChannels.edit().clear();
      storage->favChannels.refresh();
      storage->saveFavChList({});
    }
    dialog->accept();
  });
  dialog->setFixedWidth(360);
  const QWidget* window = this->window();
  dialog->move(window->mapToGlobal(QPoint((window->width() - 360) / 2, window->height() / 3)));
  Overlay::instance().openDialog(dialog);
  cancel->setFocus();
}

void TevloraFavoriteScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  QTimer::singleShot(0, this, [this] { _layoutGrid(); });
}

}  // namespace korvane
