/*
 * Shows either a lock view or the admin tools in one stack, depending on whether AdminLink accepts
 * the user as administrator. showAccess makes that choice at the start and again when the settings
 * or the server data change; the tools are built on the first unlock and then kept. The selected
 * tab lives in AdminController: taps, arrow keys and swipes all end in selectedTab, whose observer
 * showSelectedTab marks the buttons and shows or hides the save button. Tab labels, icons and
 * pages are tied together only by index, so their order must agree.
 */
#include "features/admin/admin_screen.h"

#include "core/helpers/icons.h"
#include "core/routes/page_ids.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/admin/admin_controller.h"
#include "features/admin/admin_views.h"
#include "features/admin/audio_output_widget.h"
#include "features/admin/flying_text_tab.h"
#include "features/admin/session_tab.h"
#include "features/admin/wifi_connect_widget.h"
#include "shared/theme/theme.h"
#include "shared/widgets/swipe_pages.h"
#include "shell/tabletmain_controller.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Position of the flying-text tab in tabLabels and of its page in _buildTools. It decides when the
// save button shows, so it has to move with them.
constexpr int kFlyingTextTab = 2;

// One tab of the bar: icon and label, in the accent with an indicator line while selected. Left and
// Right move to the neighbouring tab.
class TabButton final : public Pressable {
 public:
  // step gets -1 or 1 from the arrow keys. The button knows nothing of its neighbours and leaves
  // the choice of the next tab to its creator.
  TabButton(const QString& label, char16_t icon, const QColor& accent, std::function<void(int)> step)
      : m_icon(icon), m_accent(accent), m_step(std::move(step)) {
    setText(label);
    setAccessibleName(label);
    setCheckable(true);
    QFont f = font();
    f.setPixelSize(13);
    f.setBold(true);
    setFont(f);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(label);
  }
  // Asks for 60 px beyond the text, while paintEvent needs 38 to draw the label (22 icon, 8 gap, 8
  // spare), so a tab at its preferred width has room for it.
  [[nodiscard]] QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text()) + 60, 48}; }
  // Lets the layout shrink a tab below the width of its label; paintEvent then draws the icon
  // alone.
  [[nodiscard]] QSize minimumSizeHint() const override { return {44, 48}; }

 protected:
  // Left and Right are accepted even without a step callback, so they do not travel on to the
  // parent. Other keys keep the handling of Pressable.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
      if (m_step) m_step(event->key() == Qt::Key_Left ? -1 : 1);
      event->accept();
      return;
    }
    Pressable::keyPressEvent(event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = isChecked() ? m_accent : theme::white(isHovered() ? 200 : 140);
    const QFontMetrics metrics(font());
    // Too narrow for the label (a phone): the icon alone, the label stays the tab's name.
    const bool withLabel = width() >= 22 + 8 + metrics.horizontalAdvance(text()) + 8;
    // Icon and label are centred as one block. With a 90 px label in a 160 px tab, content is 120
    // and x is 20, so the label starts at 50. In a 120 px tab the same label would need 128, so
    // only the icon is drawn.
    const int content = withLabel ? 22 + 8 + metrics.horizontalAdvance(text()) : 22;
    const int x = std::max(4, (width() - content) / 2);
    p.setFont(icons::font(20));
    p.setPen(ink);
    p.drawText(QRect(x, 0, 22, height() - 4), Qt::AlignCenter, icons::text(m_icon));
    if (withLabel) {
      p.setFont(font());
      p.drawText(QRect(x + 30, 0, width() - x - 30, height() - 4), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
    if (isChecked()) {
      p.setPen(Qt::NoPen);
      p.setBrush(m_accent);
      p.drawRoundedRect(QRectF(x, height() - 4, content, 3), 1.5, 1.5);
    }
    paintFocusRing(p, QRectF(rect()).adjusted(1, 1, -1, -1), 10, m_accent);
  }

 private:
  char16_t m_icon;
  QColor m_accent;
  std::function<void(int)> m_step;
};

}  // namespace

const QStringList& AdminScreen::tabLabels() {
  static const QStringList labels{"Audio Output", "WiFi", "FLYING TEXT", "SESSION CTRL"};
  return labels;
}

AdminScreen::AdminScreen(const Controllers& controllers, QWidget* parent)
    : QWidget(parent),
      m_c(controllers),
      m_link(controllers.link, controllers.storage, controllers.data),
      m_accent(theme::accentColour()) {
  setObjectName(QStringLiteral("AdminScreen"));
  setAttribute(Qt::WA_TranslucentBackground);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  m_stack = new QStackedWidget(this);
  column->addWidget(m_stack);
  // The lock view is built in any case, so showAccess has something to show before the tools
  // exist.
  m_lockView = _buildLock();
  m_stack->addWidget(m_lockView);
  // The key check and the feature map arrive apart: either may unlock or lock the page.
  if (m_c.storage) m_c.storage->settings.onChange(this, [this](const Settings&) { showAccess(); });
  if (m_c.data) connect(m_c.data, &Controller::rebuildRequested, this, &AdminScreen::showAccess);
  // Settles the first view from what is already known, without waiting for a change.
  showAccess();
}

void AdminScreen::showAccess() {
  const bool locked = !m_link.isAdmin();
  // Building waits for the first unlock. When access is lost the tools stay in the stack, hidden,
  // and the next unlock shows the same ones again.
  if (!locked && !m_tools) {
    m_tools = _buildTools();
    m_stack->addWidget(m_tools);
  }
  m_locked = locked;
  m_stack->setCurrentWidget(locked ? m_lockView : m_tools);
  // The save button is a child of the screen and not of the tools, so changing the stack's page
  // does not hide it. Locking does not change the selected tab either, so its visibility has to be
  // set here as well.
  if (m_save) m_save->setVisible(!locked && m_c.admin->selectedTab() == kFlyingTextTab);
}

QWidget* AdminScreen::_buildLock() {
  auto* view = new QWidget;
  view->setObjectName(QStringLiteral("adminLock"));
  auto* column = new QVBoxLayout(view);
  column->setContentsMargins(40, 40, 40, 40);
  column->setSpacing(14);
  column->addStretch(1);
  auto* icon = admin::glyphLabel(admin::glyph::kLock, m_accent, 64, view);
  icon->setAlignment(Qt::AlignCenter);
  column->addWidget(icon);
  auto* title = new QLabel(QStringLiteral("ACCESS RESTRICTED"), view);
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet(
      QStringLiteral("color: white; font-size: 22px; font-weight: 800; letter-spacing: 2px;"));
  column->addWidget(title);
  auto* hint = new QLabel(QStringLiteral("Unlock with the Admin Key in Settings."), view);
  hint->setAlignment(Qt::AlignCenter);
  hint->setStyleSheet(QStringLiteral("color: rgba(255,255,255,150); font-size: 14px;"));
  column->addWidget(hint);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* settings =
      new admin::ActionButton(QStringLiteral("OPEN SETTINGS"), admin::glyph::kSettings, m_accent, [this] {
        // Leaving the page means setting the shell's menu index. Without a tablet controller the
        // button does nothing.
        if (m_c.tablet) m_c.tablet->selectedMenuIndex.set(toIndex(PageId::Settings));
      });
  settings->setFilled(true);
  auto* home =
      new admin::ActionButton(QStringLiteral("GO BACK HOME"), admin::glyph::kHome, theme::white(220), [this] {
        if (m_c.tablet) m_c.tablet->selectedMenuIndex.set(toIndex(PageId::Home));
      });
  buttons->addWidget(settings);
  buttons->addWidget(home);
  buttons->addStretch(1);
  column->addSpacing(10);
  column->addLayout(buttons);
  column->addStretch(2);
  return view;
}

QWidget* AdminScreen::_buildAppBar() {
  auto* bar = new QWidget;
  auto* column = new QVBoxLayout(bar);
  column->setContentsMargins(12, 6, 12, 0);
  column->setSpacing(4);
  auto* top = new QHBoxLayout;
  auto* home = new QToolButton(bar);
  home->setObjectName(QStringLiteral("adminHome"));
  home->setAccessibleName(QStringLiteral("Home"));
  home->setToolTip(QStringLiteral("Home"));
  home->setIcon(icons::icon(admin::glyph::kHome, m_accent, 26));
  home->setIconSize({26, 26});
  home->setAutoRaise(true);
  home->setFocusPolicy(Qt::StrongFocus);
  home->setStyleSheet(
      QStringLiteral("QToolButton { background: transparent; border: none; padding: 6px; }"
                     "QToolButton:focus { border: 1px solid white; border-radius: 8px; }"));
  connect(home, &QToolButton::clicked, this, [this] {
    if (m_c.tablet) m_c.tablet->selectedMenuIndex.set(toIndex(PageId::Home));
  });
  top->addWidget(home);
  auto* title = new QLabel(QStringLiteral("ADMIN FEATURES"), bar);
  title->setStyleSheet(QStringLiteral("color: %1; font-size: 18px; font-weight: 800; letter-spacing: 2px;")
                           .arg(m_accent.name()));
  top->addWidget(title, 1);
  column->addLayout(top);
  auto* tabs = new QHBoxLayout;
  tabs->setSpacing(4);
  // Same order and count as tabLabels: the loop below reads icons[i] for each label, so a label
  // added without an icon would read past the end.
  const char16_t icons[] = {admin::glyph::kSpeaker, admin::glyph::kWifi, admin::glyph::kTextFields,
                            admin::glyph::kTimer};
  for (int i = 0; i < tabLabels().size(); ++i) {
    // Stops at the ends and does not wrap: from tab 3 a step of 1 gives 4, which is clamped to 3.
    // m_tabs is still being filled at this point, but the callback reads it only on a key press.
    auto* tab = new TabButton(tabLabels()[i], icons[i], m_accent, [this](int step) {
      const int next = std::clamp(m_c.admin->selectedTab() + step, 0, int(m_tabs.size()) - 1);
      selectTab(next);
      // The focus moves along with the selection, so the next arrow key reaches the new tab and
      // goes on from there.
      m_tabs[next]->setFocus(Qt::TabFocusReason);
    });
    connect(tab, &QAbstractButton::clicked, this, [this, i] { selectTab(i); });
    tabs->addWidget(tab);
    m_tabs << tab;
  }
  column->addLayout(tabs);
  return bar;
}

QWidget* AdminScreen::_buildTools() {
  auto* tools = new QWidget;
  auto* column = new QVBoxLayout(tools);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  // Built first because it fills m_tabs, which the selectedTab observer set up below goes through.
  column->addWidget(_buildAppBar());
  m_pages = new SwipePages(tools);
  // Wraps a page in a box with margins. The flying-text and session tabs are added without it.
  auto padded = [](QWidget* page) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 4, 12, 12);
    layout->addWidget(page);
    return box;
  };
  m_audio = new AudioOutputWidget(m_c.audio, m_link, m_accent);
  m_wifiTab = new WiFiConnectWidget(m_c.wifi, m_link);
  m_flyingText = new FlyingTextTab(m_c.admin, m_link, m_accent);
  m_session = new SessionTab(m_c.admin, m_link, m_accent);
  // Pages go in by tab order, because the index from currentChanged is stored unchanged as the
  // selected tab.
  m_pages->addPage(padded(m_audio));
  m_pages->addPage(padded(m_wifiTab));
  m_pages->addPage(m_flyingText);
  m_pages->addPage(m_session);
  column->addWidget(m_pages, 1);
  // The tab on screen is the selected one, however it got there: a tap, a swipe or the keyboard.
  connect(m_pages, &SwipePages::currentChanged, this,
          [this](int index) { m_c.admin->selectedTab.set(index); });

  // Belongs to no layout, so placeSaveButton has to give it its size and position.
  m_save = new admin::ActionButton(
      QStringLiteral("SAVE SETTINGS"), admin::glyph::kSync, m_accent,
      [this] { m_flyingText->_handleSaveFlyingText(); }, this);
  m_save->setFilled(true);
  m_save->hide();
  // Hooked up only after m_tabs and m_save exist, since showSelectedTab works on both.
  m_c.admin->selectedTab.observe(this, [this](int index) { showSelectedTab(index); });
  // The page opens on "Audio Output".
  m_c.admin->selectedTab.set(0);
  m_pages->setCurrentIndex(0, false);
  return tools;
}

// Moves the pages and the stored index together. When the pages report the change too, that only
// sets selectedTab again; showSelectedTab never moves the pages, so the two cannot chase each
// other. With four tabs an index of 5 is stored as 3.
void AdminScreen::selectTab(int index) {
  if (!m_pages) return;
  m_pages->setCurrentIndex(index);
  m_c.admin->selectedTab.set(std::clamp(index, 0, int(m_tabs.size()) - 1));
}

void AdminScreen::showSelectedTab(int index) {
  // Goes through all the buttons, so the mark of the previous tab is cleared in the same pass.
  for (int i = 0; i < m_tabs.size(); ++i) static_cast<QAbstractButton*>(m_tabs[i])->setChecked(i == index);
  if (m_save) {
    m_save->setVisible(!m_locked && index == kFlyingTextTab);
    placeSaveButton();
  }
}

void AdminScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeSaveButton();
}

void AdminScreen::placeSaveButton() {
  // Resizes also arrive while the page is locked and the tools have never been built.
  if (!m_save) return;
  const QSize size = m_save->sizeHint();
  // Keeps 24 px to the right and bottom edges: on an 800 by 600 screen a 200 by 48 button lands at
  // 576, 528.
  m_save->setGeometry(width() - size.width() - 24, height() - size.height() - 24, size.width(),
                      size.height());
  // The stack fills the whole screen, so the button has to lie above it to be seen and clicked.
  m_save->raise();
}

}  // namespace korvane
