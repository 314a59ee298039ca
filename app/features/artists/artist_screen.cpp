/*
 * Shows the artists page: a filter bar, the card grid with its empty state, a footer, a floating
 * button bar for phones and a sliding on-screen keyboard. User actions change the shared
 * controllers or send a command to the player and do not wait for an answer. Results come back
 * through the observers set up in bind(), which refresh the model and call showGrid(),
 * showActions() or showKeyboard(). These three work out their widgets' state from the controllers
 * each time, so they can be called in any order once build() has run.
 */
#include "features/artists/artist_screen.h"

#include "core/helpers/overlay.h"
#include "core/helpers/responsive.h"
#include "core/helpers/timings.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/artists/artist_cards_view.h"
#include "features/artists/artists_controller.h"
#include "features/artists/confirm_playlist_dialog.h"
#include "features/library/keyboard_screen.h"
#include "features/library/library_detail_controller.h"
#include "features/library/library_detail_screen.h"
#include "features/library/text_focus.h"
#include "features/remote/remote_control_dialog.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/fade_stack.h"
#include "shared/widgets/glass_panel/small_spinner.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/list_footer.h"
#include "shared/widgets/loading_indicator/centered_loading_indicator.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/search_box.h"
#include "shared/widgets/slide_in_panel.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace korvane {

namespace {

// The backdrop of the floating buttons: a translucent rounded panel whose border is inset by half
// a pixel to stay sharp.
class GlassBar final : public QWidget {
 public:
  explicit GlassBar(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("artistFloatingBar")); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(QColor(20, 26, 34, 215));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 24, 24);
  }
};

}  // namespace

ArtistScreen::ArtistScreen(const LibraryControllers& controllers, ServerDataController* data, QWidget* parent)
    : QWidget(parent), m_c(controllers), m_data(data), m_accent(theme::accentColour()) {
  setObjectName(QStringLiteral("artistScreen"));
  // The widgets must exist before bind(), whose callbacks use them without null checks.
  build();
  bind();
}

cmd::LibraryQuery ArtistScreen::query() const {
  // Without storage or library the result is a default query; callers still decide for themselves
  // whether to send anything.
  if (!m_c.storage || !m_c.library) return {};
  return libraryQuery(*m_c.storage, m_c.library->libraryId(), m_c.library->libraryType(),
                      m_c.storage->settings().searchMethod);
}

void ArtistScreen::_triggerSearch() {
  if (!m_c.link || !m_c.artists) return;
  const cmd::LibraryQuery first = query();
  if (const std::optional<QString> command = cmd::artistsSearch(first, m_c.artists->searchController())) {
    // Remembers the page size this list starts with, which _checkAndLoadMore() needs for the later
    // pages. It is noted only when there is a command to send, so a search that yields none leaves
    // the current list's size alone.
    m_c.artists->setListPageSize(first.pageSize);
    m_c.link->sendCommandToPlayer(*command);
  }
}

void ArtistScreen::_checkAndLoadMore() {
  if (!m_data || !m_c.artists || !m_c.library) return;
  const Artists& artists = m_c.artists->artists();
  // Checked before the gate, so that reaching the end of the last page does not occupy it: page 3
  // of 3 stops here, page 2 of 3 goes on to ask for page 3.
  if (artists.currentpage >= artists.totalpage) return;
  // The grid can report its end many times while one page is on its way; only a call that the gate
  // lets through sends a request.
  if (!m_c.library->nextPageGate().begin(*m_data, Timings::current().artistsPageTimeoutMs)) return;
  cmd::LibraryQuery next = query();
  // The list goes on in the page size its first page was asked in (a refused admin check may have put the
  // setting back to its default since): another size would ask for artists the list holds already.
  if (m_c.artists->listPageSize() > 0) next.pageSize = m_c.artists->listPageSize();
  const std::optional<QString> command =
      cmd::artistsNextPage(next, artists.currentpage + 1, m_c.artists->searchController());
  if (command && m_c.link) m_c.link->sendCommandToPlayer(*command);
}

// Asks for the first page of library items for the artists chosen in the current library, together
// with the library's own search text. It is also sent after the last artist was unchosen, then
// with whatever chosenArtistIds() gives for the rest.
void ArtistScreen::_onArtistSelectedTrigger() {
  if (!m_c.link || !m_c.artists || !m_c.library) return;
  m_c.link->sendCommandToPlayer(
      cmd::libraryItemsFirstPage(query(), m_c.library->searchController(),
                                 chosenArtistIds(m_c.artists->selectedArtists(), m_c.library->libraryId())));
}

// In multi-select mode a tap toggles the artist and the page stays open for more. Otherwise the
// tap replaces the whole choice and switches to page 0. Both ways request the items after the
// choice has changed, because the command is built from it.
void ArtistScreen::_handleArtistTap(int row) {
  const ArtistPtr artist = m_model->artistAt(row);
  if (!artist || !m_c.artists || !m_c.library || !m_c.storage) return;
  const std::optional<qint64> libid = cmd::wholeNumber(m_c.library->libraryId());
  if (m_c.storage->settings().isMultiSelectMode) {
    // A choice is matched by artist id and library id together. If the library id is not a whole
    // number, nothing can match and the tap counts as adding.
    if (libid && m_c.artists->selectedArtists().checkExistByID(artist->artistId, *libid)) {
      m_c.artists->removeSelectedArtist(artist->artistId, *libid);
    } else {
      m_c.artists->addSelectedArtist(artist);
    }
    _onArtistSelectedTrigger();
    return;
  }
  m_c.artists->clearSelectedArtists();
  m_c.artists->addSelectedArtist(artist);
  _onArtistSelectedTrigger();
  m_c.library->pageController.set(0);
}

void ArtistScreen::_handleAddByArtist() {
  if (!m_c.artists || !m_c.library) return;
  // Only ids belonging to the current library are queued, so the warning also appears when the
  // chosen artists are all from another one.
  const QList<qint64> ids = chosenArtistIds(m_c.artists->selectedArtists(), m_c.library->libraryId());
  if (ids.isEmpty()) {
    Overlay::instance().showSnackBar(QStringLiteral("Notice"), QStringLiteral("ကျေးဇူးပြု၍ အဆိုတော် အရင်ရွေးချယ်ပါ"),
                                     NoticeStyle::Warning);
    return;
  }
  // Kind and ids are copied now, so confirming queues what was chosen when the dialog opened, even
  // if the library or the choice has changed since.
  const QString kind = m_c.library->libraryType();
  // The dialog belongs to the overlay and may outlast this page. The callback therefore captures
  // guarded pointers and not the page itself.
  QPointer<WebsocketController> link(m_c.link);
  QPointer<ArtistsController> artists(m_c.artists);
  const int screenWidth = window() ? window()->width() : width();
  Overlay::instance().openDialog(
      new ConfirmPlaylistDialog(int(ids.size()), m_accent, screenWidth, [link, artists, kind, ids] {
        if (link) link->sendCommandToPlayer(cmd::addToListByArtist(kind, ids));
        if (artists) artists->clearSelectedArtists();
      }));
}

// ---- building ---------------------------------------------------------------------------------------------

void ArtistScreen::build() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->addWidget(_buildTopBar());

  m_area = new FadeStack(300, this);
  m_gridPage = new QWidget;
  auto* gridColumn = new QVBoxLayout(m_gridPage);
  gridColumn->setContentsMargins(0, 0, 0, 0);
  gridColumn->setSpacing(0);
  QPointer<ArtistsController> artists(m_c.artists);
  QPointer<LibraryDetailController> library(m_c.library);
  // The model stores no marks; this callback looks each one up by artist and current library. That
  // is why bind() refreshes the marks when either the choice or the library id changes.
  m_model = new ArtistsModel(
      [artists, library](const ArtistRecord& artist) {
        if (!artists || !library) return false;
        const std::optional<qint64> libid = cmd::wholeNumber(library->libraryId());
        return libid && artists->selectedArtists().checkExistByID(artist.artistId, *libid);
      },
      this);
  m_grid = new ArtistCardsView(m_model, m_accent, m_gridPage);
  m_grid->setObjectName(QStringLiteral("artistGrid"));
  m_grid->setAccessibleName(QStringLiteral("Artists"));
  connect(m_grid, &ArtistCardsView::tapped, this, &ArtistScreen::_handleArtistTap);
  connect(m_grid, &ArtistCardsView::nearEnd, this, &ArtistScreen::_checkAndLoadMore);
  gridColumn->addWidget(m_grid, 1);
  // Sits below the grid and does not scroll with it. showGrid() sets its height and finds the
  // spinner as its only child widget, so another widget added here would need a change there.
  m_loadingRow = new QWidget(m_gridPage);
  m_loadingRow->setObjectName(QStringLiteral("artistLoadingRow"));
  auto* loadingLayout = new QHBoxLayout(m_loadingRow);
  loadingLayout->addWidget(new SmallSpinner(m_accent, 28, m_loadingRow), 0, Qt::AlignCenter);
  gridColumn->addWidget(m_loadingRow);
  m_empty = _buildEmptyState();
  m_area->addWidget(m_gridPage);
  m_area->addWidget(m_empty);
  root->addWidget(m_area, 1);

  m_footer = new ListFooter(m_accent, this);
  root->addWidget(m_footer);

  // Left out of the root layout so that it can float above the grid; showActions() sizes, places
  // and raises it.
  m_floatingBar = new GlassBar(this);
  auto* floating = new QVBoxLayout(m_floatingBar);
  floating->setContentsMargins(6, 10, 6, 10);
  floating->addWidget(_buildActions(Qt::Vertical));
  m_floatingBar->hide();

  m_keyboard = new SlideInPanel(this);
  // Only the shared flag is changed here. Its observer in bind() then slides the panel and updates
  // the buttons, the same path the keyboard button takes.
  connect(m_keyboard, &SlideInPanel::tappedOutside, this, [this] {
    if (m_c.artists) m_c.artists->isKeyboardOpen.set(false);
  });
}

QWidget* ArtistScreen::_buildTopBar() {
  auto* bar = new QWidget(this);
  bar->setFixedHeight(64);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(10, 8, 10, 8);
  row->setSpacing(10);
  QPointer<LibraryDetailController> library(m_c.library);
  QPointer<TabletMainController> tablet(m_c.tablet);
  auto* back = new ToolIconButton(
      media_glyphs::kArrowBack, Qt::white, QStringLiteral("Back"),
      [library, tablet] {
        if (library) library->pageController.set(0);
        // Shown on its own (not inside the library switcher) the page goes back to the library.
        if (tablet && tablet->isShowing(PageId::Artists)) tablet->setSelectedMenuIndex(PageId::LibraryDetail);
      },
      bar);
  back->setObjectName(QStringLiteral("backButton"));
  row->addWidget(back);
  m_filter = new SearchBox(QStringLiteral("Filter artists..."), m_accent, bar);
  m_filter->setObjectName(QStringLiteral("artistFilter"));
  row->addWidget(m_filter, 1);
  m_headerActions = _buildActions(Qt::Horizontal);
  row->addWidget(m_headerActions);

  // Each edit stores the text first and then searches, because _triggerSearch() reads the filter
  // from the controller and not from the box.
  connect(m_filter, &SearchBox::textEdited, this, [this](const QString& text) {
    if (!m_c.artists) return;
    m_c.artists->searchController.set(text);
    _triggerSearch();
  });
  connect(m_filter, &SearchBox::clearPressed, this, [this] {
    // Emptied without a query: the grid keeps the last answer until the next search.
    if (m_c.artists) m_c.artists->searchController.set(QString());
    takeTextFocusAway();
  });
  connect(m_filter, &SearchBox::methodChosen, this, [this](const QString& method) {
    if (!m_c.storage) return;
    // The new method has to be in the settings before the search, since query() reads it from
    // there.
    m_c.storage->settings.edit().searchMethod = method;
    m_c.storage->settings.refresh();
    _triggerSearch();
  });
  return bar;
}

// Called twice, for the top bar and for the floating bar. The two sets differ in the name suffix:
// addByArtist in the row is addByArtistFloating in the column. action() and showActions() find the
// buttons by these names, so a rename must be made in all three places.
QWidget* ArtistScreen::_buildActions(Qt::Orientation orientation) {
  const bool row = orientation == Qt::Horizontal;
  const QString suffix = row ? QString() : QStringLiteral("Floating");
  auto* box = new QWidget(this);
  auto* layout = new QBoxLayout(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  // Dividers run across the direction of the buttons: upright in the row, flat in the column.
  const Qt::Orientation across = row ? Qt::Vertical : Qt::Horizontal;
  const auto add = [&](QWidget* w, const QString& name) {
    w->setObjectName(name + suffix);
    layout->addWidget(w, 0, Qt::AlignCenter);
  };
  auto* addByArtist = new ToolIconButton(
      media_glyphs::kPlaylistAddCheck, m_accent, QStringLiteral("Queue the chosen artists' songs"),
      [this] { _handleAddByArtist(); }, box);
  addByArtist->setFilled(true);
  add(addByArtist, QStringLiteral("addByArtist"));
  // Only the column gets this divider, which showActions() hides along with the add button above
  // it.
  if (!row) add(barDivider(across, box), QStringLiteral("addDivider"));
  add(new ToolIconButton(
          media_glyphs::kSettingsRemote, m_accent, QStringLiteral("Remote control"),
          [] { RemoteControlDialog::showPanel(); }, box),
      QStringLiteral("remoteButton"));
  QPointer<TabletMainController> tablet(m_c.tablet);
  // The queue button exists only in the top bar's row, so action() finds none under that name in
  // the mobile layout.
  if (row) {
    add(new ToolIconButton(
            media_glyphs::kQueueMusic, m_accent, QStringLiteral("Queue"),
            [tablet] {
              if (tablet) tablet->isPlaylistOpen.set(!tablet->isPlaylistOpen());
            },
            box),
        QStringLiteral("queueButton"));
  }
  add(barDivider(across, box), QStringLiteral("keyboardDivider"));
  QPointer<ArtistsController> artists(m_c.artists);
  add(new ToolIconButton(
          media_glyphs::kKeyboard, m_accent, QStringLiteral("On-screen keyboard"),
          [artists] {
            if (artists) artists->isKeyboardOpen.set(!artists->isKeyboardOpen());
          },
          box),
      QStringLiteral("keyboardButton"));
  return box;
}

QWidget* ArtistScreen::_buildEmptyState() {
  auto* empty = new QWidget;
  empty->setObjectName(QStringLiteral("artistsEmpty"));
  auto* column = new QVBoxLayout(empty);
  // One part of the spare height goes above and two below, so the message sits a little over the
  // middle: 300 px to spare give 100 above and 200 below.
  column->addStretch(1);
  column->addWidget(new IconGlyph(media_glyphs::kPersonSearch, QColor(255, 255, 255, 80), 72, empty), 0,
                    Qt::AlignHCenter);
  auto* title = new QLabel(QStringLiteral("No Artists Found"), empty);
  title->setStyleSheet(
      QStringLiteral("color: white; font-size: 20px; font-weight: 700; background: transparent;"));
  column->addWidget(title, 0, Qt::AlignHCenter);
  auto* text = new QLabel(
      QStringLiteral("We couldn't find any artists in your library.\nTry checking your server connection."),
      empty);
  text->setAlignment(Qt::AlignCenter);
  text->setStyleSheet(
      QStringLiteral("color: rgba(255,255,255,150); font-size: 14px; background: transparent;"));
  column->addWidget(text, 0, Qt::AlignHCenter);
  column->addStretch(2);
  return empty;
}

// ---- binding ----------------------------------------------------------------------------------------------

void ArtistScreen::bind() {
  if (m_c.artists) {
    m_c.artists->searchController.observe(this, [this](const QString& text) { m_filter->showText(text); });
    m_c.artists->artists.observe(this, [this](const Artists& artists) {
      // The model is filled before showGrid() so that the grid already has its new cards when it
      // is brought to the front.
      m_model->setArtists(artists.list);
      showGrid();
    });
    // A new choice makes the cards fade to their new look and may show or hide the floating add
    // button.
    m_c.artists->selectedArtists.onChange(this, [this](const SelectedArtist&) {
      m_model->refreshMarks();
      showActions();
    });
    m_c.artists->isKeyboardOpen.observe(this, [this](bool) {
      showKeyboard();
      showActions();
    });
  }
  if (m_c.storage) {
    m_c.storage->settings.observe(this, [this](const Settings& s) { m_filter->showMethod(s.searchMethod); });
  }
  if (m_c.library) m_c.library->libraryId.onChange(this, [this](const QString&) { m_model->refreshMarks(); });
  if (m_data) {
    m_data->isLoading.observe(this, [this](bool) { showGrid(); });
    m_data->keyboards.observe(this, [this](const QList<Json>&) {
      // The old keyboard was built for the previous layouts. Dropping it makes showKeyboard()
      // build a new one, at once if it is open, else when next wanted.
      m_keyboard->setContent(nullptr);
      showKeyboard();
      showActions();
    });
  }
  // Gives the buttons a first state even when there are no controllers to observe.
  showActions();
}

QString ArtistScreen::gridState() const {
  return m_area->currentWidget() == m_empty ? QStringLiteral("empty") : QStringLiteral("grid");
}

void ArtistScreen::showGrid() {
  const bool loading = m_data && m_data->isLoading();
  const bool empty = !m_c.artists || m_c.artists->artists().list.isEmpty();
  // The last row: a spinner while a page is on its way, else a little room.
  m_loadingRow->setFixedHeight(loading ? 100 : 50);
  m_loadingRow->findChild<QWidget*>()->setVisible(loading);
  // The empty message waits until loading is over, so a first page still on its way shows the grid
  // with the spinner and not "No Artists Found".
  m_area->showView(empty && !loading ? m_empty : m_gridPage);
  if (m_c.artists) {
    const Artists& a = m_c.artists->artists();
    // Counts the artists loaded so far, not the total: after two pages of 50 it reads "Artist:
    // 100".
    m_footer->setCountText(QStringLiteral("Artist: %1").arg(a.list.size()));
    m_footer->setPageText(QStringLiteral("Page %1 / %2").arg(a.currentpage).arg(a.totalpage));
  }
}

ToolIconButton* ArtistScreen::action(const QString& name) const {
  return findChild<ToolIconButton*>(name + (m_mobile ? QStringLiteral("Floating") : QString()));
}

// Brings both button sets up to date whichever is in use, so that a change of window width only
// has to swap their visibility. The keyboard button and its divider need at least one layout from
// the server data.
void ArtistScreen::showActions() {
  const bool layouts = m_data && !m_data->keyboards().isEmpty();
  const bool anyChosen = m_c.artists && !m_c.artists->selectedArtists().list.isEmpty();
  const bool keyboardOpen = m_c.artists && m_c.artists->isKeyboardOpen();
  for (const QString& suffix : {QString(), QStringLiteral("Floating")}) {
    for (const char* name : {"keyboardButton", "keyboardDivider"}) {
      if (auto* w = findChild<QWidget*>(QLatin1String(name) + suffix)) w->setVisible(layouts);
    }
    if (auto* keyboard = findChild<ToolIconButton*>(QStringLiteral("keyboardButton") + suffix))
      keyboard->setGlyph(keyboardOpen ? media_glyphs::kKeyboardHide : media_glyphs::kKeyboard);
  }
  // On phones the add-by-artist button shows while any artist is chosen, in any library.
  for (const char* name : {"addByArtistFloating", "addDividerFloating"}) {
    if (auto* w = findChild<QWidget*>(QLatin1String(name))) w->setVisible(anyChosen);
  }
  m_headerActions->setVisible(!m_mobile);
  // An open keyboard hides the floating bar, which would otherwise lie in its way.
  m_floatingBar->setVisible(m_mobile && !keyboardOpen);
  if (m_floatingBar->isVisible()) {
    // The size comes first, as hidden buttons make the bar shorter and the position depends on it.
    // A 60 x 240 bar on a 400 x 800 page lands at x = 320, y = 460, which is 20 px from the right
    // and 100 px from the bottom.
    m_floatingBar->adjustSize();
    m_floatingBar->move(width() - m_floatingBar->width() - 20, height() - m_floatingBar->height() - 100);
    m_floatingBar->raise();
  }
}

void ArtistScreen::showKeyboard() {
  if (!m_c.artists) return;
  const bool wanted = m_c.artists->isKeyboardOpen();
  // The keyboard is built the first time it is wanted and kept while closed, so reopening it is
  // cheap. Without any layouts none is built.
  if (wanted && !m_keyboard->content() && m_data && !m_data->keyboards().isEmpty())
    m_keyboard->setContent(
        new KeyboardScreen(QStringLiteral("keyboard_artist"), KeyboardMode::Artist, m_c, m_data));
  // The width is set before the panel is told to slide, so it moves in at its current size.
  m_keyboard->setPanelWidth(LibraryDetailScreen::_calculateKeyboardWidth(this));
  m_keyboard->setWanted(wanted);
}

void ArtistScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Must come before showActions(), which chooses between the top bar's buttons and the floating
  // bar by this flag and places the bar by the new size.
  m_mobile = Responsive::classOf(this) == WidthClass::Mobile;
  m_keyboard->setPanelWidth(LibraryDetailScreen::_calculateKeyboardWidth(this));
  showActions();
}

}  // namespace korvane
