#pragma once

#include "shared/widgets/media_glyphs.h"

#include <QColor>
#include <QString>

#include <functional>

class QBoxLayout;
class QWidget;

namespace korvane {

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

// Adds the group to the layout, each part centred; the divider runs across the bar's orientation.
void addSelectionTools(QBoxLayout* layout, Qt::Orientation orientation, const SelectionTools& tools,
                       QWidget* parent, const QString& suffix = {});

// Shows the group of the suffix inside the page: the selection parts only while selecting, the count,
// and the switch at the layout shown.
void showSelectionTools(const QWidget* page, const QString& suffix, bool selecting, int selected, bool grid,
                        const SelectionToolNames& names = {});

}  // namespace korvane
