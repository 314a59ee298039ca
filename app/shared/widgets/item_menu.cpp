#include "shared/widgets/item_menu.h"

#include "shared/widgets/popup_menu_icon_item.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace korvane {

namespace {

constexpr int kBelowButton = 45;

void openMenu(QMenu* menu, QPoint at, std::function<void(QAction*)> closed) {
  auto chosen = std::make_shared<QPointer<QAction>>();
  QObject::connect(menu, &QMenu::triggered, menu, [chosen](QAction* a) { *chosen = a; });
  QObject::connect(menu, &QMenu::aboutToHide, menu, [menu, chosen, closed] {
    // The choice is reported after the triggered signal, which follows aboutToHide.
    QMetaObject::invokeMethod(
        menu,
        [menu, chosen, closed] {
          if (closed) closed(chosen->data());
          menu->deleteLater();
        },
        Qt::QueuedConnection);
  });
  menu->popup(at);
}

}  // namespace

QMenu* ItemMenu::create(QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setAttribute(Qt::WA_TranslucentBackground);
  menu->setWindowFlag(Qt::FramelessWindowHint);
  menu->setStyleSheet(QStringLiteral(
      "QMenu { background: rgba(20,26,34,0.97); border: 1px solid rgba(255,255,255,0.12); border-radius: "
      "16px;"
      " padding: 6px; color: white; font-size: 13px; }"
      "QMenu::item { min-height: 48px; max-height: 48px; padding: 0 18px 0 12px; border-radius: 10px; }"
      "QMenu::item:selected { background: rgba(255,255,255,0.10); }"
      "QMenu::icon { padding-left: 12px; }"
      "QMenu::separator { height: 1px; background: rgba(255,255,255,0.12); margin: 4px 8px; }"));
  return menu;
}

QAction* ItemMenu::_menuRow(QMenu* menu, const QString& value, char16_t icon, const QString& label,
                            const QColor& iconColour) {
  QAction* action = buildPopupMenuIconItem(menu, icon, label,
                                           {.gap = 12, .iconColor = iconColour, .onTap = {}, .value = value});
  action->setObjectName(value);
  return action;
}

void ItemMenu::showAt(QMenu* menu, QPoint globalTouch, std::function<void(QAction*)> closed) {
  // The touch point is the anchor's corner: the menu opens there, as a menu opened at a position does,
  // and the toolkit moves it inside the screen near an edge.
  openMenu(menu, globalTouch, std::move(closed));
}

void ItemMenu::showBelow(QMenu* menu, QWidget* button, std::function<void(QAction*)> closed) {
  openMenu(menu, button->mapToGlobal(QPoint(0, kBelowButton)), std::move(closed));
}

}  // namespace korvane
