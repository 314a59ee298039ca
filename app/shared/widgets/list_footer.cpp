/*
 * Builds and paints the strip below a paged list: spinner and count label at the left, page label
 * pushed to the right edge by a stretch. The left label serves two texts, so m_count keeps the
 * count while m_loading has the loading text on show, and setCountText and setLoading may be
 * called in either order.
 */
#include "shared/widgets/list_footer.h"

#include "shared/widgets/glass_panel/small_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace korvane {

ListFooter::ListFooter(const QColor& accent, QWidget* parent) : QWidget(parent), m_accent(accent) {
  setObjectName(QStringLiteral("listFooter"));
  setFixedHeight(kHeight);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 2, 16, 0);
  row->setSpacing(8);
  m_spinner = new SmallSpinner(accent, 16, this);
  m_spinner->hide();
  m_left = new QLabel(this);
  m_left->setObjectName(QStringLiteral("footerCount"));
  m_left->setStyleSheet(
      QStringLiteral("color: rgba(255,255,255,200); font-size: 13px; background: transparent;"));
  m_page = new QLabel(this);
  m_page->setObjectName(QStringLiteral("footerPage"));
  m_page->setStyleSheet(
      QStringLiteral("color: %1; font-size: 13px; font-weight: 700; background: transparent;")
          .arg(accent.name()));
  row->addWidget(m_spinner);
  row->addWidget(m_left);
  row->addStretch(1);
  row->addWidget(m_page);
}

void ListFooter::setCountText(const QString& text) {
  m_count = text;
  // A count that comes in during loading is only stored; setLoading(false) puts it on the label.
  if (!m_loading) m_left->setText(text);
}

void ListFooter::setLoading(bool loading) {
  m_loading = loading;
  m_spinner->setVisible(loading);
  m_left->setText(loading ? QStringLiteral("Loading more...") : m_count);
}

void ListFooter::setPageText(const QString& text) { m_page->setText(text); }

QString ListFooter::leftText() const { return m_left->text(); }

QString ListFooter::pageText() const { return m_page->text(); }

void ListFooter::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(8, 10, 14, 220));
  // The line's alpha is set on a copy, so m_accent keeps its own.
  QColor line = m_accent;
  line.setAlpha(140);
  p.fillRect(QRect(0, 0, width(), 1), line);
}

}  // namespace korvane
