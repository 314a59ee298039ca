#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class QDialog;

namespace korvane {

// What lies behind a dialog while it shows: the window under it, blurred and dimmed (or only dimmed),
// laid over that window. The window is grabbed and blurred once when the dialog shows; while it stays
// open nothing runs. The layer goes when the dialog hides.
class DialogBackdrop final : public QWidget {
  Q_OBJECT
 public:
  enum class Look { Blurred, Dark };

  // From now on, dialog shows over this backdrop whenever it is shown.
  static void attach(QDialog* dialog, Look look);

  [[nodiscard]] Look look() const { return m_look; }
  [[nodiscard]] const QImage& picture() const { return m_picture; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DialogBackdrop(QWidget* window, QDialog* dialog, Look look);

  Look m_look;
  QImage m_picture;  // the blurred window, at a reduced scale
  QPointer<QDialog> m_dialog;
};

}  // namespace korvane
