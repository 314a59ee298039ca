#include "shared/theme/style_sheets.h"

#include "shared/theme/theme.h"

namespace korvane::theme::css {

QString colour(const QColor& c) {
  if (c.alpha() == 255) return c.name(QColor::HexRgb);
  return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

QString text(const Text& t) {
  QString out;
  if (t.colour.isValid()) out += QStringLiteral("color: %1; ").arg(colour(t.colour));
  if (t.px > 0) out += QStringLiteral("font-size: %1px; ").arg(t.px);
  if (t.weight > 0) out += QStringLiteral("font-weight: %1; ").arg(t.weight);
  if (t.letterSpacingPx != 0) out += QStringLiteral("letter-spacing: %1px; ").arg(t.letterSpacingPx);
  if (t.transparentBackground) out += QStringLiteral("background: transparent; ");
  return out.trimmed();
}

QString label(const QColor& c) { return text({c, 0, 0, 0, true}); }

QString rule(const QString& selector, const QString& declarations) {
  return selector + QStringLiteral(" { ") + declarations + QStringLiteral(" }");
}

QString background(const QString& selector, const QColor& c) {
  return rule(selector, QStringLiteral("background: %1;").arg(colour(c)));
}

QString labels(const QColor& c) { return rule(QStringLiteral("QLabel"), label(c)); }

QString fill(const QColor& c) { return QStringLiteral("background: %1; border: none;").arg(colour(c)); }

QString fadingLine(const QColor& peak) {
  QColor clear = peak;
  clear.setAlpha(0);
  return QStringLiteral(
             "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:0.5 %2, stop:1 %1);")
      .arg(QStringLiteral("rgba(%1,%2,%3,0)").arg(clear.red()).arg(clear.green()).arg(clear.blue()),
           colour(peak));
}

QString badge(const QColor& ink, const QColor& fill, int radius) {
  return QStringLiteral("color: %1; background: %2; border-radius: %3px;")
      .arg(colour(ink), colour(fill))
      .arg(radius);
}

QString filledButton(const QColor& fill, const QColor& ink, int radius, const QString& focusRim,
                     const QString& label) {
  return QStringLiteral(
             "QPushButton { background: %1; color: %2; border: none; border-radius: %3px; padding: 8px 16px; "
             "%4 }"
             "QPushButton:focus { border: %5; }")
      .arg(colour(fill), colour(ink))
      .arg(radius)
      .arg(label, focusRim);
}

QString focusRim(const QString& selector, const QColor& c, int radius) {
  return rule(selector + QStringLiteral(":focus"),
              QStringLiteral("border: 2px solid %1; border-radius: %2px;").arg(colour(c)).arg(radius));
}

QString box(const QColor& fill, const QColor& rim, int radius) {
  return QStringLiteral("background: %1; border: 1px solid %2; border-radius: %3px;")
      .arg(colour(fill), colour(rim))
      .arg(radius);
}

QString frame(const QString& selector, const QColor& fill, const QColor& rim, int radius) {
  return rule(selector, box(fill, rim, radius));
}

QString scrollArea(const ScrollBar& bar, bool contentToo) {
  const bool vertical = bar.orientation == Qt::Vertical;
  const QString kind = vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal");
  QString groove = QStringLiteral("background: transparent; %1: %2px;")
                       .arg(vertical ? QStringLiteral("width") : QStringLiteral("height"))
                       .arg(bar.thickness);
  if (!bar.margin.isEmpty()) groove += QStringLiteral(" margin: %1;").arg(bar.margin);
  QString handle = QStringLiteral("background: %1; border-radius: %2px;")
                       .arg(colour(theme::colour(kScrollHandle)))
                       .arg(bar.radius);
  if (bar.minLength > 0) {
    handle += QStringLiteral(" %1: %2px;")
                  .arg(vertical ? QStringLiteral("min-height") : QStringLiteral("min-width"))
                  .arg(bar.minLength);
  }
  return (contentToo ? transparentScrollArea()
                     : rule(QStringLiteral("QScrollArea"), "background: transparent;")) +
         rule("QScrollBar:" + kind, groove) + rule("QScrollBar::handle:" + kind, handle) +
         rule(QStringLiteral("QScrollBar::add-line, QScrollBar::sub-line"),
              QStringLiteral("%1: 0;").arg(vertical ? QStringLiteral("height") : QStringLiteral("width")));
}

QString transparentScrollArea() {
  return QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
}

}  // namespace korvane::theme::css
