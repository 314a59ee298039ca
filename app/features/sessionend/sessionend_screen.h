#pragma once

#include <QWidget>

namespace korvane {

class MyStorageController;

// The farewell page of the route "/endsession", shown to a non-admin user when the room session has
// ended. It has no controls: only the player's next "session running" report leaves it.
class SessionEndScreen final : public QWidget {
  Q_OBJECT
 public:
  explicit SessionEndScreen(MyStorageController* storage, QWidget* parent = nullptr);
};

}  // namespace korvane
