/*
 * Shows the player's key layouts as tabs and pages under a search bar, and turns presses into
 * edits of a search text. That text belongs to the library or the artists controller, depending on
 * the mode; the screen keeps no copy but shows it in a read-only field that observes it. A key,
 * backspace or clear changes the text first and then calls _triggerSearch, which reads it back and
 * builds the player command. Tabs and pages share one index, which buildLayouts sets up and the
 * accent and page handlers rely on.
 */
#include "features/library/keyboard_screen.h"

#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/artists/artists_controller.h"
#include "features/library/keyboard_key.h"
#include "features/library/library_detail_controller.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/glass_panel/glass_icon_button.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/swipe_pages.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace korvane {

Q_DECLARE_LOGGING_CATEGORY(lcLibrary)

namespace {

constexpr char16_t kBackspaceGlyph = 0xe14a;
constexpr char16_t kCloseGlyph = 0xe5cd;
constexpr char16_t kShrinkGlyph = 0xf1cf;  // close_fullscreen
// These lower-case words are stored as item data and go into the settings and the search; the
// dropdown shows them in capitals.
const QStringList kMethods = {QStringLiteral("start"), QStringLiteral("contain"), QStringLiteral("end")};

// The text without its last character: one code point, so never half of a surrogate pair.
QString withoutLastCharacter(QString text) {
  // For "a" followed by an emoji outside the basic plane the size is 3, the last two units form a
  // pair, and dropping 2 leaves "a". Chopping an empty text leaves it empty. A combining accent is
  // a code point of its own, so it goes before its letter.
  qsizetype drop = 1;
  if (text.size() >= 2 && text.back().isLowSurrogate() && text.at(text.size() - 2).isHighSurrogate())
    drop = 2;
  text.chop(drop);
  return text;
}

// Wraps content in a scroll area that shows a bar in the given direction only. The area takes
// ownership of content, which must already have its layout, since Qt does not show a layout added
// after setWidget. The area itself has no parent until the caller places it.
QScrollArea* transparentScroll(QWidget* content, Qt::Orientation direction) {
  auto* scroll = new QScrollArea;
  KineticScroll::enable(scroll);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(direction == Qt::Horizontal ? Qt::ScrollBarAsNeeded
                                                                   : Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(direction == Qt::Vertical ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
  scroll->setStyleSheet(theme::css::scrollArea({direction, 4, {}, 2, 0}));
  scroll->viewport()->setAutoFillBackground(false);
  scroll->viewport()->setAttribute(Qt::WA_TranslucentBackground);
  scroll->viewport()->setStyleSheet("background: transparent;");
  content->setAutoFillBackground(false);
  content->setAttribute(Qt::WA_TranslucentBackground);
  scroll->setWidget(content);
  return scroll;
}

}  // namespace

KeyboardScreen::KeyboardScreen(const QString& viewKey, KeyboardMode mode,
                               const LibraryControllers& controllers, ServerDataController* data,
                               QWidget* parent)
    : QWidget(parent), m_mode(mode), m_controllers(controllers), m_data(data) {
  setObjectName(viewKey);
  setAttribute(Qt::WA_TranslucentBackground);
  // Must be set before build, which hands the accent to the tabs, the keys and the dropdown's
  // style.
  m_accent = theme::accentColour();
  build();
  if (m_data) {
    // A new "kb" message brings new layouts: the tabs and pages are made again, the text stays.
    m_data->keyboards.onChange(this, [this](const QList<Json>& layouts) { buildLayouts(layouts); });
  }
  // The accent is stored as well as passed on, so that layouts arriving later are built with it.
  // keys(i) finds the keys of tab i because tabs and pages have the same order.
  theme::accent().onChange(this, [this](const QColor& accent) {
    m_accent = accent;
    for (KeyboardTab* tab : m_tabs) tab->setAccent(accent);
    for (int i = 0; i < m_tabs.size(); ++i) {
      for (KeyboardKey* key : keys(i)) key->setAccent(accent);
    }
  });
}

// Points into the controller that the mode selects, or is null when that controller is absent;
// callers check for null before each use.
TextValue* KeyboardScreen::editedText() const {
  if (m_mode == KeyboardMode::LibraryDetail)
    return m_controllers.library ? &m_controllers.library->searchController : nullptr;
  return m_controllers.artists ? &m_controllers.artists->searchController : nullptr;
}

Observable<bool>* KeyboardScreen::keyboardFlag() const {
  if (m_mode == KeyboardMode::LibraryDetail)
    return m_controllers.library ? &m_controllers.library->isKeyboardOpen : nullptr;
  return m_controllers.artists ? &m_controllers.artists->isKeyboardOpen : nullptr;
}

void KeyboardScreen::build() {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(10, 8, 10, 20);
  column->setSpacing(10);
  column->addWidget(_buildGlassAppBar());
  column->addWidget(_buildSearchArea());
  m_pages = new SwipePages(this);
  m_pages->setObjectName("keyboardPages");
  column->addWidget(m_pages, 1);
  // The tabs follow the page on show, so a page change marks the right tab whatever caused it.
  connect(m_pages, &SwipePages::currentChanged, this, [this](int index) {
    for (int i = 0; i < m_tabs.size(); ++i) m_tabs[i]->setChosen(i == index);
  });
  // Comes last because it fills m_tabRow and m_pages, which are made above. Without data the
  // keyboard starts with no tabs.
  buildLayouts(m_data ? m_data->keyboards() : QList<Json>());
}

QWidget* KeyboardScreen::_buildGlassAppBar() {
  auto* bar = new QFrame(this);
  bar->setObjectName("keyboardAppBar");
  bar->setStyleSheet(theme::css::frame("#keyboardAppBar", theme::white(12), theme::white(24), 18));
  auto* outer = new QHBoxLayout(bar);
  outer->setContentsMargins(6, 4, 6, 4);
  auto* strip = new QWidget;
  m_tabRow = new QHBoxLayout(strip);
  m_tabRow->setContentsMargins(0, 0, 0, 0);
  m_tabRow->setSpacing(6);
  // Keeps the tabs at the left; buildLayouts inserts each tab by index, which leaves this stretch
  // at the end.
  m_tabRow->addStretch(1);
  QScrollArea* scroll = transparentScroll(strip, Qt::Horizontal);
  // A tab is 34 high, so this leaves 4 to spare.
  scroll->setFixedHeight(38);
  outer->addWidget(scroll);
  return bar;
}

QWidget* KeyboardScreen::_buildSearchArea() {
  auto* area = new QFrame(this);
  area->setObjectName("keyboardSearchArea");
  area->setFixedHeight(kSearchBarHeight);
  area->setStyleSheet(theme::css::frame("#keyboardSearchArea", theme::white(14), theme::white(26), 16));
  auto* row = new QHBoxLayout(area);
  row->setContentsMargins(8, 6, 8, 6);
  row->setSpacing(6);
  row->addWidget(_buildSearchMethodDropdown());

  auto* divider = new QFrame(area);
  divider->setFixedSize(1, 28);
  divider->setStyleSheet(theme::css::fill(theme::white(40)));
  row->addWidget(divider);

  const QColor orange = theme::colour(theme::kOrangeAccent);
  m_clear = new GlassIconButton(
      kCloseGlyph, orange, [this] { _handleClear(); }, QStringLiteral("Clear search"), area);
  m_clear->setObjectName("keyboardClear");
  row->addWidget(m_clear);

  m_field = new QLineEdit(area);
  m_field->setObjectName("keyboardSearchText");
  m_field->setAccessibleName(QStringLiteral("Search text"));
  // The field only displays: its text comes from the observer below, and nothing carries an edit
  // from here back to the controller.
  m_field->setReadOnly(true);
  m_field->setAlignment(Qt::AlignCenter);
  m_field->setPlaceholderText(QStringLiteral("SEARCHING..."));
  QFont text = m_field->font();
  text.setPixelSize(17);
  text.setBold(true);
  text.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  m_field->setFont(text);
  m_field->setStyleSheet(theme::css::rule(
      "QLineEdit", "border: none; " + theme::css::text({theme::colour(theme::kEntryCyan), 0, 0, 0, true})));
  row->addWidget(m_field, 1);

  m_backspace = new GlassIconButton(
      kBackspaceGlyph, orange, [this] { _handleBackspace(); }, QStringLiteral("Backspace"), area);
  m_backspace->setObjectName("keyboardBackspace");
  row->addWidget(m_backspace);

  m_close = new GlassIconButton(
      kShrinkGlyph, theme::colour(theme::kIconWhite),
      [this] {
        // Closing only lowers the flag in the controller; the screen does not hide itself.
        if (Observable<bool>* flag = keyboardFlag()) flag->set(false);
      },
      QStringLiteral("Close keyboard"), area);
  m_close->setObjectName("keyboardClose");
  row->addWidget(m_close);

  if (TextValue* edited = editedText()) {
    edited->observe(this, [this](const QString& value) {
      m_field->setText(value);
      m_clear->setVisible(!value.isEmpty());
    });
  }
  return area;
}

QComboBox* KeyboardScreen::_buildSearchMethodDropdown() {
  m_method = new QComboBox(this);
  m_method->setObjectName("keyboardMethod");
  m_method->setAccessibleName(QStringLiteral("Search method"));
  for (const QString& method : kMethods) m_method->addItem(method.toUpper(), method);
  m_method->setStyleSheet(
      theme::css::rule("QComboBox", "border: none; padding: 0 6px; min-width: 84px; " +
                                        theme::css::text({theme::colour(theme::kWhite), 0, 700, 0, true})) +
      theme::css::rule(
          "QComboBox QAbstractItemView",
          "background: " + theme::css::colour(theme::colour(theme::kMenuFill)) + "; color: white;" +
              " selection-background-color: " + theme::css::colour(theme::alpha(m_accent, 120)) + ";"));
  if (m_controllers.storage) {
    m_controllers.storage->settings.observe(this, [this](const Settings& settings) {
      // Following the settings must not look like a choice by the user, so the dropdown's signals
      // are held back while the index is set.
      const QSignalBlocker quiet(m_method);
      const int index = m_method->findData(settings.searchMethod);
      // A stored method that is not in the list gives -1, and the dropdown then keeps what it
      // shows.
      if (index >= 0) m_method->setCurrentIndex(index);
    });
  }
  // activated comes only from the user, and also when the same entry is picked again, which sends
  // the search once more.
  connect(m_method, &QComboBox::activated, this,
          [this](int index) { chooseMethod(m_method->itemData(index).toString()); });
  return m_method;
}

void KeyboardScreen::buildLayouts(const QList<Json>& layouts) {
  // Read before the pages are cleared, so that the user stays on the same tab number when new
  // layouts arrive.
  const int current = m_pages->currentIndex();
  qDeleteAll(m_tabs);
  m_tabs.clear();
  m_pages->clear();
  for (const Json& layout : layouts) {
    // The tests run in this order so that "keys" is looked up only in an object that has it. A bad
    // layout, row or key is skipped alone and the rest is still shown.
    if (!layout.is_object() || !layout.contains("keys") || !layout["keys"].is_array()) {
      qCInfo(lcLibrary) << "keyboard layout without a list of keys; skipped";
      continue;
    }
    QList<QStringList> rows;
    for (const Json& row : layout["keys"]) {
      if (!row.is_array()) {
        qCInfo(lcLibrary) << "keyboard row that is not a list; skipped";
        continue;
      }
      QStringList keys;
      for (const Json& key : row) {
        if (!key.is_string()) {
          qCInfo(lcLibrary) << "keyboard key that is not a text; skipped";
          continue;
        }
        keys << toQString(key.get<std::string>());
      }
      rows << keys;
    }
    const QString name = layout.contains("name") ? textForm(layout["name"]).toUpper() : QString();
    auto* tab = new KeyboardTab(name, m_accent);
    // Counted from the tabs made so far, not from the message: if the second of three layouts is
    // skipped, the third gets index 1, the same as its page.
    const int index = int(m_tabs.size());
    connect(tab, &QAbstractButton::clicked, this, [this, index] { m_pages->setCurrentIndex(index); });
    m_tabRow->insertWidget(index, tab);
    // Both tabs must be in one window for setTabOrder, so the new tab is put in the row first.
    // Here m_tabs.last() is still the previous tab.
    if (!m_tabs.isEmpty()) QWidget::setTabOrder(m_tabs.last(), tab);
    m_tabs << tab;
    m_pages->addPage(_buildKeyboardLayout(rows));
  }
  // With tab 3 open and only two new layouts, the upper bound is 1 and tab 1 is shown. With none,
  // the inner max keeps the bound at 0 instead of -1, as std::clamp needs a range that is not
  // reversed.
  m_pages->setCurrentIndex(std::clamp(current, 0, std::max(0, int(m_tabs.size()) - 1)), false);
  // New tabs start unchosen, so the mark is set here without relying on a currentChanged signal.
  for (int i = 0; i < m_tabs.size(); ++i) m_tabs[i]->setChosen(i == m_pages->currentIndex());
}

// Each row is followed by a gap of 6, so four rows of keys take 4 × (48 + 6) = 216. The stretch
// keeps them at the top of a taller page.
QWidget* KeyboardScreen::_buildKeyboardLayout(const QList<QStringList>& rows) {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  for (const QStringList& keys : rows) {
    column->addWidget(_buildKeyRow(keys));
    column->addSpacing(6);
  }
  column->addStretch(1);
  return transparentScroll(content, Qt::Vertical);
}

QWidget* KeyboardScreen::_buildKeyRow(const QStringList& keys) {
  auto* row = new QWidget;
  row->setAttribute(Qt::WA_TranslucentBackground);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(3, 0, 3, 0);  // 3 at each side of a key
  line->setSpacing(6);
  // Equal stretch shares the row out evenly: at 600 wide, ten keys have 600 - 6 - 9 × 6 = 540
  // between them, 54 each. Rows with fewer keys get wider ones.
  for (const QString& key : keys) line->addWidget(_buildKeyButton(key), 1);
  return row;
}

KeyboardKey* KeyboardScreen::_buildKeyButton(const QString& key) {
  auto* button = new KeyboardKey(key, m_accent);
  button->setFixedHeight(kKeyHeight);
  // The key text is captured by value, because the lists it comes from are gone once buildLayouts
  // returns.
  connect(button, &QAbstractButton::clicked, this, [this, key] { _handleKeyPress(key); });
  return button;
}

// Searches the whole page below its scroll area, and gives an empty list when there is no such
// page.
QList<KeyboardKey*> KeyboardScreen::keys(int layout) const {
  QWidget* page = m_pages->page(layout);
  return page ? page->findChildren<KeyboardKey*>() : QList<KeyboardKey*>();
}

// Keys show capitals but type lower case: "A" after "ab" gives "aba". Without storage there is no
// search method to use, so the text is left as it is.
void KeyboardScreen::_handleKeyPress(const QString& key) {
  TextValue* edited = editedText();
  if (!edited || !m_controllers.storage) return;
  edited->set(edited->get() + key.toLower());
  _triggerSearch(m_controllers.storage->settings().searchMethod);
}

void KeyboardScreen::_handleBackspace() {
  TextValue* edited = editedText();
  // With nothing to remove, no search is sent either.
  if (!edited || edited->get().isEmpty() || !m_controllers.storage) return;
  edited->set(withoutLastCharacter(edited->get()));
  _triggerSearch(m_controllers.storage->settings().searchMethod);
}

void KeyboardScreen::_handleClear() {
  TextValue* edited = editedText();
  if (!edited || edited->get().isEmpty() || !m_controllers.storage) return;
  // The search is still sent, now with an empty text, so the player learns that the text was
  // cleared.
  edited->set(QString());
  _triggerSearch(m_controllers.storage->settings().searchMethod);
}

void KeyboardScreen::chooseMethod(const QString& method) {
  MyStorageController* storage = m_controllers.storage;
  if (!storage) return;
  // Changed in memory only: the settings page offers to save it.
  storage->settings.edit().searchMethod = method;
  storage->isSettingsChanged.set(true);
  storage->settings.refresh();
  // The method is passed on directly; the key handlers read it from the settings, where it has
  // just been written.
  _triggerSearch(method);
}

// Builds and sends the search for the current text. Both controllers are needed in either mode:
// the library gives the id and type, while the artists controller gives the chosen artists for a
// library search and takes the page size for an artist search. The link is checked only at the
// end, so without it everything but the sending still happens.
void KeyboardScreen::_triggerSearch(const QString& method) {
  const LibraryControllers& c = m_controllers;
  const TextValue* edited = editedText();
  if (!c.storage || !c.library || !c.artists || !edited) return;
  const QString libid = c.library->libraryId();
  const cmd::LibraryQuery query = libraryQuery(*c.storage, libid, c.library->libraryType(), method);
  QString command;
  if (m_mode == KeyboardMode::LibraryDetail) {
    // The chosen artists of this library go along, so typing keeps that filter.
    command = cmd::libraryItemsFirstPage(query, edited->get(),
                                         chosenArtistIds(c.artists->selectedArtists(), libid));
  } else if (const auto search = cmd::artistsKeyboardSearch(query, edited->get())) {
    command = *search;
    // Set only once there is a command, so a search that cannot be built leaves the list's page
    // size alone.
    c.artists->setListPageSize(query.pageSize);
  } else {
    qCInfo(lcLibrary) << "library id" << libid << "is not a whole number; the artist search is not sent";
    return;
  }
  if (c.link) c.link->sendCommandToPlayer(command);
}

}  // namespace korvane
