#pragma once

#include <QStackedWidget>

namespace korvane {

// A stack of views of which one shows; a change fades the new one in over the given time. The fade's
// effect is removed when it ends, so the view draws as fast as without it.
class FadeStack final : public QStackedWidget {
  Q_OBJECT
 public:
  explicit FadeStack(int fadeMs, QWidget* parent = nullptr);

  void showView(QWidget* view);

 private:
  int m_fadeMs;
};

}  // namespace korvane
