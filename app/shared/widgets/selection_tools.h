#pragma once

#include "shared/widgets/media_glyphs.h"

#include <QColor>
#include <QString>

#include <functional>

class QBoxLayout;
class QWidget;

namespace korvane {

// One run of tools of a media page's bar: the box, laid out along the bar, and the suffix its parts are
// named with (none in the title bar, "Floating" on the upright floating bar of the mobile class).
struct ToolGroup {
  QWidget* box = nullptr;
  QBoxLayout* layout = nullptr;
  Qt::Orientation orientation = Qt::Horizontal;
  QString suffix;

  [[nodiscard]] bool isRow() const { return orientation == Qt::Horizontal; }
  [[nodiscard]] Qt::Orientation across() const { return isRow() ? Qt::Vertical : Qt::Horizontal; }
  // Names the part with the suffix and adds it centred.
  QWidget* add(QWidget* part, const QString& name) const;
  void addDivider(const QString& name) const;
};

// An empty group in a box named rowName in the title bar, columnName on the floating bar.
[[nodiscard]] ToolGroup toolGroup(Qt::Orientation orientation, const QString& rowName,
                                  const QString& columnName, QWidget* parent);

// The selection group of a media page's tool bar: the clear-selection button, the count of the rows
// chosen, the add-selection button and a divider, then the list/grid switch. The page tells what the
// buttons do; every part is named for the page to find it, with the suffix of the bar it stands in.
struct SelectionToolNames {
  QString clear = QStringLiteral("clearSelection");
  QString grid = QStringLiteral("listGridSwitch");
};

struct SelectionTools {
  SelectionToolNames names;
  char16_t clearGlyph = media_glyphs::kClose;
  QColor clearColour;
  QString clearLabel = QStringLiteral("Clear selection");
  std::function<void()> onClear;
  char16_t addGlyph = media_glyphs::kAddToQueue;
  QColor addColour;
  std::function<void()> onAdd;
  QColor switchColour;
  QString switchLabel;  // empty: the switch keeps its own accessible name
  std::function<void()> onSwitch;
};

// Adds the selection tools to the group.
void addSelectionTools(const ToolGroup& group, const SelectionTools& tools);

// Shows the group of the suffix inside the page: the selection parts only while selecting, the count,
// and the switch at the layout shown.
void showSelectionTools(const QWidget* page, const QString& suffix, bool selecting, int selected, bool grid,
                        const SelectionToolNames& names = {});

}  // namespace korvane
