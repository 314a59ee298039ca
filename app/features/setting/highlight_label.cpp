/*
 * Displays one line of text and marks the parts that match a query. The setters for text and query
 * store the value and run apply, which asks settings_search for the markup and counts the marked
 * pieces. That count then decides in paintEvent between an elided line, highlight boxes under the
 * text, and the plain QLabel drawing.
 */
#include "features/setting/highlight_label.h"

#include "features/setting/settings_search.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace korvane {

HighlightLabel::HighlightLabel(const QString& text, QWidget* parent) : QLabel(parent), m_source(text) {
  setTextInteractionFlags(Qt::NoTextInteraction);
  setOpenExternalLinks(false);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  apply();
}

void HighlightLabel::setSourceText(const QString& text) {
  if (text == m_source) return;
  m_source = text;
  apply();
}

void HighlightLabel::setQuery(const QString& query) {
  if (query == m_query) return;
  m_query = query;
  apply();
}

void HighlightLabel::setAccent(const QColor& accent) {
  if (accent == m_accent) return;
  m_accent = accent;
  // The accent is used in painting alone, so the text need not be rebuilt.
  update();
}

void HighlightLabel::setEmphasised(bool emphasised) {
  QFont f = font();
  f.setWeight(emphasised ? QFont::DemiBold : QFont::Normal);
  setFont(f);
}

void HighlightLabel::apply() {
  const QString html = settings_search::markedHtml(m_source, m_query);
  m_marked = 0;
  if (html.isEmpty()) {
    // The format is set before the text, so that a source containing tags is not taken for markup.
    setTextFormat(Qt::PlainText);
    setText(m_source);
  } else {
    for (const auto& piece : settings_search::pieces(m_source, m_query)) m_marked += piece.marked ? 1 : 0;
    setTextFormat(Qt::RichText);
    setText(html);
  }
  // The name comes from the source, as text() may hold HTML.
  setAccessibleName(m_source);
  update();
}

QSize HighlightLabel::minimumSizeHint() const {
  QSize size = QLabel::minimumSizeHint();
  // Caps the minimum at the width of a few letters, so a layout may shrink the label below its
  // full text.
  size.setWidth(std::min(size.width(), fontMetrics().horizontalAdvance(QStringLiteral("Wwww…"))));
  return size;
}

void HighlightLabel::paintEvent(QPaintEvent* event) {
  const QRect area = contentsRect();
  // Elision is for unmarked text that is too wide; a marked line goes to QLabel, since elidedText
  // works on plain text.
  if (m_marked == 0 && fontMetrics().horizontalAdvance(m_source) > area.width()) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, int(alignment()), fontMetrics().elidedText(m_source, Qt::ElideRight, area.width()));
    return;
  }
  if (m_marked > 0) {
    // The boxes go under the text: the pieces are measured as the label lays out one left-aligned line.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont bold = font();
    bold.setBold(true);
    const QFontMetricsF plain(font());
    const QFontMetricsF marked(bold);
    const qreal lineHeight = std::max(plain.height(), marked.height());
    const qreal top = area.top() + (area.height() - lineHeight) / 2;
    qreal x = area.left();
    QColor fill = m_accent;
    fill.setAlphaF(0.25);
    QColor rim = m_accent;
    rim.setAlphaF(0.40);
    painter.setPen(QPen(rim, 1));
    painter.setBrush(fill);
    for (const auto& piece : settings_search::pieces(m_source, m_query)) {
      const qreal w = (piece.marked ? marked : plain).horizontalAdvance(piece.text);
      // The box reaches 2 beyond the piece on both sides, while x advances by the bare text width,
      // so later boxes stay aligned with their words.
      if (piece.marked) painter.drawRoundedRect(QRectF(x - 2, top - 1, w + 4, lineHeight + 2), 4, 4);
      x += w;
    }
  }
  QLabel::paintEvent(event);
}

}  // namespace korvane
