#include "features/setting/settings_screen.h"

#include "core/helpers/icons.h"
#include "core/helpers/log.h"
#include "core/helpers/overlay.h"
#include "core/helpers/timings.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/remote/websocket_controller.h"
#include "features/setting/add_keyword_dialog.h"
#include "features/setting/exclusion_chips.h"
#include "features/setting/settings_button.h"
#include "features/setting/settings_commands.h"
#include "features/setting/settings_landscape_view.h"
#include "features/setting/settings_lock_card.h"
#include "features/setting/settings_portrait_view.h"
#include "features/setting/settings_row.h"
#include "features/setting/settings_rules.h"
#include "features/setting/settings_search.h"
#include "features/setting/settings_style.h"
#include "features/setting/theme_color_dialog.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/glass_panel/glass_icon_button.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/plain_text_label.h"
#include "shell/tabletmain_controller.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcSettingsPage, "korvane.settings.page")

namespace korvane {

namespace {

constexpr char16_t kSearchGlyph = 0xe8b6;
constexpr char16_t kCloseGlyph = 0xe5cd;
constexpr char16_t kHomeGlyph = 0xe88a;
const QString kUnlockSecretSource = QStringLiteral("settings lock card");

NoticeStyle styleOf(MyStorageController::NoticeKind kind) {
  return kind == MyStorageController::NoticeKind::Success ? NoticeStyle::Success : NoticeStyle::Error;
}

}  // namespace

SettingsScreen::SettingsScreen(WebsocketController* link, MyStorageController* storage,
                               TabletMainController* tablet, ServerDataController* data, QWidget* parent)
    : QWidget(parent),
      m_link(link),
      m_storage(storage),
      m_tablet(tablet),
      m_data(data),
      m_edits(storage, data),
      m_accent(m_edits.accent()),
      m_unlockTimer(new QTimer(this)) {
  setObjectName("settingsScreen");
  m_unlockTimer->setSingleShot(true);
  connect(m_unlockTimer, &QTimer::timeout, this, [this] { m_state.isUnlocking.set(false); });

  m_park = new QWidget(this);
  m_park->hide();
  m_body = new QStackedWidget(this);
  m_lockPage = _buildAccessDeniedScreen();
  m_body->addWidget(m_lockPage);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(_buildAppBar());
  layout->addWidget(m_body, 1);

  if (m_storage) {
    m_storage->settings.onChange(this, [this](const Settings&) { followSettings(); });
    m_storage->isSettingsChanged.observe(m_save, [this](bool changed) { m_save->setEnabled(changed); });
    connect(m_storage, &MyStorageController::noticeRequested, this,
            [](const QString& title, const QString& message, MyStorageController::NoticeKind kind) {
              Overlay::instance().showSnackBar(title, message, styleOf(kind));
            });
  } else {
    m_save->setEnabled(false);
  }
  // The feature map is replaced whole; the dispatcher raises the server data's rebuild signal after it.
  if (m_data) connect(m_data, &Controller::rebuildRequested, this, &SettingsScreen::followSettings);
  followAccess();
}

SettingsScreen::~SettingsScreen() { log::setSecrets(kUnlockSecretSource, {}); }

// ---- frame ------------------------------------------------------------------------------------------

QWidget* SettingsScreen::_buildAppBar() {
  m_appBar = new QWidget(this);
  m_appBar->setObjectName("settingsAppBar");
  auto* line = new QHBoxLayout(m_appBar);
  line->setContentsMargins(16, 8, 16, 8);
  line->setSpacing(12);
  m_home = new GlassIconButton(
      kHomeGlyph, theme::white(220),
      [this] {
        if (m_tablet) m_tablet->setSelectedMenuIndex(PageId::Home);
      },
      QStringLiteral("Home"), m_appBar);
  auto* title = plainTextLabel(QStringLiteral("Settings"), m_appBar);
  title->setStyleSheet(settings_style::text(theme::colour(theme::kWhite), 20, 700));
  line->addWidget(m_home);
  line->addWidget(title, 1);
  line->addWidget(_buildSaveButton());
  return m_appBar;
}

SettingsButton* SettingsScreen::_buildSaveButton() {
  m_save =
      new SettingsButton(QStringLiteral("SAVE CHANGES"), SettingsButton::Style::Filled, accent(), m_appBar);
  m_save->setObjectName("settingsSaveButton");
  connect(m_save, &QAbstractButton::clicked, this, &SettingsScreen::_handleSave);
  return m_save;
}

QWidget* SettingsScreen::_buildAccessDeniedScreen() {
  auto* scroll = new QScrollArea;
  KineticScroll::enable(scroll);
  auto* holder = new QWidget;
  holder->setObjectName("settingsLockHolder");
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(16, 24, 16, 24);
  m_lock = new SettingsLockCard(accent(), holder);
  layout->addStretch(1);
  layout->addWidget(m_lock, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  scroll->setWidget(holder);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(QStringLiteral("QScrollArea, #settingsLockHolder { background: transparent; }"));
  scroll->viewport()->setAutoFillBackground(false);

  connect(m_lock, &SettingsLockCard::unlockRequested, this, &SettingsScreen::_handleUnlock);
  connect(m_lock, &SettingsLockCard::homeRequested, this, [this] {
    if (m_tablet) m_tablet->setSelectedMenuIndex(PageId::Home);
  });
  connect(m_lock, &SettingsLockCard::eyeToggled, this,
          [this] { m_state.obscureUnlockKey.set(!m_state.obscureUnlockKey()); });
  // What is typed here is a key: hidden from the log from its first keystroke.
  connect(m_lock->keyInput(), &QLineEdit::textChanged, this, [this](const QString& text) {
    log::setSecrets(kUnlockSecretSource, {text, text.trimmed()});
    m_lock->showError({});
  });
  m_state.obscureUnlockKey.observe(m_lock, [this](bool obscured) { m_lock->setObscured(obscured); });
  m_state.isUnlocking.observe(m_lock, [this](bool busy) { m_lock->setBusy(busy); });
  return scroll;
}

QWidget* SettingsScreen::_buildSearchField() {
  auto* box = new QWidget;
  box->setObjectName("settingsSearchBox");
  box->setAttribute(Qt::WA_StyledBackground);
  box->setStyleSheet(
      theme::css::frame(QStringLiteral("#settingsSearchBox"), theme::white(12), theme::white(36), 16));
  auto* line = new QHBoxLayout(box);
  line->setContentsMargins(14, 4, 6, 4);
  line->setSpacing(8);
  auto* mark = plainTextLabel(icons::text(kSearchGlyph), box);
  mark->setFont(icons::font(20));
  mark->setStyleSheet(theme::css::label(theme::white(150)));
  m_search = new QLineEdit(box);
  m_search->setPlaceholderText(QStringLiteral("Search Settings"));
  m_search->setAccessibleName(QStringLiteral("Search Settings"));
  m_search->setFrame(false);
  m_search->setStyleSheet(theme::css::rule(
      QStringLiteral("QLineEdit"), settings_style::text(theme::colour(theme::kWhite), theme::kTypeBody) +
                                       QStringLiteral(" border: none; padding: 8px 0;")));
  m_clearSearch = new GlassIconButton(
      kCloseGlyph, theme::white(190), [this] { m_search->clear(); }, QStringLiteral("Clear search"), box);
  line->addWidget(mark);
  line->addWidget(m_search, 1);
  line->addWidget(m_clearSearch);
  connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
    m_state.searchQuery.set(settings_search::normalised(text));
    m_state.selectedSectionIndex.set(0);
  });
  m_state.searchQuery.observe(m_clearSearch,
                              [this](const QString& query) { m_clearSearch->setVisible(!query.isEmpty()); });
  return box;
}

void SettingsScreen::_buildSettingsBody() {
  CatalogActions actions;
  actions.openColorPicker = [this] { _openColorPicker(); };
  actions.openAddKeyword = [this] { _showAddKeywordDialog(); };
  actions.pickWallpaper = [this] {
    if (m_storage) m_storage->pickBackgroundImage();
  };
  m_catalog = buildSettingsCatalog(m_edits, actions);
  // Every section's body belongs to the page from the start: the layout in use takes only those it
  // shows (the landscape one a single section), and a body left without a parent would outlive the page.
  for (const SettingsSection& section : m_catalog->sections) section.body->setParent(m_park);

  m_settingsPage = new QWidget;
  m_settingsPage->setObjectName("settingsBody");
  auto* layout = new QVBoxLayout(m_settingsPage);
  layout->setContentsMargins(0, 4, 0, 0);
  layout->setSpacing(10);
  auto* searchLine = new QHBoxLayout;
  searchLine->setContentsMargins(16, 0, 16, 0);
  searchLine->addWidget(_buildSearchField());
  layout->addLayout(searchLine);
  m_layouts = new QStackedWidget(m_settingsPage);
  m_portrait = new SettingsPortraitView(m_catalog->sections, m_state, m_layouts);
  m_landscape = new SettingsLandscapeView(m_catalog->sections, m_state, m_park, m_layouts);
  m_layouts->addWidget(m_portrait);
  m_layouts->addWidget(m_landscape);
  layout->addWidget(m_layouts, 1);
  m_body->addWidget(m_settingsPage);

  for (SettingsRow* row : m_catalog->allRows()) row->setAccent(m_accent);
  m_portrait->setAccent(m_accent);
  m_landscape->setAccent(m_accent);
  m_state.searchQuery.onChange(this, [this](const QString&) { applySearch(); });
  applyLayout();
  applySearch();
}

// ---- following the settings, the player and the window ----------------------------------------------

void SettingsScreen::followAccess() {
  const bool admin = m_storage && m_storage->settings().isAdminUser;
  const bool granted = m_data && settings_rules::isGranted(m_data->gas, "ar");
  m_appBar->setVisible(admin);
  if (admin && granted) {
    if (!m_catalog) _buildSettingsBody();
    m_body->setCurrentWidget(m_settingsPage);
  } else {
    m_body->setCurrentWidget(m_lockPage);
  }
}

void SettingsScreen::followSettings() {
  followAccess();
  applyAccent();
  if (!m_catalog) return;
  for (SettingsRow* row : m_catalog->allRows()) row->sync();
  applySearch();
}

void SettingsScreen::applyAccent() {
  const QColor now = accent();
  if (now == m_accent) return;
  m_accent = now;
  m_save->setAccent(now);
  m_lock->setAccent(now);
  if (!m_catalog) return;
  for (SettingsRow* row : m_catalog->allRows()) row->setAccent(now);
  m_portrait->setAccent(now);
  m_landscape->setAccent(now);
}

void SettingsScreen::applySearch() {
  if (!m_catalog) return;
  const QString query = m_state.searchQuery();
  QList<int> kept;
  for (int i = 0; i < m_catalog->sections.size(); ++i) {
    const SettingsSection& section = m_catalog->sections.at(i);
    bool keep = query.isEmpty() || settings_search::contains(section.title, query);
    for (SettingsRow* row : section.rows) {
      const bool present = row->isPresent();
      const bool matches = !row->label().isEmpty() && settings_search::contains(row->label(), query);
      keep = keep || (present && matches);
      row->setVisible(present && (row->type() == RowType::SectionLabel || query.isEmpty() || matches));
      row->setQuery(query);
    }
    if (keep) kept << i;
  }
  m_kept = kept;
  m_portrait->setKept(kept);
  m_landscape->setKept(kept);
}

bool SettingsScreen::isRowShown(const SettingsRow* row) { return row && !row->isHidden(); }

bool SettingsScreen::isLandscape() const {
  const QWidget* w = window();
  return w->width() > w->height();
}

bool SettingsScreen::isShowingSettings() const {
  return m_settingsPage && m_body->currentWidget() == m_settingsPage;
}

void SettingsScreen::applyLayout() {
  if (!m_catalog) return;
  const bool landscape = isLandscape();
  if (m_landscapeShown == landscape) return;
  m_landscapeShown = landscape;
  // The same rows move to the other layout; the one being typed in keeps its text and gets the focus back.
  QPointer<QWidget> focused = QApplication::focusWidget();
  if (focused && !m_settingsPage->isAncestorOf(focused)) focused = nullptr;
  if (landscape) {
    m_landscape->adopt();
    m_layouts->setCurrentWidget(m_landscape);
  } else {
    m_landscape->release();
    m_portrait->adopt();
    m_layouts->setCurrentWidget(m_portrait);
  }
  qCDebug(lcSettingsPage) << (landscape ? "landscape layout" : "portrait layout");
  if (focused && focused->isVisible()) focused->setFocus(Qt::OtherFocusReason);
}

void SettingsScreen::watchWindow() {
  QWidget* w = window();
  if (w == m_window) return;
  if (m_window && m_window != this) m_window->removeEventFilter(this);
  m_window = w;
  if (w != this) w->installEventFilter(this);
}

void SettingsScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  watchWindow();
  applyLayout();
}

void SettingsScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  applyLayout();
}

bool SettingsScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_window && event->type() == QEvent::Resize) applyLayout();
  return QWidget::eventFilter(watched, event);
}

void SettingsScreen::mousePressEvent(QMouseEvent* event) {
  // A tap where no control is puts the keyboard away.
  if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) focused->clearFocus();
  QWidget::mousePressEvent(event);
}

// ---- actions ----------------------------------------------------------------------------------------

void SettingsScreen::_handleUnlock() {
  if (m_state.isUnlocking()) return;
  const QString key = m_lock->keyInput()->text().trimmed();
  if (key.isEmpty()) return;
  // A key the quote rule would change is not the key the player gets: refused here, before it is used.
  if (const std::optional<QString> reason =
          settings_rules::keyError(key, settings_rules::KeyKind::AdminKey)) {
    m_lock->showError(*reason);
    return;
  }
  m_state.isUnlocking.set(true);
  if (m_storage) {
    // In memory only: stored if the player accepts it; the unsaved-changes flag is not touched.
    m_storage->settings.edit().adminKey = key;
    m_storage->adminKeyController.set(key);
  }
  if (m_link) m_link->sendCommandToPlayer(cmd::checkTypedAdminKey(key));
  m_unlockTimer->start(Timings::current().unlockBusyMs);
}

void SettingsScreen::_handleSave() {
  if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) focused->clearFocus();
  if (!m_storage) return;
  if (m_catalog) {
    for (SettingsRow* row : m_catalog->allRows()) {
      if (const std::optional<QString> reason = row->error()) {
        row->showError();
        Overlay::instance().showSnackBar(QStringLiteral("Not saved"),
                                         row->label() + QStringLiteral(": ") + *reason, NoticeStyle::Error);
        return;
      }
    }
  }
  m_storage->saveSettings(SaveOrigin::SettingsScreen);
}

void SettingsScreen::_showAddKeywordDialog() {
  QPointer<ExclusionChips> chips = m_catalog ? m_catalog->chips : nullptr;
  const SettingsEdits edits = m_edits;
  auto* dialog = new AddKeywordDialog(accent(), [edits, chips](const QString& keyword) {
    // Exact comparison: a keyword that differs only in letter case is a new one.
    if (keyword.isEmpty() || edits.settings().excludedList.contains(keyword)) return;
    edits.changeWithoutRefresh([&](Settings& s) { s.excludedList.append(keyword); });
    if (chips) chips->setKeywords(edits.settings().excludedList);
  });
  Overlay::instance().openDialog(dialog);
}

void SettingsScreen::_openColorPicker() {
  const SettingsEdits edits = m_edits;
  auto* dialog = new ThemeColorDialog(accent().rgba(), accent(), [edits](QRgb colour) {
    edits.updateSetting([colour](Settings& s) { s.primarythemecolor = colour; });
  });
  if (m_storage) {
    m_storage->settings.onChange(dialog,
                                 [dialog, edits](const Settings&) { dialog->setAccent(edits.accent()); });
  }
  Overlay::instance().openDialog(dialog);
}

}  // namespace korvane
