#include "features/tvshow/highlighted_name.h"

#include "shared/theme/palette.h"

#include <QFontMetrics>
#include <QPainter>

namespace korvane {

HighlightedName::HighlightedName(const QString& name, const QColor& accent, int pixelSize, QWidget* parent)
    : QWidget(parent), m_name(name), m_accent(accent), m_pieces(channel_rows::highlightPieces(name, {})) {
  QFont f = font();
  f.setPixelSize(pixelSize);
  setFont(f);
  setAccessibleName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void HighlightedName::setQuery(const QString& query) {
  if (query == m_query) return;
  m_query = query;
  m_pieces = channel_rows::highlightPieces(m_name, query);
  update();
}

QSize HighlightedName::sizeHint() const {
  QFont bold = font();
  bold.setBold(true);
  return {QFontMetrics(bold).horizontalAdvance(m_name) + 2, QFontMetrics(bold).height() + 2};
}

QSize HighlightedName::minimumSizeHint() const { return {20, sizeHint().height()}; }

void HighlightedName::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QFont plain = font();
  QFont bold = font();
  bold.setBold(true);
  const QRect area = rect();
  int x = area.left();
  for (const auto& piece : m_pieces) {
    const QFont& f = piece.marked ? bold : plain;
    const QFontMetrics metrics(f);
    const int width = metrics.horizontalAdvance(piece.text);
    const int room = area.right() + 1 - x;
    // The piece that does not fit is cut with an ellipsis, and nothing after it is drawn.
    const bool fits = width <= room;
    p.setFont(f);
    p.setPen(piece.marked ? m_accent : theme::whiteF(0.7));
    p.drawText(QRect(x, area.top(), room, area.height()), Qt::AlignLeft | Qt::AlignVCenter,
               fits ? piece.text : metrics.elidedText(piece.text, Qt::ElideRight, room));
    if (!fits) break;
    x += width;
  }
}

}  // namespace korvane
