#include "shared/widgets/elided_label.h"

#include <QEvent>
#include <QTextLayout>

namespace korvane {

ElidedLabel::ElidedLabel(int maxLines, QWidget* parent) : QLabel(parent), m_maxLines(std::max(1, maxLines)) {
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setWordWrap(m_maxLines > 1);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  setMaximumHeight(fontMetrics().lineSpacing() * m_maxLines + 2);
}

void ElidedLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    setMaximumHeight(fontMetrics().lineSpacing() * m_maxLines + 2);
    refit();
  }
}

void ElidedLabel::setFullText(const QString& text) {
  if (text == m_full && !this->text().isEmpty()) return;
  m_full = text;
  refit();
}

QString ElidedLabel::elided(const QString& text, const QFont& font, int width, int maxLines) {
  if (width <= 0 || text.isEmpty()) return text;
  const QFontMetrics metrics(font);
  QTextLayout layout(text, font);
  layout.beginLayout();
  QString out;
  for (int line = 0; line < maxLines; ++line) {
    QTextLine next = layout.createLine();
    if (!next.isValid()) break;
    next.setLineWidth(width);
    const QString part = text.mid(next.textStart(), next.textLength());
    if (line == maxLines - 1 && next.textStart() + next.textLength() < text.size()) {
      out += metrics.elidedText(text.mid(next.textStart()).simplified(), Qt::ElideRight, width);
      break;
    }
    out += part;
  }
  layout.endLayout();
  return out;
}

QSize ElidedLabel::minimumSizeHint() const { return {0, fontMetrics().lineSpacing()}; }

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  refit();
}

void ElidedLabel::refit() {
  const QString shown = elided(m_full, font(), contentsRect().width(), m_maxLines);
  if (shown != text()) setText(shown);
}

}  // namespace korvane
