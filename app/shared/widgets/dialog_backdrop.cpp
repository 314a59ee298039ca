#include "shared/widgets/dialog_backdrop.h"

#include "shared/widgets/backdrop_blur.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPainter>

#include <functional>
#include <memory>

namespace korvane {

namespace {

constexpr int kScaleDown = 4;  // the blur hides the detail a full-size copy would keep
constexpr qreal kSigma = 3;    // on the reduced copy

// Shows and removes the backdrop of one dialog as the dialog shows and hides.
class BackdropKeeper final : public QObject {
 public:
  BackdropKeeper(QDialog* dialog, std::function<void()> show, std::function<void()> hide)
      : QObject(dialog), m_show(std::move(show)), m_hide(std::move(hide)) {
    dialog->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) m_show();
    if (event->type() == QEvent::Hide) m_hide();
    return false;
  }

 private:
  std::function<void()> m_show;
  std::function<void()> m_hide;
};

}  // namespace

void DialogBackdrop::attach(QDialog* dialog, Look look) {
  if (!dialog) return;
  QPointer<QDialog> guard(dialog);
  auto layer = std::make_shared<QPointer<DialogBackdrop>>();
  const auto hide = [layer] {
    if (*layer) (*layer)->deleteLater();
    *layer = nullptr;
  };
  const auto show = [guard, layer, look, hide] {
    hide();
    if (!guard) return;
    // The window the dialog belongs to; for one without a parent, the window it was opened over.
    QWidget* behind = guard->parentWidget();
    if (behind && guard->isWindow()) behind = behind->window();
    if (!behind) behind = QApplication::activeWindow();
    if (!behind || behind == guard) return;
    *layer = new DialogBackdrop(behind, guard, look);
  };
  new BackdropKeeper(dialog, show, hide);
  QObject::connect(dialog, &QObject::destroyed, [layer] {
    if (*layer) (*layer)->deleteLater();
  });
}

DialogBackdrop::DialogBackdrop(QWidget* window, QDialog* dialog, Look look)
    : QWidget(window), m_look(look), m_dialog(dialog) {
  setObjectName(QStringLiteral("dialogBackdrop"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  if (look == Look::Blurred && window->isVisible() && !window->size().isEmpty()) {
    // Grabbed before this layer shows, so that it holds only what lies behind.
    const QImage full = window->grab().toImage();
    const QImage small =
        full.scaled(full.size() / kScaleDown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_picture = BackdropBlur::blurred(small, kSigma);
  }
  setGeometry(window->rect());
  window->installEventFilter(this);
  if (dialog && !dialog->isWindow() && dialog->parentWidget() == window) {
    stackUnder(dialog);
  } else {
    raise();
  }
  show();
}

bool DialogBackdrop::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  return false;
}

void DialogBackdrop::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!m_picture.isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), m_picture);
  }
  p.fillRect(rect(), QColor(0, 0, 0, m_look == Look::Blurred ? 90 : 150));
}

}  // namespace korvane
