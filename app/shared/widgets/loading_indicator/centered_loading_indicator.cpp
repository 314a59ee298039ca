/*
 * Keeps one circular indicator in the middle of a widget that expands to fill its parent's layout.
 */
#include "shared/widgets/loading_indicator/centered_loading_indicator.h"

#include "shared/widgets/circular_progress.h"

#include <QGridLayout>

namespace korvane {

CenteredLoadingIndicator::CenteredLoadingIndicator(const QColor& colour, QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_indicator = new CircularProgress(colour, 4.0, 40, this);
  // The alignment centres the indicator in the cell instead of letting the grid stretch it over
  // the whole area.
  layout->addWidget(m_indicator, 0, 0, Qt::AlignCenter);
}

}  // namespace korvane
