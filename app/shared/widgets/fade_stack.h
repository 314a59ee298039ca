#pragma once

#include <QGraphicsEffect>
#include <QPointer>
#include <QStackedWidget>

namespace korvane {

// A stack of views of which one shows; a change fades the new one in over the given time, and with
// Entrance::FadeAndScale also grows it from 92 % of its size. The fade's effect (and the picture the
// growing view is drawn from) is removed when it ends, so the view draws as fast as without it.
class FadeStack final : public QStackedWidget {
  Q_OBJECT
 public:
  enum class Entrance { Fade, FadeAndScale };
  explicit FadeStack(int fadeMs, QWidget* parent = nullptr, Entrance entrance = Entrance::Fade);

  void showView(QWidget* view);
  // True while a change is under way.
  [[nodiscard]] bool isChanging() const {
    return !m_cover.isNull() || (currentWidget() && currentWidget()->graphicsEffect());
  }

 private:
  int m_fadeMs;
  Entrance m_entrance;
  QPointer<QWidget> m_cover;
};

}  // namespace korvane
