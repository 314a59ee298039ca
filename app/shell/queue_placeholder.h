#pragma once

#include <QWidget>

namespace korvane {

class TabletMainController;

// Stands in for the queue page until the queue joins the app: a title and an empty state whose button
// closes the queue sidebar.
class QueuePlaceholder final : public QWidget {
  Q_OBJECT
 public:
  explicit QueuePlaceholder(TabletMainController* tablet, QWidget* parent = nullptr);
};

}  // namespace korvane
