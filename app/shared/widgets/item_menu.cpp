#include "shared/widgets/item_menu.h"

#include "shared/widgets/app_menu.h"
#include "shared/widgets/popup_menu_icon_item.h"

#include <QAction>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace korvane {

namespace {

constexpr int kBelowButton = 45;

void openMenu(AppMenu* menu, QPoint at, std::function<void(QAction*)> closed) {
  auto chosen = std::make_shared<QPointer<QAction>>();
  QObject::connect(menu, &AppMenu::triggered, menu, [chosen](QAction* a) { *chosen = a; });
  QObject::connect(menu, &AppMenu::aboutToHide, menu, [menu, chosen, closed] {
    // Reported once the menu has gone, with the choice if there was one.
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

AppMenu* ItemMenu::create(QWidget* parent) { return new AppMenu(parent); }

QAction* ItemMenu::_menuRow(AppMenu* menu, const QString& value, char16_t icon, const QString& label,
                            const QColor& iconColour) {
  QAction* action = buildPopupMenuIconItem(menu, icon, label,
                                           {.gap = 12, .iconColor = iconColour, .onTap = {}, .value = value});
  action->setObjectName(value);
  return action;
}

void ItemMenu::showAt(AppMenu* menu, QPoint globalTouch, std::function<void(QAction*)> closed) {
  // The touch point is the anchor's corner: the menu opens there and is moved inside the window near an
  // edge.
  openMenu(menu, globalTouch, std::move(closed));
}

void ItemMenu::showBelow(AppMenu* menu, QWidget* button, std::function<void(QAction*)> closed) {
  openMenu(menu, button->mapToGlobal(QPoint(0, kBelowButton)), std::move(closed));
}

}  // namespace korvane
