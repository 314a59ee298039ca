#include "shared/widgets/list_end.h"

#include <QAbstractItemView>
#include <QScrollBar>

namespace korvane {

ListEnd::ListEnd(QAbstractItemView* view) : QObject(view), m_view(view) {
  QAbstractItemModel* model = view->model();
  connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (!m_toTop && isAtEnd()) emit nearEnd();
  });
  if (!model) return;
  // A new first page starts at its top: the old offset would show the new rows scrolled down (or at their
  // end, asking for a page nobody scrolled to). The old range still holds until the new rows are laid out:
  // the end is looked at after that.
  connect(model, &QAbstractItemModel::modelReset, this, [this] {
    m_pending = true;
    m_toTop = true;
    m_view->verticalScrollBar()->setValue(0);
    m_toTop = false;
  });
  connect(model, &QAbstractItemModel::rowsInserted, this, [this] { m_pending = true; });
}

bool ListEnd::isAtEnd() const {
  const QScrollBar* bar = m_view->verticalScrollBar();
  return bar->value() >= bar->maximum() - kNearEndPx;
}

void ListEnd::afterLayout() {
  const QAbstractItemModel* model = m_view->model();
  if (!m_pending || !m_view->isVisible() || !model || model->rowCount() == 0) return;
  m_pending = false;
  if (isAtEnd()) emit nearEnd();
}

void ListEnd::afterStep(int before) {
  if (before == m_view->verticalScrollBar()->value() && isAtEnd()) emit nearEnd();
}

}  // namespace korvane
