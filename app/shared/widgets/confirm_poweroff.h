#pragma once

class QWidget;
class QString;

namespace korvane {

class WebsocketController;

// The confirmation before the player computer is switched off: "Yes" sends the power-off command, "No"
// or a tap outside closes it without sending anything.
void confirmPoerOff(QWidget* context, const QString& adminKey, WebsocketController* link);

}  // namespace korvane
