#pragma once

#include <QWidget>

namespace korvane {

// Stands in for the queue page until the queue joins the app: a title and an empty state.
class QueuePlaceholder final : public QWidget {
  Q_OBJECT
 public:
  explicit QueuePlaceholder(QWidget* parent = nullptr);
};

}  // namespace korvane
