#include "shared/widgets/selection_tools.h"

#include "shared/widgets/list_grid_switch.h"
#include "shared/widgets/tool_icon_button.h"

#include <QBoxLayout>
#include <QLabel>

namespace korvane {

void addSelectionTools(QBoxLayout* layout, Qt::Orientation orientation, const SelectionTools& tools,
                       QWidget* parent, const QString& suffix) {
  const auto add = [&](QWidget* w, const QString& name) {
    w->setObjectName(name + suffix);
    layout->addWidget(w, 0, Qt::AlignCenter);
  };
  const Qt::Orientation across = orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
  add(new ToolIconButton(tools.clearGlyph, tools.clearColour, tools.clearLabel, tools.onClear, parent),
      tools.names.clear);
  auto* count = new QLabel(parent);
  count->setAlignment(Qt::AlignCenter);
  count->setStyleSheet(
      QStringLiteral("color: white; font-weight: 700; font-size: 15px; background: transparent;"));
  add(count, QStringLiteral("selectionCount"));
  add(new ToolIconButton(tools.addGlyph, tools.addColour, QStringLiteral("Add selection to the queue"),
                         tools.onAdd, parent),
      QStringLiteral("addSelection"));
  add(barDivider(across, parent), QStringLiteral("selectionDivider"));
  auto* grid = new ListGridSwitch(orientation, tools.switchColour, parent);
  if (!tools.switchLabel.isEmpty()) grid->setAccessibleName(tools.switchLabel);
  QObject::connect(grid, &QAbstractButton::clicked, grid, [onSwitch = tools.onSwitch] {
    if (onSwitch) onSwitch();
  });
  add(grid, tools.names.grid);
}

void showSelectionTools(const QWidget* page, const QString& suffix, bool selecting, int selected, bool grid,
                        const SelectionToolNames& names) {
  for (const QString& name : {names.clear, QStringLiteral("selectionCount"), QStringLiteral("addSelection"),
                              QStringLiteral("selectionDivider")})
    if (auto* w = page->findChild<QWidget*>(name + suffix)) w->setVisible(selecting);
  if (auto* count = page->findChild<QLabel*>(QStringLiteral("selectionCount") + suffix))
    count->setText(QString::number(selected));
  if (auto* toggle = page->findChild<ListGridSwitch*>(names.grid + suffix)) toggle->setGrid(grid);
}

}  // namespace korvane
