/*
 * Keeps a row of band columns in step with the model and turns their slider signals into signals
 * that carry a band's index. An update first evens out the number of columns at the end of the
 * row, then writes labels and levels into all of them. The sliders' wheel events are caught by an
 * event filter and handled as sideways scrolling.
 */
#include "features/equalizer/band_list.h"

#include "data/models/equalizer_model.h"
#include "features/equalizer/band_column.h"
#include "features/equalizer/band_slider.h"
#include "shared/widgets/kinetic_scroll.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QWheelEvent>

namespace korvane {

BandList::BandList(const QColor& accent, QWidget* parent)
    : QScrollArea(parent), m_accent(accent), m_content(new QWidget), m_row(new QHBoxLayout(m_content)) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  KineticScroll::enable(this);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::NoFocus);
  setStyleSheet(QStringLiteral(
      "QScrollArea { background: transparent; } QScrollArea > QWidget > QWidget { background: transparent; }"
      "QScrollBar:horizontal { background: transparent; height: 6px; margin: 0 12px; }"
      "QScrollBar::handle:horizontal { background: rgba(255,255,255,40); border-radius: 3px; min-width: "
      "40px; }"
      "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; }"
      "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: transparent; }"));
  m_row->setContentsMargins(12, 6, 12, 6);
  m_row->setSpacing(6);
  // This stretch stays the last item of the row: new columns go in at count() - 1, just before it.
  m_row->addStretch(1);
  setWidget(m_content);
}

void BandList::setAccent(const QColor& accent) {
  m_accent = accent;
  for (BandColumn* c : std::as_const(m_columns)) c->setAccent(accent);
}

void BandList::show(const EqualizerModel& model) {
  const qsizetype wanted = model.bandValues.size();
  while (m_columns.size() > wanted) delete m_columns.takeLast();
  while (m_columns.size() < wanted) {
    // The index is fixed in the lambdas below, which holds because columns come and go only at the
    // end of the list.
    const int index = int(m_columns.size());
    auto* column = new BandColumn(m_accent, m_content);
    BandSlider* slider = column->slider();
    slider->installEventFilter(this);
    // showLevel() blocks the slider's signals, so a model update does not come back as a
    // bandMoved.
    connect(slider, &BandSlider::valueChanged, this, [this, index](int v) { emit bandMoved(index, v); });
    connect(slider, &BandSlider::committed, this,
            [this, index, slider] { emit bandCommitted(index, slider->value()); });
    m_row->insertWidget(m_row->count() - 1, column);
    if (index > 0) setTabOrder(m_columns.last()->slider(), slider);
    m_columns.append(column);
  }
  for (qsizetype i = 0; i < wanted; ++i) {
    // With three values and two labels the third column is called "Band 3".
    const QString label =
        i < model.bandLabels.size() ? model.bandLabels.at(i) : QStringLiteral("Band %1").arg(i + 1);
    m_columns[i]->show(label, model.bandValues.at(i).toDouble());
  }
}

bool BandList::eventFilter(QObject* watched, QEvent* event) {
  // A wheel over a band scrolls the list; the band never takes it.
  if (event->type() == QEvent::Wheel && qobject_cast<BandSlider*>(watched)) {
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  return QScrollArea::eventFilter(watched, event);
}

void BandList::wheelEvent(QWheelEvent* event) {
  // A plain mouse wheel turns vertically: it moves the list sideways.
  const QPoint delta = event->angleDelta();
  const int steps = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
  QScrollBar* bar = horizontalScrollBar();
  // One wheel notch is 120, so with a single step of 20 it moves the bar by 120 * 20 * 3 / 120 =
  // 60, and a positive turn goes left. Multiplying first keeps small touchpad deltas: 15 still
  // gives 7.
  bar->setValue(bar->value() - steps * bar->singleStep() * 3 / 120);
  event->accept();
}

}  // namespace korvane
