/*
 * Positions the parts of the main screen by hand, from state kept mostly in the controllers.
 * Toggles, drags and page changes alter observables, whose change handlers call relayout, which
 * recomputes the whole arrangement from current values. relayout hands the page host, the side
 * rows and the bar to place, which moves them at once or by animation. Page scrolling feeds in
 * separately through m_headerScrolled, which shrinks the header area and gives the page that
 * height. The constructor creates the child widgets before its first relayout, which uses them
 * without null checks.
 */
#include "shell/shell_layout.h"

#include "data/my_storage_controller.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/drawer.h"
#include "shared/widgets/hud_global_header.h"
#include "shared/widgets/overlay_sidebar.h"
#include "shared/widgets/toggle_divider/horizontal_toggle_button.h"
#include "shared/widgets/toggle_divider/vertical_toggle_button.h"
#include "shell/bottom_bar_slot.h"
#include "shell/dim_layer.h"
#include "shell/page_table.h"
#include "shell/shell_sources.h"
#include "shell/tablet_bottom_bar.h"
#include "shell/tabletmain_controller.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace korvane {

namespace {
Observable<bool> gDetached{false};  // stands in for a flag when no controller is registered

// Margins and spacing are zero because relayout sizes a row as exactly the panel width plus
// kToggleWidth.
QWidget* row(QWidget* parent, const char* name) {
  auto* w = new QWidget(parent);
  w->setObjectName(name);
  auto* layout = new QHBoxLayout(w);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return w;
}
}  // namespace

ShellLayout::ShellLayout(QWidget* parent) : QWidget(parent) {
  setObjectName("shellLayout");
  auto* tablet = tabletcontroller();
  const QColor accent = theme::accentColour();
  Observable<bool>& collapsed = tablet ? tablet->isDrawerCollapsed : gDetached;
  Observable<bool>& queueOpen = tablet ? tablet->isPlaylistOpen : gDetached;
  Observable<bool>& barShown = tablet ? tablet->isBottomBarShown : gDetached;

  // Bottom to top.
  m_header = new HudGlobalHeader(hudHeaderSource(), this);
  m_pageHost = new QWidget(this);
  m_pageHost->setObjectName("pageHost");
  auto* pageLayout = new QVBoxLayout(m_pageHost);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  m_dim = new DimLayer(0.6, &ShellLayout::closeSidebars, this);

  m_drawerRow = row(this, "drawerRow");
  m_drawer = buildDrawer(drawerMenuSource());
  m_drawerSidebar = new OverlaySidebar(m_drawer, kDrawerWidth, m_drawerRow);
  m_drawerToggle = new VerticalHudToggleButton(accent, collapsed, {}, kToggleWidth, m_drawerRow);
  m_drawerToggle->setObjectName("drawerToggle");
  m_drawerToggle->setAccessibleName("Close menu");
  m_drawerRow->layout()->addWidget(m_drawerSidebar);
  m_drawerRow->layout()->addWidget(m_drawerToggle);
  static_cast<QHBoxLayout*>(m_drawerRow->layout())->addStretch(1);

  m_railRow = row(this, "railRow");
  m_rail = buildIconRail(drawerMenuSource());
  auto* railSidebar = new OverlaySidebar(m_rail, kRailWidth, m_railRow);
  m_railToggle = new VerticalHudToggleButton(accent, collapsed, {}, kToggleWidth, m_railRow);
  m_railToggle->setObjectName("railToggle");
  m_railToggle->setAccessibleName("Open menu");
  m_railRow->layout()->addWidget(railSidebar);
  m_railRow->layout()->addWidget(m_railToggle);
  // The stretch takes up slack, so rail and toggle stay packed at the left of the row.
  static_cast<QHBoxLayout*>(m_railRow->layout())->addStretch(1);

  m_queueRow = row(this, "queueRow");
  m_queueToggle = new VerticalHudToggleButton(accent, queueOpen, {}, kToggleWidth, m_queueRow);
  m_queueToggle->setObjectName("queueToggle");
  m_queueToggle->setAccessibleName("Queue");
  // The sidebar holds the queue page as the page table builds it.
  m_queueSidebar =
      new OverlaySidebar(pageEntryFor(toIndex(PageId::Queue)).build(nullptr), kQueueWidth, m_queueRow);
  // The toggle comes before the sidebar here because this row slides in from the right edge, and
  // its left end is what stays in view when closed.
  m_queueRow->layout()->addWidget(m_queueToggle);
  m_queueRow->layout()->addWidget(m_queueSidebar);

  m_barToggle = new HorizontalHudToggleButton(accent, barShown, {}, this);
  m_barToggle->setObjectName("barToggle");
  m_barToggle->setAccessibleName("Control bar");
  m_barSlot = new BottomBarSlot(new TabletBottomBar, this);
  // A drag only stores the new offset; the bar itself moves when the onChange handler for
  // bottomBarOffset runs relayout.
  connect(m_barSlot, &BottomBarSlot::panned, this, [this](QPointF delta) {
    auto* t = tabletcontroller();
    if (!t) return;
    t->bottomBarOffset.set(
        draggedOffset(t->bottomBarOffset(), delta, width(), height(), barHeight(), m_class));
  });

  // Changes of panel, page or bar state slide into place. Connection, keyboard, settings and size
  // changes use relayout(false) and take effect at once.
  const auto later = [this] { relayout(true); };
  if (tablet) {
    for (auto* flag : {&tablet->isDrawerCollapsed, &tablet->isPlaylistOpen, &tablet->isBottomBarShown})
      flag->onChange(this, [later](bool) { later(); });
    tablet->selectedMenuIndex.onChange(this, [later](int) { later(); });
    tablet->bottomBarOffset.onChange(this, [later](const QPointF&) { later(); });
  }
  if (auto* link = websocketcontroller()) link->isConnected.onChange(this, [this](bool) { relayout(false); });
  connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this,
          [this] { relayout(false); });
  if (auto* storage = storagecontroller())
    storage->settings.onChange(this, [this](const Settings&) { relayout(false); });
  theme::accent().onChange(this, [this](const QColor& accent) {
    for (HudToggleButton* toggle :
         std::initializer_list<HudToggleButton*>{m_drawerToggle, m_railToggle, m_queueToggle, m_barToggle})
      toggle->setAccent(accent);
  });
  relayout(false);
}

// Passing the page already shown changes nothing. The old page goes through deleteLater, so it
// outlives the event being handled, which may have come from one of its own widgets.
void ShellLayout::setPage(QWidget* page) {
  if (m_page == page) return;
  if (m_page) m_page->deleteLater();
  m_page = page;
  if (page) {
    page->setParent(m_pageHost);
    m_pageHost->layout()->addWidget(page);
    page->show();
    followPageScrolling(page);
  }
  if (m_headerScrolled != 0) {
    m_headerScrolled = 0;  // a new page starts with the header in full
    relayout(true);
  }
}

// Watches the scroll areas that exist inside the page at this moment; one created later does not
// move the header.
void ShellLayout::followPageScrolling(QWidget* page) {
  for (QAbstractScrollArea* area : page->findChildren<QAbstractScrollArea*>()) {
    QScrollBar* bar = area->verticalScrollBar();
    auto last = std::make_shared<int>(bar->value());
    // Shared by both handlers below. Example: at value 480 a range shrinking to 0..400 sets the
    // flag, and the following change to 400 is ignored. Without it, the delta of -80 would count
    // as scrolling back and return the header.
    auto clamping = std::make_shared<bool>(false);
    // A narrower range (the page area grew because the header went) pulls the value inside it at once,
    // right after this signal: that move is not the user scrolling.
    connect(bar, &QScrollBar::rangeChanged, this, [bar, last, clamping](int min, int max) {
      *last = bar->value();
      *clamping = *last < min || *last > max;
    });
    connect(bar, &QScrollBar::valueChanged, this, [this, last, clamping](int value) {
      const int delta = value - *last;
      *last = value;
      // The exchange clears the flag as it reads it, so just one value change is skipped. The last
      // value is already updated, which keeps the next delta right.
      if (std::exchange(*clamping, false) || delta == 0) return;
      pageScrolled(delta);
    });
  }
}

// A positive delta adds up to kHeaderHeight: 150 plus 50 gives 180. A negative one, however small,
// resets to 0. Only the reset is animated; pushing away follows the scrolling directly.
void ShellLayout::pageScrolled(int delta) {
  if (!isHeaderShown()) return;
  const int next = delta > 0 ? std::min(kHeaderHeight, m_headerScrolled + delta) : 0;
  if (next == m_headerScrolled) return;
  const bool snapBack = next == 0;
  m_headerScrolled = next;
  relayout(snapBack);
}

// Without a storage controller the header stays hidden. The height test reads m_class, so relayout
// has to set the class before calling this.
bool ShellLayout::isHeaderShown() const {
  auto* storage = storagecontroller();
  auto* tablet = tabletcontroller();
  if (!storage || !storage->settings().isShowHeader) return false;
  if (tablet && shellFlagsOf(tablet->selectedMenuIndex()).testFlag(ShellFlag::HideHeader)) return false;
  const int h = window() ? window()->height() : height();
  return m_class == WidthClass::Mobile || h >= 400;
}

int ShellLayout::barHeight() const { return std::max(80, m_barSlot->bar()->sizeHint().height()); }

// x grows to the right and y is the distance up from the bottom edge, hence the subtracted delta.
// Example: desktop, w 1000, h 800, bar 80: offset (280, 20) moved by (40, -30) becomes (300, 50),
// with x held at 0.3 w. The floor of 10 in maxDy keeps the clamp bounds in order in a very low
// window.
QPointF ShellLayout::draggedOffset(QPointF offset, QPointF delta, double w, double h, double barHeight,
                                   WidthClass widthClass) {
  const double maxDx = (widthClass == WidthClass::Mobile ? 0.1 : 0.3) * w;
  const double maxDy = std::max(10.0, h - barHeight);
  return {std::clamp(offset.x() + delta.x(), 0.0, maxDx), std::clamp(offset.y() - delta.y(), 10.0, maxDy)};
}

void ShellLayout::closeSidebars() {
  auto* tablet = tabletcontroller();
  if (!tablet) return;
  if (!tablet->isDrawerCollapsed()) tablet->isDrawerCollapsed.set(true);
  if (tablet->isPlaylistOpen()) tablet->isPlaylistOpen.set(false);
}

// Widgets that never went through place, such as the header, report their current geometry.
QRect ShellLayout::targetGeometry(const QWidget* widget) const {
  return m_targets.value(widget, widget->geometry());
}

void ShellLayout::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout(false);
}

// Visibility must be set before this call, since a hidden widget jumps to its target instead of
// sliding. The linear argument counts only when the widget's animation is first created, so a
// widget needs the same value on each call.
void ShellLayout::place(QWidget* widget, const QRect& target, bool animate, int ms, bool linear,
                        bool hideWhenDone) {
  m_targets[widget] = target;
  m_hideWhenDone[widget] = hideWhenDone;
  QPropertyAnimation*& move = m_moves[widget];
  // A move still running would overwrite the geometry set below. Stopping it early does not emit
  // finished, so the hide handler does not run.
  if (move) move->stop();
  if (!animate || !widget->isVisible() || widget->geometry() == target) {
    widget->setGeometry(target);
    if (hideWhenDone) widget->hide();
    return;
  }
  if (!move) {
    move = new QPropertyAnimation(widget, "geometry", this);
    move->setEasingCurve(linear ? QEasingCurve::Linear : QEasingCurve::InOutCubic);
    // Connected once per widget, so it looks up the latest flag rather than capturing one. A
    // drawer reopened halfway through closing therefore stays visible on arrival.
    connect(move, &QPropertyAnimation::finished, this, [this, widget] {
      if (m_hideWhenDone.value(widget)) widget->hide();
    });
  }
  move->setDuration(ms);
  // Starting from the current geometry lets a reversed slide continue from where it was
  // interrupted.
  move->setStartValue(widget->geometry());
  move->setEndValue(target);
  move->start();
}

void ShellLayout::relayout(bool animate) {
  const int windowWidth = window() ? window()->width() : width();
  m_class = Responsive::classFor(windowWidth);
  auto* tablet = tabletcontroller();
  auto* link = websocketcontroller();
  const bool connected = link && link->isConnected();
  // Without a controller the drawer counts as collapsed, and the queue and bar as closed.
  const bool collapsed = !tablet || tablet->isDrawerCollapsed();
  const bool queueOpen = tablet && tablet->isPlaylistOpen();
  const bool barShown = tablet && tablet->isBottomBarShown();
  const ShellFlags pageFlags =
      shellFlagsOf(tablet ? tablet->selectedMenuIndex() : toIndex(PageId::Connection));
  const bool mobile = m_class == WidthClass::Mobile;
  const int w = width();
  const int h = height();

  const bool header = isHeaderShown();
  m_header->setVisible(header);
  const int scrolled = header ? std::clamp(m_headerScrolled, 0, kHeaderHeight) : 0;
  const int headerH = header ? kHeaderHeight - scrolled : 0;
  // The header keeps its full height and moves up instead of shrinking. Scrolled by 50, it sits at
  // y -50 and the body starts at 130.
  m_header->setGeometry(0, -scrolled, w, kHeaderHeight);
  const QRect body(0, headerH, w, h - headerH);

  // The page.
  QRect pageRect;
  if (mobile) {
    pageRect = body.adjusted(5, 0, -5, -20);
  } else {
    const bool reachBottom =
        m_class == WidthClass::Tablet && pageFlags.testFlag(ShellFlag::ReachBottomOnTablet);
    const int bottom = reachBottom ? 0 : 20;
    // The left inset of 75 clears the 70 wide rail. With the drawer open the inset is 5, and the
    // drawer lies over the page.
    pageRect = body.adjusted(collapsed ? 75 : 5, 0, -5, -bottom);
  }
  place(m_pageHost, pageRect, animate, kSlideMs);

  m_dim->setOpacity(mobile ? 0.2 : 0.6);
  m_dim->setVisible(!collapsed || queueOpen);
  m_dim->setGeometry(body);

  // Drawer and rail swap places; on mobile there is no rail and the drawer covers most of the width.
  const int sideBottom = mobile ? 20 : (m_class == WidthClass::Desktop ? 30 : 20);
  const int drawerW = mobile ? int(0.75 * w) : kDrawerWidth;
  m_drawerSidebar->setSidebarWidth(drawerW);
  // An on-screen keyboard taking more than 100 in landscape leaves no room for the vertical toggles.
  const QRectF keyboard = QGuiApplication::inputMethod()->keyboardRectangle();
  const bool landscapeKeyboard = keyboard.height() > 100 && w > h;
  // Mobile has no rail, so the drawer's own toggle must also stay available while the drawer is
  // collapsed.
  m_drawerToggle->setVisible((mobile || !collapsed) && !landscapeKeyboard);
  m_drawerRow->setVisible(connected && (!mobile || !queueOpen));
  // Collapsed on mobile, the toggle remains at the left edge: with w 400 the row is 325 wide at x
  // -300, leaving 25 in view. On wider classes the row is hidden on arrival, as the rail has its
  // own toggle.
  place(m_drawerRow,
        QRect(collapsed ? -drawerW : 0, body.top(), drawerW + kToggleWidth, body.height() - sideBottom),
        animate, kSlideMs, false, collapsed && !mobile);

  m_railToggle->setVisible(collapsed && !landscapeKeyboard);
  m_railRow->setVisible(connected && !mobile);
  place(m_railRow,
        QRect(collapsed ? 0 : -kRailWidth, body.top(), kRailWidth + kToggleWidth, body.height() - sideBottom),
        animate, kSlideMs, false, !collapsed);

  const int queueW = mobile ? int(0.8 * w) : kQueueWidth;
  m_queueSidebar->setSidebarWidth(queueW);
  m_queueToggle->setVisible(!landscapeKeyboard);
  // On mobile an open drawer hides the queue row, and an open queue hides the drawer row.
  m_queueRow->setVisible(connected && (!mobile || collapsed));
  const int queueRowW = queueW + kToggleWidth;
  // With w 1000 and a row of 425, x is 575 when open and 975 when closed, where just the toggle
  // shows.
  place(m_queueRow, QRect(queueOpen ? w - queueRowW : w - kToggleWidth, body.top(), queueRowW, body.height()),
        animate, kSlideMs);

  // The bar toggle along the bottom edge and the floating bar.
  m_barToggle->setVisible(connected && (!mobile || (collapsed && !queueOpen)));
  m_barToggle->setGeometry(0, h - kToggleWidth, w, kToggleWidth);
  const QPointF offset = tablet ? tablet->bottomBarOffset() : QPointF(0, 20);
  const int barW = int((mobile ? 0.9 : 0.7) * w);
  const bool barUp = barShown && (!mobile || (collapsed && !queueOpen));
  const int barH = barHeight();
  // A place dragged to in a wider window is held to this width's bounds, so that the bar stays on screen.
  const double keptX = draggedOffset(offset, {}, w, h, barH, m_class).x();
  // An x of exactly 0 means centred: with w 1000 on desktop, a 700 wide bar starts at 150.
  const int barX = offset.x() == 0 ? int((mobile ? 0.05 : 0.15) * w) : int(keptX);
  // The negative bottom puts a lowered bar below the edge: with h 800 and a bar of 80, its top is
  // at 830.
  const int bottom = barUp ? int(std::min<double>(offset.y(), std::max(10, h - barH))) : kBarHiddenBottom;
  m_barSlot->setVisible(connected);
  // A lowered bar stays visible as a widget so that it can slide, so mouse events have to pass
  // through it.
  m_barSlot->setAttribute(Qt::WA_TransparentForMouseEvents, !barUp);
  place(m_barSlot, QRect(barX, h - bottom - barH, barW, barH), animate, kBarMoveMs, true);

  // Each raise goes above the one before, so this order is the stacking order. The page host is
  // not raised and stays beneath them all.
  m_header->raise();
  m_dim->raise();
  m_drawerRow->raise();
  m_railRow->raise();
  m_queueRow->raise();
  m_barToggle->raise();
  m_barSlot->raise();
}

}  // namespace korvane
