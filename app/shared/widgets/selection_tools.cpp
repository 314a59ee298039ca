/*
 * Builds the selection tools of a bar and later updates them by object name, so that no pointers
 * to the parts need keeping. toolGroup() makes the box and picks the suffix, addSelectionTools()
 * fills it, and showSelectionTools() finds the parts again under the page by name plus suffix. The
 * names and the suffix must therefore be the same in both calls.
 */
#include "shared/widgets/selection_tools.h"

#include "shared/widgets/list_grid_switch.h"
#include "shared/widgets/tool_icon_button.h"

#include <QBoxLayout>
#include <QLabel>

namespace korvane {

QWidget* ToolGroup::add(QWidget* part, const QString& name) const {
  part->setObjectName(name + suffix);
  // The layout makes the part a child of the box, which then owns it.
  layout->addWidget(part, 0, Qt::AlignCenter);
  return part;
}

// A divider stands across the bar: upright in a row, lying in a column.
void ToolGroup::addDivider(const QString& name) const { add(barDivider(across(), box), name); }

ToolGroup toolGroup(Qt::Orientation orientation, const QString& rowName, const QString& columnName,
                    QWidget* parent) {
  ToolGroup group;
  group.orientation = orientation;
  // Keeps two bars on one page apart: "addSelection" in the row, "addSelectionFloating" in the
  // column.
  group.suffix = group.isRow() ? QString() : QStringLiteral("Floating");
  group.box = new QWidget(parent);
  group.box->setObjectName(group.isRow() ? rowName : columnName);
  group.layout = new QBoxLayout(group.isRow() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, group.box);
  group.layout->setContentsMargins(0, 0, 0, 0);
  group.layout->setSpacing(8);
  return group;
}

void addSelectionTools(const ToolGroup& group, const SelectionTools& tools) {
  QWidget* parent = group.box;
  const auto add = [&](QWidget* w, const QString& name) { group.add(w, name); };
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
  group.addDivider(QStringLiteral("selectionDivider"));
  auto* grid = new ListGridSwitch(group.orientation, tools.switchColour, parent);
  if (!tools.switchLabel.isEmpty()) grid->setAccessibleName(tools.switchLabel);
  // The lambda holds its own copy of the callback, so tools need not outlive this call.
  QObject::connect(grid, &QAbstractButton::clicked, grid, [onSwitch = tools.onSwitch] {
    if (onSwitch) onSwitch();
  });
  add(grid, tools.names.grid);
}

void showSelectionTools(const QWidget* page, const QString& suffix, bool selecting, int selected, bool grid,
                        const SelectionToolNames& names) {
  // The switch is not in this list, so it stays visible whether or not rows are being selected.
  for (const QString& name : {names.clear, QStringLiteral("selectionCount"), QStringLiteral("addSelection"),
                              QStringLiteral("selectionDivider")})
    if (auto* w = page->findChild<QWidget*>(name + suffix)) w->setVisible(selecting);
  if (auto* count = page->findChild<QLabel*>(QStringLiteral("selectionCount") + suffix))
    count->setText(QString::number(selected));
  // A part that is not found is skipped, so a page may call this for a bar it has not built.
  if (auto* toggle = page->findChild<ListGridSwitch*>(names.grid + suffix)) toggle->setGrid(grid);
}

}  // namespace korvane
