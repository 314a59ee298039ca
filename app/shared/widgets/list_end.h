#pragma once

#include <QObject>

class QAbstractItemView;

namespace korvane {

// The end of a paged list view, where the next page is asked for: nearEnd fires when a scroll reaches the
// end, when a scroll step goes on at the end (wheel, keys, a drag), and when rows that came leave the end
// in view once they are laid out (a first page can fit the view with nothing to scroll). A new first page
// (the model is reset) starts at the top. The view calls afterLayout() and afterStep().
class ListEnd final : public QObject {
  Q_OBJECT
 public:
  // How close to the end a scroll has to come to ask for more.
  static constexpr int kNearEndPx = 50;

  // view has its model already.
  explicit ListEnd(QAbstractItemView* view);

  [[nodiscard]] bool isAtEnd() const;
  // After the view's layout (its updateGeometries, and once after it is shown).
  void afterLayout();
  // After a scroll step that started at position before: the end is reported when the step could not move.
  void afterStep(int before);

 signals:
  // The end is in view: the next page is due.
  void nearEnd();

 private:
  QAbstractItemView* m_view;
  bool m_pending = false;  // rows came; whether their end is in view is seen after their layout
  bool m_toTop = false;    // a new first page is being scrolled to its top
};

}  // namespace korvane
