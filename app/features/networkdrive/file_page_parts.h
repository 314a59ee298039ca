#pragma once

#include <QColor>
#include <QString>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace korvane {

class TabletMainController;
class ToolIconButton;

// The parts the network drive and user files pages share: the app bar's home button and title, the remote
// and playlist buttons, and the placing of the floating tool bar on mobile width.
namespace file_page {

// A 64 high bar with the home button (page 0) and the title in the accent colour; actions go to its row.
[[nodiscard]] QWidget* appBar(const QString& title, const QColor& accent, TabletMainController* tablet,
                              QHBoxLayout** actions, QWidget* parent);
// Opens the remote-control panel.
[[nodiscard]] ToolIconButton* remoteButton(const QColor& accent, QWidget* parent);
// Opens and closes the shell's playlist.
[[nodiscard]] ToolIconButton* playlistButton(const QColor& accent, TabletMainController* tablet,
                                             QWidget* parent);
// The floating bar sized to its contents, 20 from the right edge and bottom from the bottom of page.
void placeFloatingBar(QWidget* bar, const QWidget* page, int bottom);
// The list and grid options of an app bar: the option of the layout shown filled in the accent colour.
void showViewOptions(ToolIconButton* listOption, ToolIconButton* gridOption, bool grid, const QColor& accent);
// A circular button of a path bar (back, root, up): lit in the accent colour while active, faint and
// without action otherwise.
void showActive(ToolIconButton* button, bool active, const QColor& accent);

}  // namespace file_page

}  // namespace korvane
