#include "shared/widgets/glass_panel/glass_panel_empty_state.h"

#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/accent_text_button.h"
#include "shared/widgets/icon_glyph.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

GlassPanelEmptyState::GlassPanelEmptyState(char16_t icon, const QString& message, const QColor& colour,
                                           const QString& buttonLabel, std::function<void()> onPressed,
                                           char16_t buttonIcon, QWidget* parent)
    : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 24, 16, 24);
  column->setSpacing(12);
  column->addStretch(1);
  column->addWidget(new IconGlyph(icon, theme::whiteF(0.25), 56, this), 0, Qt::AlignHCenter);
  m_message = new QLabel(message, this);
  m_message->setAlignment(Qt::AlignCenter);
  m_message->setWordWrap(true);
  QFont font = m_message->font();
  font.setPixelSize(theme::kTypeBody);
  m_message->setFont(font);
  m_message->setStyleSheet(theme::css::label(theme::white(160)));
  column->addWidget(m_message);
  column->addSpacing(4);
  m_button = new AccentTextButton(buttonIcon, buttonLabel, colour, std::move(onPressed), this);
  column->addWidget(m_button, 0, Qt::AlignHCenter);
  column->addStretch(1);
}

}  // namespace korvane
