#pragma once

#include "core/helpers/responsive.h"

#include <QHash>
#include <QPointF>
#include <QPointer>
#include <QWidget>

class QPropertyAnimation;

namespace korvane {

class BottomBarSlot;
class DimLayer;
class HorizontalHudToggleButton;
class HudGlobalHeader;
class OverlaySidebar;
class VerticalHudToggleButton;

// The arrangement of the main screen inside the backdrop: the header area, and over the body the page,
// the dim layer, the drawer, the icon rail (not on mobile), the queue sidebar, the bar toggle and the
// floating bottom bar. One widget serves the three width classes (chosen by the window's width), so the
// page and the panels survive a change of class. Panels, toggles and bar exist only while connected.
class ShellLayout final : public QWidget {
  Q_OBJECT
 public:
  explicit ShellLayout(QWidget* parent = nullptr);

  // Shows page (taking it over) in place of the previous one, which is deleted.
  void setPage(QWidget* page);
  [[nodiscard]] QWidget* page() const { return m_page; }

  [[nodiscard]] WidthClass widthClass() const { return m_class; }
  [[nodiscard]] bool isHeaderShown() const;
  // How much of the header area the page's scrolling has pushed out of view (0 to kHeaderHeight).
  [[nodiscard]] int headerScrolledAway() const { return m_headerScrolled; }
  [[nodiscard]] HudGlobalHeader* header() const { return m_header; }
  [[nodiscard]] QWidget* pageHost() const { return m_pageHost; }
  [[nodiscard]] DimLayer* dimLayer() const { return m_dim; }
  [[nodiscard]] QWidget* drawerRow() const { return m_drawerRow; }
  [[nodiscard]] QWidget* railRow() const { return m_railRow; }
  [[nodiscard]] QWidget* queueRow() const { return m_queueRow; }
  [[nodiscard]] QWidget* drawer() const { return m_drawer; }
  [[nodiscard]] QWidget* iconRail() const { return m_rail; }
  [[nodiscard]] BottomBarSlot* barSlot() const { return m_barSlot; }
  [[nodiscard]] HorizontalHudToggleButton* barToggle() const { return m_barToggle; }
  // Where a widget ends up once its movement is over.
  [[nodiscard]] QRect targetGeometry(const QWidget* widget) const;

  // The stored bar offset after a drag movement by delta: dx within 0 and 0.3 w (mobile 0.1 w), dy at least
  // 10 and at most what keeps the bar of height barHeight inside the window of height h.
  [[nodiscard]] static QPointF draggedOffset(QPointF offset, QPointF delta, double w, double h,
                                             double barHeight, WidthClass widthClass);

  // Collapses the drawer and closes the queue sidebar.
  static void closeSidebars();

  static constexpr int kHeaderHeight = 180;
  static constexpr int kDrawerWidth = 300;
  static constexpr int kRailWidth = 70;
  static constexpr int kQueueWidth = 400;
  static constexpr int kToggleWidth = 25;
  static constexpr int kSlideMs = 400;
  static constexpr int kBarMoveMs = 500;
  static constexpr int kBarHiddenBottom = -110;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void relayout(bool animate);
  // Moves widget to target (animated or at once); hideWhenDone hides it once it arrives (slid out of view).
  void place(QWidget* widget, const QRect& target, bool animate, int ms, bool linear = false,
             bool hideWhenDone = false);
  [[nodiscard]] int barHeight() const;
  // The header floats: it scrolls away as the page's content scrolls up and snaps back in full as soon as
  // the content scrolls down.
  void followPageScrolling(QWidget* page);
  void pageScrolled(int delta);

  WidthClass m_class = WidthClass::Desktop;
  int m_headerScrolled = 0;
  HudGlobalHeader* m_header;
  QWidget* m_pageHost;
  QPointer<QWidget> m_page;
  DimLayer* m_dim;
  QWidget* m_drawerRow;
  QWidget* m_drawer;
  OverlaySidebar* m_drawerSidebar;
  VerticalHudToggleButton* m_drawerToggle;
  QWidget* m_railRow;
  QWidget* m_rail;
  VerticalHudToggleButton* m_railToggle;
  QWidget* m_queueRow;
  OverlaySidebar* m_queueSidebar;
  VerticalHudToggleButton* m_queueToggle;
  HorizontalHudToggleButton* m_barToggle;
  BottomBarSlot* m_barSlot;
  QHash<QWidget*, QPropertyAnimation*> m_moves;
  QHash<const QWidget*, QRect> m_targets;
  QHash<const QWidget*, bool> m_hideWhenDone;
};

}  // namespace korvane
