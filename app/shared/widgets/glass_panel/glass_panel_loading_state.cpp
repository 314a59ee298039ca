/*
 * Stacks the indicator and the message in a column whose equal stretches above and below keep the
 * pair in the vertical middle.
 */
#include "shared/widgets/glass_panel/glass_panel_loading_state.h"

#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/circular_progress.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

GlassPanelLoadingState::GlassPanelLoadingState(const QColor& colour, const QString& message, QWidget* parent)
    : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 24, 16, 24);
  column->setSpacing(16);
  column->addStretch(1);
  m_indicator = new CircularProgress(colour, 3.0, 36, this);
  column->addWidget(m_indicator, 0, Qt::AlignHCenter);
  m_message = new QLabel(message, this);
  m_message->setAlignment(Qt::AlignCenter);
  m_message->setWordWrap(true);
  QFont font = m_message->font();
  font.setPixelSize(theme::kTypeLoading);
  m_message->setFont(font);
  m_message->setStyleSheet(theme::css::label(theme::white(180)));
  // Added without an alignment, unlike the indicator, so the label spans the column's full width
  // between the margins and wraps its text there.
  column->addWidget(m_message);
  column->addStretch(1);
}

}  // namespace korvane
