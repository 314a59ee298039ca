/*
 * Makes labels that show foreign text literally and gives long unbroken runs places to wrap.
 */
#include "shared/widgets/plain_text_label.h"

#include <QLabel>
#include <QTextBoundaryFinder>

namespace korvane {

QLabel* plainTextLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  label->setText(text);
  return label;
}

QString breakableAnywhere(const QString& text) {
  // Runs up to this many characters wrap as words do.
  constexpr int kLongestRun = 16;
  constexpr QChar kBreak(0x200B);
  QString out;
  out.reserve(text.size());
  int run = 0;
  QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
  qsizetype from = 0;
  // The finder returns -1 once no boundary is left.
  for (qsizetype to = clusters.toNextBoundary(); to != -1 && from < text.size(); to = clusters.toNextBoundary()) {
    const QStringView cluster = QStringView(text).mid(from, to - from);
    from = to;
    // A break already in the text restarts the count, so a second pass adds none.
    if (cluster.front().isSpace() || cluster.front() == kBreak) {
      run = 0;
    } else if (++run > kLongestRun) {
      out += kBreak;
      // The break goes before the 17th cluster, which counts as the first of the next run: 40
      // letters get breaks after 16 and 32.
      run = 1;
    }
    out += cluster;
  }
  return out;
}

}  // namespace korvane
