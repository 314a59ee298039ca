#include "shared/widgets/elided_label.h"

#include <QEvent>
#include <QTextLayout>

#include <algorithm>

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
  // A line of width pixels shows at most about width characters: a huge text (a player's value may be
  // megabytes) is laid out only as far as maxLines of them can show.
  const qsizetype shownAtMost = qsizetype(std::max(maxLines, 1)) * std::max(width, 64) + 1;
  const bool cut = text.size() > shownAtMost;
  const QString head = cut ? text.left(shownAtMost) : text;
  const QFontMetrics metrics(font);
  QTextLayout layout(head, font);
  layout.beginLayout();
  QString out;
  bool ended = false;
  for (int line = 0; line < maxLines; ++line) {
    QTextLine next = layout.createLine();
    if (!next.isValid()) break;
    next.setLineWidth(width);
    const QString part = head.mid(next.textStart(), next.textLength());
    if (line == maxLines - 1 && (cut || next.textStart() + next.textLength() < head.size())) {
      out += metrics.elidedText(head.mid(next.textStart()).simplified() + (cut ? QStringLiteral("\u2026") : QString()),
                                Qt::ElideRight, width);
      ended = true;
      break;
    }
    out += part;
  }
  layout.endLayout();
  // Characters without width let the whole head fit: what was cut off still shows as left out.
  if (cut && !ended) out += QStringLiteral("\u2026");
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
