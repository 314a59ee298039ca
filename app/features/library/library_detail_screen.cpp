/*
 * Puts one library's items on a page and turns the user's actions into player commands. A search
 * edit is cleaned, stored in the library controller and sent as a request for the first page;
 * scrolling near the end of the rows passes a gate and asks for the page after the current one. No
 * method waits for an answer: results show up as changes of the data controller's values, and the
 * handlers set in bind() redraw the rows, the footer and the tools from them. The widgets must
 * exist before those handlers are set, so build() comes before bind(). The tools exist twice, in
 * the top bar and in a floating column, and the width class decides which set is on show.
 */
#include "features/library/library_detail_screen.h"

#include "core/helpers/responsive.h"
#include "core/helpers/timings.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/artists/artists_controller.h"
#include "features/library/chosen_artists_strip.h"
#include "features/library/keyboard_screen.h"
#include "features/library/library_detail_controller.h"
#include "features/library/media_items.h"
#include "features/library/text_focus.h"
#include "features/playlist/page_tools.h"
#include "features/remote/remote_control_dialog.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/fade_stack.h"
#include "shared/widgets/glass_tool_bar.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/item_menu_panel.h"
#include "shared/widgets/list_footer.h"
#include "shared/widgets/loading_indicator/centered_loading_indicator.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/search_box.h"
#include "shared/widgets/selection_tools.h"
#include "shared/widgets/slide_in_panel.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>

namespace korvane {

// Declares the category without defining it; the program needs one Q_LOGGING_CATEGORY definition
// of lcLibrary in this namespace to link.
Q_DECLARE_LOGGING_CATEGORY(lcLibrary)

LibraryDetailScreen::LibraryDetailScreen(const LibraryControllers& controllers, ServerDataController* data,
                                         QWidget* parent)
    : QWidget(parent), m_c(controllers), m_data(data), m_accent(theme::accentColour()) {
  setObjectName(QStringLiteral("libraryDetailScreen"));
  // build() sets every widget pointer that the handlers from bind() use without a null check, so
  // the two calls cannot change places.
  build();
  bind();
  // A filter on the application sees the events of all widgets, not just this page's. It goes in
  // last because eventFilter() reads m_search, which build() sets.
  qApp->installEventFilter(this);
}

// Taken off while the object is still whole, so no application event comes through this filter
// while the child widgets are being destroyed.
LibraryDetailScreen::~LibraryDetailScreen() { qApp->removeEventFilter(this); }

// Goes through the text one QChar at a time and keeps order, case and spaces: "AC/DC (live)"
// becomes "ACDC live". A text made up of removed characters alone gives an empty string.
QString LibraryDetailScreen::stripSearch(const QString& text) {
  static const QString removed = QStringLiteral(",.;@#?!&$'\\/()");
  QString out;
  out.reserve(text.size());
  for (QChar c : text)
    if (!removed.contains(c)) out.append(c);
  return out;
}

// Built anew for each request, so it carries the library and the search method that hold at that
// moment. With no storage or no library it is a default-constructed query.
cmd::LibraryQuery LibraryDetailScreen::query() const {
  if (!m_c.storage || !m_c.library) return {};
  return libraryQuery(*m_c.storage, m_c.library->libraryId(), m_c.library->libraryType(),
                      m_c.storage->settings().searchMethod);
}

// Takes the search text as an argument, while the library, its type and the chosen artists are
// read from the controllers. If the library, the artists or the link is missing, nothing is sent.
void LibraryDetailScreen::sendFirstPage(const QString& search) {
  if (!m_c.library || !m_c.artists || !m_c.link) return;
  m_c.link->sendCommandToPlayer(cmd::libraryItemsFirstPage(
      query(), search, chosenArtistIds(m_c.artists->selectedArtists(), m_c.library->libraryId())));
}

// The one way into a new search: typing, the clear button, a change of search method, the removal
// of an artist and the callback given to the rows' policy all come through here. Passing the
// current text again is therefore how the page asks for its first page anew.
void LibraryDetailScreen::onKeychangeSearch(const QString& text) {
  if (!m_c.library) return;
  m_c.library->clearSelection();
  const QString stripped = stripSearch(text);
  // The field follows the text without reporting it back, so this sends once per change.
  m_c.library->searchController.set(stripped);
  // The text has to be stored by now, because _changePage() reads it back from searchController;
  // later pages then belong to the same search as this first one.
  sendFirstPage(stripped);
  // Set directly and not left to the observer: typing "#" after "abc" strips back to "abc", which
  // is already the stored text, yet the field still has to lose the "#".
  m_search->showText(stripped);
}

void LibraryDetailScreen::_checkAndLoadMore() {
  if (!m_data || !m_c.library) return;
  // At page 2 of 3 this goes on and page 3 is requested; at 3 of 3, or at 0 of 0 before any page
  // has come, it stops here.
  if (m_data->currentPage() >= m_data->totalPage()) return;
  // Asked last, so the gate begins a request only when a further page exists. Once it has said
  // yes, _changePage() must follow.
  if (!m_c.library->nextPageGate().begin(*m_data, Timings::current().itemsPageTimeoutMs)) return;
  _changePage();
}

// Called by _checkAndLoadMore() alone, which has already checked the library and passed the gate;
// a new caller has to do the same.
void LibraryDetailScreen::_changePage() {
  takeTextFocusAway();
  if (!m_c.link || !m_c.artists || !m_data) return;
  cmd::LibraryQuery next = query();
  // The list goes on in the page size its pages came in. The setting may have changed since (a refused
  // admin check puts every setting back to its default): page n of another size would be rows the list
  // holds already, or skip some.
  if (m_data->pageSize() > 0) next.pageSize = m_data->pageSize();
  // Pages count from 1. With three pages of 20 rows loaded and the setting now at 50, this asks
  // for page 4 at size 20, rows 61 to 80; at size 50 the same page would be rows 151 to 200. A
  // stored page size of 0 leaves the setting's size in the query.
  m_c.link->sendCommandToPlayer(
      cmd::libraryItemsNextPage(next, m_data->currentPage() + 1, m_c.library->searchController(),
                                chosenArtistIds(m_c.artists->selectedArtists(), m_c.library->libraryId())));
}

// Static and fed with plain pointers, so the tool buttons can call it without holding on to the
// page.
void LibraryDetailScreen::multipleAddToPlaylist(WebsocketController* link, LibraryDetailController* library) {
  if (!library || library->selectedItems().isEmpty()) return;
  const MediaRows selection = library->selectedItems();
  QStringList keys;
  // Each key joins the row's id and the library type: id 42 in a "video" library gives "42_video".
  // The type comes from the open library, so the keys have to be made while that library is still
  // the one the rows were picked in.
  for (const MediaRowPtr& row : selection) keys << row->id() + u'_' + library->libraryType();
  if (link) link->sendCommandToPlayer(cmd::multiAddToPlaylist(keys));
  library->clearSelection();
}

// position counts within the artists chosen for the open library, the same list in the same order
// that showStrip() hands to the strip; it is not an index into the whole selection.
void LibraryDetailScreen::_removeArtist(int position) {
  if (!m_c.artists || !m_c.library) return;
  const std::optional<qint64> libid = cmd::wholeNumber(m_c.library->libraryId());
  if (!libid) {
    qCInfo(lcLibrary) << "Error removing artist: the library id is not a whole number";
    return;
  }
  const QList<ArtistPtr> chosen = m_c.artists->selectedArtists().getCurrentLibrarySelectedArtists(*libid);
  // The list is read afresh at the time of the press, so a position from a strip that showed more
  // artists can lie outside it and is ignored.
  if (position < 0 || position >= chosen.size()) return;
  m_c.artists->removeSelectedArtist(chosen[position]->artistId, *libid);
  // Searches again with the unchanged text: the request now carries one artist fewer and starts at
  // page 1. This also ends the multi-selection.
  onKeychangeSearch(m_c.library->searchController());
}

// Any class but mobile gets a fixed 400. On mobile the window's width less 10 is used, so 360
// gives 350, and a window of 10 or less, or none, gives 1 in place of zero or a negative width.
int LibraryDetailScreen::_calculateKeyboardWidth(const QWidget* context) {
  if (Responsive::classOf(context) != WidthClass::Mobile) return 400;
  const QWidget* window = context ? context->window() : nullptr;
  return std::max(1, (window ? window->width() : 0) - 10);
}

// ---- building ---------------------------------------------------------------------------------------------

void LibraryDetailScreen::build() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->addWidget(_buildTopBar());

  // A QBoxLayout and not a QVBoxLayout member, because placeLayout() turns its direction when the
  // window changes between portrait and landscape.
  m_body = new QBoxLayout(QBoxLayout::TopToBottom);
  m_body->setContentsMargins(0, 0, 0, 0);
  m_body->setSpacing(0);
  m_strip = new ChosenArtistsStrip(m_accent, this);
  connect(m_strip, &ChosenArtistsStrip::removeRequested, this, &LibraryDetailScreen::_removeArtist);
  m_body->addWidget(m_strip);

  m_area = new FadeStack(300, this);
  m_loading = new CenteredLoadingIndicator(m_accent);
  m_loading->setObjectName(QStringLiteral("itemsLoading"));
  MediaItemPolicy policy;
  if (m_data && m_c.library) {
    // The policy is handed to the rows view and may call back later, so the callback keeps a
    // guarded pointer to the page and does nothing once the page is gone.
    QPointer<LibraryDetailScreen> self(this);
    policy = libraryItemsPolicy(*m_data, *m_c.library, [self] {
      if (self && self->m_c.library) self->onKeychangeSearch(self->m_c.library->searchController());
    });
  }
  m_items = new MediaItems(std::move(policy), {m_c.storage, m_data, m_c.link, m_c.tablet, m_c.library});
  connect(m_items, &MediaItems::nearEnd, this, &LibraryDetailScreen::_checkAndLoadMore);
  m_empty = _buildEmptyState();
  m_area->addWidget(m_loading);
  m_area->addWidget(m_items);
  m_area->addWidget(m_empty);
  m_body->addWidget(m_area, 1);
  root->addLayout(m_body, 1);

  // The height here is a starting value; placeLayout() sets it again for the window's shape.
  m_footerGap = new QWidget(this);
  m_footerGap->setFixedHeight(2);
  root->addWidget(m_footerGap);
  m_footer = new ListFooter(m_accent, this);
  root->addWidget(m_footer);

  // Kept out of the root layout so that it can lie over the rows. Its place is worked out by hand
  // in showActions(), and it stays hidden until that method shows it.
  m_floatingBar = new GlassToolBar(this);
  m_floatingBar->setObjectName(QStringLiteral("detailFloatingBar"));
  auto* floating = new QVBoxLayout(m_floatingBar);
  floating->setContentsMargins(6, 10, 6, 10);
  floating->addWidget(_buildHeaderActions(Qt::Vertical));
  m_floatingBar->hide();

  // Starts without content; showKeyboard() fills it at the first opening. A tap outside just
  // clears the flag, and the flag's observer in bind() moves the panel, so the flag and the panel
  // agree.
  m_keyboard = new SlideInPanel(this);
  connect(m_keyboard, &SlideInPanel::tappedOutside, this, [this] {
    if (m_c.library) m_c.library->isKeyboardOpen.set(false);
  });
}

QWidget* LibraryDetailScreen::_buildTopBar() {
  auto* bar = new QWidget(this);
  bar->setFixedHeight(64);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(10, 8, 10, 8);
  row->setSpacing(10);
  row->addWidget(homeToolButton(m_c.tablet, Qt::white, bar));
  m_search = new SearchBox(QStringLiteral("SEARCHING..."), m_accent, bar);
  row->addWidget(m_search, 1);
  m_headerActions = _buildHeaderActions(Qt::Horizontal);
  row->addWidget(m_headerActions);

  connect(m_search, &SearchBox::textEdited, this, &LibraryDetailScreen::onKeychangeSearch);
  connect(m_search, &SearchBox::clearPressed, this, [this] {
    takeTextFocusAway();
    onKeychangeSearch(QString());
  });
  // The method is written into the settings before the search is repeated, because query() takes
  // searchMethod from there; the other way round the request would go out with the old method.
  connect(m_search, &SearchBox::methodChosen, this, [this](const QString& method) {
    if (!m_c.storage || !m_c.library) return;
    m_c.storage->settings.edit().searchMethod = method;
    m_c.storage->settings.refresh();
    onKeychangeSearch(m_c.library->searchController());
  });
  connect(m_search, &SearchBox::fieldFocusChanged, this, [this](bool focused) {
    if (m_c.library) m_c.library->searchFocusNode.set(focused);
  });
  return bar;
}

// Runs once for each orientation. showActions() and action() find the buttons by object name, with
// "Floating" added for the column, so renaming a button here means changing the names there too.
QWidget* LibraryDetailScreen::_buildHeaderActions(Qt::Orientation orientation) {
  const ToolGroup group =
      toolGroup(orientation, QStringLiteral("headerActions"), QStringLiteral("floatingActions"), this);
  const bool row = group.isRow();
  QWidget* box = group.box;
  // Holds group by reference, which is fine for use inside this function; the button handlers
  // outlive the call and capture their pointers by value.
  const auto add = [&group](QWidget* w, const QString& name) { group.add(w, name); };
  // Guarded pointers: a press after a controller has been destroyed finds null and does nothing.
  QPointer<LibraryDetailController> library(m_c.library);
  QPointer<TabletMainController> tablet(m_c.tablet);
  QPointer<WebsocketController> link(m_c.link);
  SelectionTools tools;
  tools.clearColour = QColor::fromRgba(theme::kRedAccent);
  tools.onClear = [library] {
    if (library) library->clearSelection();
  };
  tools.addColour = m_accent;
  tools.onAdd = [link, library] { multipleAddToPlaylist(link, library); };
  tools.switchColour = m_accent;
  tools.onSwitch = [library] {
    if (library) library->isGridView.set(!library->isGridView());
  };
  addSelectionTools(group, tools);
  group.addDivider(QStringLiteral("switchDivider"));
  add(new ToolIconButton(
          media_glyphs::kPerson, m_accent, QStringLiteral("Artists"),
          [library] {
            if (library) library->pageController.set(1);
          },
          box),
      QStringLiteral("artistsButton"));
  if (!row) group.layout->addSpacing(6);
  add(new ToolIconButton(
          media_glyphs::kSettingsRemote, m_accent, QStringLiteral("Remote control"),
          [] { RemoteControlDialog::showPanel(); }, box),
      QStringLiteral("remoteButton"));
  if (row) {
    add(new ToolIconButton(
            media_glyphs::kQueueMusic, m_accent, QStringLiteral("Queue"),
            [tablet] {
              if (tablet) tablet->isPlaylistOpen.set(!tablet->isPlaylistOpen());
            },
            box),
        QStringLiteral("queueButton"));
    group.addDivider(QStringLiteral("keyboardDivider"));
  }
  // In the bar this button opens and closes the panel. The column's one serves for opening, since
  // showActions() hides the column while the panel is open; closing then goes another way, such as
  // the tap outside it.
  add(new ToolIconButton(
          media_glyphs::kKeyboard, m_accent, QStringLiteral("On-screen keyboard"),
          [library, row] {
            if (!library) return;
            const bool open = !library->isKeyboardOpen();
            // The bar takes the focus from the text field, so the two keyboards are never up together.
            if (open && row) takeTextFocusAway();
            library->isKeyboardOpen.set(open);
          },
          box),
      QStringLiteral("keyboardButton"));
  return box;
}

QWidget* LibraryDetailScreen::_buildEmptyState() {
  auto* empty = new QWidget;
  empty->setObjectName(QStringLiteral("itemsEmpty"));
  auto* column = new QVBoxLayout(empty);
  // One part of the spare height goes above the content and two parts below it: 300 spare pixels
  // give 100 above and 200 below.
  column->addStretch(1);
  column->addWidget(new IconGlyph(media_glyphs::kVideoLibrary, QColor(255, 255, 255, 80), 72, empty), 0,
                    Qt::AlignHCenter);
  auto* title = new QLabel(QStringLiteral("Media Not Found"), empty);
  title->setStyleSheet(
      QStringLiteral("color: white; font-size: 20px; font-weight: 700; background: transparent;"));
  title->setAlignment(Qt::AlignCenter);
  title->setWordWrap(true);
  column->addWidget(title);
  auto* text = new QLabel(QStringLiteral("We couldn't find any results for your search.\nTry using another "
                                         "keyword or checking your filters."),
                          empty);
  text->setAlignment(Qt::AlignCenter);
  text->setWordWrap(true);
  text->setStyleSheet(
      QStringLiteral("color: rgba(255,255,255,150); font-size: 14px; background: transparent;"));
  column->addWidget(text);
  column->addStretch(2);
  return empty;
}

// ---- binding ----------------------------------------------------------------------------------------------

void LibraryDetailScreen::bind() {
  if (m_c.library) {
    m_c.library->searchController.observe(this, [this](const QString& text) { m_search->showText(text); });
    // placeLayout() goes first because it sets m_mobile, which showActions() reads.
    m_c.library->isGridView.observe(this, [this](bool) {
      placeLayout();
      showActions();
    });
    // Mode and rows are both watched: picking a second row changes the count shown but leaves the
    // mode as it was.
    m_c.library->isSelectionMode.onChange(this, [this](bool) { showActions(); });
    m_c.library->selectedItems.onChange(this, [this](const MediaRows&) { showActions(); });
    m_c.library->isKeyboardOpen.observe(this, [this](bool) {
      showKeyboard();
      showActions();
    });
    // The strip depends on the open library and on the chosen artists, so a change of either
    // redraws it.
    m_c.library->libraryId.onChange(this, [this](const QString&) { showStrip(); });
  }
  if (m_c.storage) {
    m_c.storage->settings.observe(this, [this](const Settings& s) { m_search->showMethod(s.searchMethod); });
  }
  if (m_c.artists) m_c.artists->selectedArtists.observe(this, [this](const SelectedArtist&) { showStrip(); });
  if (m_data) {
    m_data->libraryItems.observe(this, [this](const MediaRows&) {
      showItemsState();
      showFooter();
    });
    m_data->isLoading.onChange(this, [this](bool) {
      showItemsState();
      showFooter();
    });
    m_data->currentPage.onChange(this, [this](int) { showFooter(); });
    m_data->totalPage.onChange(this, [this](int) { showFooter(); });
    // showKeyboard() builds a keyboard only when the panel holds none, so the old one has to be
    // dropped first.
    m_data->keyboards.onChange(this, [this](const QList<Json>&) {
      // New layouts: the keyboard is built anew with them.
      m_keyboard->setContent(nullptr);
      showKeyboard();
    });
    // showActions() asks isGranted() on each run; this signal reruns it when none of the values
    // watched above has changed.
    connect(m_data, &Controller::rebuildRequested, this, &LibraryDetailScreen::showActions);
  }
  showActions();
  placeLayout();
}

// Read back from the view on show and not worked out from the flags; whatever is neither the
// loader nor the rows counts as "empty".
QString LibraryDetailScreen::itemsState() const {
  QWidget* shown = m_area->currentWidget();
  return shown == m_loading ? QStringLiteral("loading")
         : shown == m_items ? QStringLiteral("items")
                            : QStringLiteral("empty");
}

// Rows win over loading: while a further page is on its way the list stays up and the footer alone
// shows the progress. The large loader appears just for an empty list, and without a data
// controller the empty state is shown.
void LibraryDetailScreen::showItemsState() {
  const bool empty = !m_data || m_data->libraryItems().isEmpty();
  const bool loading = m_data && m_data->isLoading();
  m_area->showView(!empty ? static_cast<QWidget*>(m_items) : loading ? m_loading : m_empty);
}

// The count is of the rows held so far, not of the whole library: 40 rows at page 2 of 5 read
// "Items: 40" and " Page 2 / 5".
void LibraryDetailScreen::showFooter() {
  if (!m_data) return;
  m_footer->setCountText(QStringLiteral("Items: %1").arg(m_data->libraryItems().size()));
  m_footer->setLoading(m_data->isLoading());
  m_footer->setPageText(QStringLiteral(" Page %1 / %2").arg(m_data->currentPage()).arg(m_data->totalPage()));
}

// Uses the same lookup as _removeArtist(), so a position in the strip means the same artist there.
// A library id that is not a whole number empties the strip.
void LibraryDetailScreen::showStrip() {
  if (!m_c.artists || !m_c.library) return;
  const std::optional<qint64> libid = cmd::wholeNumber(m_c.library->libraryId());
  m_strip->setArtists(libid ? m_c.artists->selectedArtists().getCurrentLibrarySelectedArtists(*libid)
                            : QList<ArtistPtr>{});
  m_strip->setVisible(!m_c.artists->selectedArtists().list.isEmpty());
}

// Looks in the tool set that fits the current width class. The result can be null: on mobile
// "queueButton" becomes "queueButtonFloating", and the column is built without a queue button.
ToolIconButton* LibraryDetailScreen::action(const QString& name) const {
  return findChild<ToolIconButton*>(name + (m_mobile ? QStringLiteral("Floating") : QString()));
}

void LibraryDetailScreen::showActions() {
  if (!m_c.library) return;
  const bool selecting = m_c.library->isSelectionMode();
  const bool ar = m_data && m_data->isGranted("ar");
  const bool keyboardOpen = m_c.library->isKeyboardOpen();
  // Both sets are brought up to date on each run, also the hidden one, so a change of width class
  // finds its buttons in the right state.
  for (const QString& suffix : {QString(), QStringLiteral("Floating")}) {
    showSelectionTools(this, suffix, selecting, int(m_c.library->selectedItems().size()),
                       m_c.library->isGridView());
    for (const char* name : {"artistsButton", "keyboardButton"}) {
      if (auto* w = findChild<QWidget*>(QLatin1String(name) + suffix)) w->setVisible(ar);
    }
    if (auto* keyboard = findChild<ToolIconButton*>(QStringLiteral("keyboardButton") + suffix))
      keyboard->setGlyph(keyboardOpen ? media_glyphs::kKeyboardHide : media_glyphs::kKeyboard);
  }
  static_cast<GlassToolBar*>(m_floatingBar)->setTinted(selecting);
  m_floatingBar->setVisible(m_mobile && !keyboardOpen);
  // isVisible() is also false while the page itself is not on show, so the placing waits for a
  // later run, such as the one from resizeEvent().
  if (m_floatingBar->isVisible()) {
    // Sized after the buttons above were shown or hidden, because the place depends on the new
    // size: a 56 by 300 bar on a 400 by 800 page goes to x 324, y 390.
    m_floatingBar->adjustSize();
    m_floatingBar->move(width() - m_floatingBar->width() - 20, height() - m_floatingBar->height() - 110);
    m_floatingBar->raise();
  }
  // The empty state's texts keep clear of the floating tool column.
  if (QLayout* column = m_empty->layout()) {
    // The bar's position is in page coordinates and is mapped into the empty view's own. mapFrom()
    // needs the page to be an ancestor of m_empty, which it is through the stack.
    const int barLeft = m_empty->mapFrom(this, m_floatingBar->pos()).x();
    // With the empty view 400 wide and the bar's left edge at 324 the right margin is 82, six
    // pixels clear of the bar; with the bar hidden it is 12.
    const int right = m_floatingBar->isVisible() ? std::max(12, m_empty->width() - barLeft + 6) : 12;
    column->setContentsMargins(12, 12, right, 12);
  }
}

// The keyboard is built at the first opening and kept for later ones. If the layouts have not
// arrived by then the panel gets no content yet, and the keyboards handler in bind() calls this
// again when they do.
void LibraryDetailScreen::showKeyboard() {
  if (!m_c.library) return;
  const bool wanted = m_c.library->isKeyboardOpen();
  if (wanted && !m_keyboard->content() && m_data && !m_data->keyboards().isEmpty())
    m_keyboard->setContent(
        new KeyboardScreen(QStringLiteral("keyboard_library"), KeyboardMode::LibraryDetail, m_c, m_data));
  m_keyboard->setPanelWidth(_calculateKeyboardWidth(this));
  m_keyboard->setWanted(wanted);
}

// The single place that sets m_mobile. Width class and window shape are separate questions: a
// small window on its side is mobile and landscape at once. Equal width and height count as
// portrait.
void LibraryDetailScreen::placeLayout() {
  m_mobile = Responsive::classOf(this) == WidthClass::Mobile;
  const QWidget* window = this->window();
  const bool landscape = window && window->width() > window->height();
  m_body->setDirection(landscape ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  m_strip->setOrientation(landscape ? Qt::Vertical : Qt::Horizontal);
  m_footerGap->setFixedHeight(landscape ? (m_mobile ? 85 : 2) : 0);
  // Hides the bar's tools on mobile, where showActions() shows the floating column in their stead.
  m_headerActions->setVisible(!m_mobile);
  const bool grid = m_c.library && m_c.library->isGridView();
  m_items->setLayoutKind(grid ? MediaItemsView::Layout::Grid : MediaItemsView::Layout::List, m_mobile);
  m_keyboard->setPanelWidth(_calculateKeyboardWidth(this));
}

void LibraryDetailScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The layout comes before the tools, which need the new m_mobile and place the floating column
  // by the page's new size.
  placeLayout();
  showActions();
}

bool LibraryDetailScreen::eventFilter(QObject* watched, QEvent* event) {
  // A press anywhere on the page takes the focus from the text field (not a press on the field itself).
  if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    // isAncestorOf() is false for widgets in other windows, so a press in a dialog leaves the text
    // focus alone.
    if (widget != m_search->field() && isAncestorOf(widget) && isVisible()) takeTextFocusAway();
  }
  // The press is not swallowed: the base filter returns false, and the row or button under it
  // still gets the event.
  return QWidget::eventFilter(watched, event);
}

}  // namespace korvane
