#include "shared/widgets/glass_list_look.h"

#include <QListView>

namespace korvane {

void dressAsGlassList(QListView* view) {
  view->setSelectionMode(QAbstractItemView::NoSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setFrameShape(QFrame::NoFrame);
  view->setFocusPolicy(Qt::StrongFocus);
  view->setAttribute(Qt::WA_TranslucentBackground);
  view->viewport()->setAutoFillBackground(false);
  view->setStyleSheet(
      QStringLiteral("QListView { background: transparent; border: none; }"
                     "QScrollBar:vertical { background: transparent; width: 6px; }"
                     "QScrollBar::handle:vertical { background: rgba(255,255,255,40); border-radius: 3px;"
                     " min-height: 30px; }"
                     "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"));
}

}  // namespace korvane
