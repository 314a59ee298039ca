#pragma once

#include <QObject>

namespace korvane {

// Base of every registered controller: the registry calls onInit right after construction, onReady at
// the next turn of the event loop and onClose before it deletes the controller.
class Controller : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  ~Controller() override = default;

  virtual void onInit() {}
  virtual void onReady() {}
  virtual void onClose() {}

 signals:
  // The controller's plain rebuild signal: views built on the controller itself (not on one of its
  // observable values) rebuild when it fires.
  void rebuildRequested();

 public:
  void requestRebuild() { emit rebuildRequested(); }
};

}  // namespace korvane
