#pragma once

#include <QColor>
#include <QString>

class QBoxLayout;
class QWidget;

namespace korvane {

class TabletMainController;

// The home button media pages start their title bar with ("homeButton"): it goes to the home page.
[[nodiscard]] QWidget* homeToolButton(TabletMainController* tablet, const QColor& colour, QWidget* parent);

// The tools every media page ends its title bar with: the remote button (opens the remote-control panel)
// and the queue button (shows or hides the queue sidebar), named "remoteButton" and "queueButton" with
// the suffix.
void addRemoteAndQueueButtons(QBoxLayout* layout, TabletMainController* tablet, const QColor& accent,
                              QWidget* parent, const QString& suffix = {});

// The centred, spaced, heavy page title of the media pages, in the colour.
[[nodiscard]] QWidget* pageTitleLabel(const QString& text, const QColor& colour, QWidget* parent);

}  // namespace korvane
