#pragma once

#include <QObject>

namespace korvane {

// The signal half of an Observable: a template cannot carry Q_OBJECT.
class ObservableNotifier final : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
 signals:
  // Fires after the value changed, or after refresh().
  void changed();
};

}  // namespace korvane
