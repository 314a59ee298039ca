#pragma once

#include <QWidget>

class QLabel;

namespace korvane {

class TabletMainController;

// The page of the route "/korvane": the frame that shows one feature page at a time, chosen by the page
// index of TabletMainController.
class TabletMainScreen final : public QWidget {
  Q_OBJECT
 public:
  explicit TabletMainScreen(QWidget* parent = nullptr);

 private:
  TabletMainController* m_tablet = nullptr;
  QLabel* m_title = nullptr;
};

}  // namespace korvane
