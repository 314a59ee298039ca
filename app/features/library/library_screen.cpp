/*
 * Shows the video or the audio libraries and swaps the whole list view whenever the choice or the
 * rows on show change. The choice lives in the tablet controller's isVideoLibrary: the two list
 * buttons only write it, and the observer set up in build() fills the right button and calls
 * showList(). There is one set of action buttons, which placeActions() moves between the top bar
 * and the floating bar as the width class changes. Controllers may be null; the page then falls
 * back to the video list or to an empty one.
 */
#include "features/library/library_screen.h"

#include "core/helpers/responsive.h"
#include "core/routes/page_ids.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/library/library_item_card.h"
#include "features/remote/remote_control_dialog.h"
#include "shared/theme/theme.h"
#include "shared/widgets/fade_stack.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korvane {

namespace {

// The rounded glass bar the actions float in on phones.
class FloatingBar final : public QWidget {
 public:
  explicit FloatingBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("libraryFloatingBar"));
    // placeActions() adds the actions through host->layout(), so this bar and m_barActions each
    // need a layout from the start.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(QColor(20, 26, 34, 215));
    // A pen 1 wide is centred on its path; the inset of half a pixel keeps the outline whole
    // inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 24, 24);
  }
};

}  // namespace

LibraryScreen::LibraryScreen(ServerDataController* data, MyStorageController* storage,
                             TabletMainController* tablet, OpenLibrary openLibrary,
                             std::function<void()> showQueue, QWidget* parent)
    : QWidget(parent),
      m_data(data),
      m_storage(storage),
      m_tablet(tablet),
      m_open(std::move(openLibrary)),
      m_showQueue(std::move(showQueue)) {
  setObjectName(QStringLiteral("libraryScreen"));
  // Must be set before build(), which hands the accent to the buttons and, through showList(), to
  // the cards.
  m_accent = theme::accentColour();
  build();
}

// The order matters: the observer below uses m_video, m_audio and m_lists, and placeActions()
// needs both bars and the actions, so all of them are created first.
void LibraryScreen::build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(_buildTopBar());
  m_lists = new FadeStack(400, this);
  layout->addWidget(m_lists, 1);
  m_floatingBar = new FloatingBar(this);
  m_floatingBar->hide();
  _buildActions();
  if (m_tablet) {
    m_tablet->isVideoLibrary.observe(this, [this](bool video) {
      m_video->setFilled(video);
      m_audio->setFilled(!video);
      showList();
    });
  }
  if (m_data) {
    // A list is rebuilt only while it is the one on show. A change to the other one needs no work,
    // as showList() reads the rows afresh on a switch. Without a tablet controller the page counts
    // as video, so this test passes and the audio one below fails.
    m_data->videoLibraries.onChange(this, [this](const auto&) {
      if (!m_tablet || m_tablet->isVideoLibrary()) showList();
    });
    m_data->audioLibraries.onChange(this, [this](const auto&) {
      if (m_tablet && !m_tablet->isVideoLibrary()) showList();
    });
  }
  // Without a tablet controller no observer was registered above, so the first list is built here.
  if (!m_tablet) showList();
  placeActions();
}

QWidget* LibraryScreen::_buildTopBar() {
  auto* bar = new QWidget(this);
  bar->setFixedHeight(60);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(12, 8, 12, 8);
  // The button callbacks hold a QPointer, so a press after the controller is gone does nothing.
  QPointer<TabletMainController> tablet(m_tablet);
  row->addWidget(new ToolIconButton(
      media_glyphs::kArrowBack, Qt::white, QStringLiteral("Back"),
      [tablet] {
        if (tablet) tablet->setSelectedMenuIndex(PageId::Home);
      },
      bar));
  auto* title = new QLabel(QStringLiteral("Media Library"), bar);
  title->setObjectName(QStringLiteral("libraryTitle"));
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet(
      QStringLiteral("color: white; font-size: 20px; font-weight: 700; background: transparent;"));
  row->addWidget(title, 1);
  // An empty place in the bar that placeActions() fills on wide screens.
  m_barActions = new QWidget(bar);
  auto* place = new QHBoxLayout(m_barActions);
  place->setContentsMargins(0, 0, 0, 0);
  row->addWidget(m_barActions);
  // Stands in for the actions on the right of the title while they float on phones; placeActions()
  // shows it only then.
  m_mobileGap = new QWidget(bar);
  m_mobileGap->setFixedWidth(48);
  row->addWidget(m_mobileGap);
  return bar;
}

void LibraryScreen::_buildActions() {
  // The actions start as a direct child of the screen, outside any layout. Neither host is their
  // parent yet, so the first placeActions() is sure to move them.
  m_actions = new QWidget(this);
  auto* row = new QHBoxLayout(m_actions);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  QPointer<TabletMainController> tablet(m_tablet);
  m_video = new ToolIconButton(
      media_glyphs::kMovie, m_accent, QStringLiteral("Video libraries"),
      [tablet] {
        if (tablet) tablet->isVideoLibrary.set(true);
      },
      m_actions);
  m_audio = new ToolIconButton(
      media_glyphs::kLibraryMusic, m_accent, QStringLiteral("Audio libraries"),
      [tablet] {
        if (tablet) tablet->isVideoLibrary.set(false);
      },
      m_actions);
  auto* queue = new ToolIconButton(
      media_glyphs::kQueuePlayNext, m_accent, QStringLiteral("Queue"),
      [this] {
        if (m_showQueue) m_showQueue();
      },
      m_actions);
  queue->setObjectName(QStringLiteral("queueButton"));
  m_actionsDivider = barDivider(Qt::Vertical, m_actions);
  auto* remote = new ToolIconButton(
      media_glyphs::kSettingsRemote, m_accent, QStringLiteral("Remote control"),
      [] { RemoteControlDialog::showPanel(); }, m_actions);
  m_video->setObjectName(QStringLiteral("videoButton"));
  m_audio->setObjectName(QStringLiteral("audioButton"));
  remote->setObjectName(QStringLiteral("remoteButton"));
  row->addWidget(m_video);
  row->addWidget(m_audio);
  row->addWidget(queue);
  row->addWidget(m_actionsDivider);
  row->addWidget(remote);
}

// Searches all descendants, so a button is found in whichever bar it sits; an unknown name gives
// null.
ToolIconButton* LibraryScreen::button(const QString& name) const { return findChild<ToolIconButton*>(name); }

// Runs at the end of build() and after every resize. The buttons are moved, not rebuilt, so their
// filled state survives a change of width class.
void LibraryScreen::placeActions() {
  m_mobile = Responsive::classOf(this) == WidthClass::Mobile;
  QWidget* host = m_mobile ? m_floatingBar : m_barActions;
  // Resizes within the same width class skip the move.
  if (m_actions->parentWidget() != host) {
    m_actions->setParent(host);
    host->layout()->addWidget(m_actions);
    // QWidget::setParent() hides the widget it moves, so it has to be shown again.
    m_actions->show();
  }
  m_actionsDivider->setVisible(!m_mobile);
  m_mobileGap->setVisible(m_mobile);
  m_floatingBar->setVisible(m_mobile);
  if (m_mobile) {
    // The size must be settled before the move, and after the divider's visibility, which changes
    // the width. On a 400 x 800 screen a bar of 200 x 52 lands at x = 400 - 200 - 20 = 180, y =
    // 800 - 52 - 80 = 668.
    m_floatingBar->adjustSize();
    m_floatingBar->move(width() - m_floatingBar->width() - 20, height() - m_floatingBar->height() - 80);
    // The bar overlaps the list, so it is put on top of it.
    m_floatingBar->raise();
  }
}

void LibraryScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeActions();
}

// Builds a new view from the current rows on each call; nothing is updated in place, so the scroll
// position starts anew. With no data controller the rows are empty and the empty state appears.
void LibraryScreen::showList() {
  const bool video = !m_tablet || m_tablet->isVideoLibrary();
  const QList<LibraryRow> rows =
      m_data ? (video ? m_data->videoLibraries() : m_data->audioLibraries()) : QList<LibraryRow>{};
  QWidget* previous = m_shown;
  m_shown = _buildListView(rows, video);
  m_lists->showView(m_shown);
  if (previous) {
    m_lists->removeWidget(previous);
    // Deletion waits for the event loop, so a handler of the old view that is still running can
    // finish first.
    previous->deleteLater();
  }
}

// Returns a view without a parent, which showList() then hands to m_lists: the empty state for no
// rows, else a scroll area with one card per row.
QWidget* LibraryScreen::_buildListView(const QList<LibraryRow>& rows, bool video) {
  if (rows.isEmpty()) {
    auto* empty = new QWidget;
    empty->setObjectName(QStringLiteral("libraryEmpty"));
    auto* column = new QVBoxLayout(empty);
    // With a stretch of 1 above and 2 below, a third of the spare height lies above the icon: of
    // 600 spare, 200 above and 400 below.
    column->addStretch(1);
    auto* icon = new IconGlyph(video ? media_glyphs::kTheaters : media_glyphs::kMusicNote,
                               QColor(255, 255, 255, 70), 72, empty);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* text = new QLabel(
        video ? QStringLiteral("No Video Library Found") : QStringLiteral("No Audio Library Found"), empty);
    text->setObjectName(QStringLiteral("libraryEmptyText"));
    text->setStyleSheet(
        QStringLiteral("color: rgba(255,255,255,150); font-size: 16px; background: transparent;"));
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addStretch(2);
    return empty;
  }
  auto* scroll = new QScrollArea;
  KineticScroll::enable(scroll);
  scroll->setObjectName(QStringLiteral("libraryList"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setStyleSheet(QStringLiteral(
      "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
      "QScrollBar:vertical { width: 6px; background: transparent; }"
      "QScrollBar::handle:vertical { background: rgba(255,255,255,40); border-radius: 3px; }"));
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 8, 16, 80);  // room for the floating bar
  column->setSpacing(12);
  for (const LibraryRow& row : rows) {
    auto* card = new LibraryItemCard(row, video, m_accent, content);
    // The row is captured by value, since the list being looped over is gone by the time of a
    // click.
    connect(card, &QAbstractButton::clicked, this, [this, row] { _handleItemClick(row); });
    column->addWidget(card);
  }
  // Takes up the spare height, so a few cards stay at the top instead of spreading out.
  column->addStretch(1);
  scroll->setWidget(content);
  return scroll;
}

// Looks only inside the view on show, so cards of a replaced view still waiting for deletion are
// not counted.
QList<LibraryItemCard*> LibraryScreen::cards() const {
  return m_shown ? m_shown->findChildren<LibraryItemCard*>() : QList<LibraryItemCard*>{};
}

// A list view holds no label of this name, so the result is empty whenever cards are shown.
QString LibraryScreen::emptyText() const {
  auto* text = m_shown ? m_shown->findChild<QLabel*>(QStringLiteral("libraryEmptyText")) : nullptr;
  return text ? text->text() : QString();
}

void LibraryScreen::_handleItemClick(const LibraryRow& row) {
  if (m_open) m_open(row);
}

}  // namespace korvane
