#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QMargins>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>

class QLabel;

namespace korvane {

// Keeps what each plain text label last drew and repaints it from that copy while nothing it shows has
// changed. Labels lie over the animated backdrop, so they repaint whenever a particle passes beneath them;
// laying out and shaping their text anew every time costs far more than placing a small image. A label
// whose look changed draws itself once and makes its new copy right after that paint.
// Covers labels of the QLabel class itself that show plain text only, which can be neither selected nor
// edited (links need rich text, which it leaves alone).
class LabelPaintCache final : public QObject {
  Q_OBJECT
 public:
  // Installs the one cache on the application (once; later calls do nothing).
  static void install();
  // Whether label is one the cache repaints from a copy.
  [[nodiscard]] static bool covers(const QLabel* label);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;

  // Everything the label's own painting reads.
  struct Look {
    QString text;
    QFont font;
    QString styleSheet;
    QSize size;
    QMargins contents;
    qint64 palette = 0;
    qreal ratio = 0;
    int alignment = 0;
    int margin = 0;
    int indent = 0;
    int frameStyle = 0;
    int textFormat = 0;
    int direction = 0;
    int role = 0;
    bool wordWrap = false;
    bool enabled = false;
    bool activeWindow = false;
    bool focus = false;
    bool underMouse = false;
    bool operator==(const Look&) const = default;
  };
  [[nodiscard]] static Look lookOf(const QLabel* label);

  struct Copy {
    Look look;  // what the label showed when it was drawn
    QImage image;
  };
  // Makes the copies of the labels that painted themselves since the last time.
  void makeCopies();

  QHash<const QObject*, Copy> m_copies;
  QSet<QLabel*> m_pending;
  bool m_rendering = false;
};

}  // namespace korvane
