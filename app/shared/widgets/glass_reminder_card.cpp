/*
 * Builds the reminder card and, on request, a dialog around it. The card keeps its content in a
 * scroll area, so a long message stays reachable in a low window, and reports the button through
 * the callback it was given. The dialog passes a callback that accepts the dialog, so the card
 * itself needs no knowledge of what holds it.
 */
#include "shared/widgets/glass_reminder_card.h"

#include "core/helpers/icons.h"
#include "core/helpers/overlay.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/plain_text_label.h"

#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr char16_t kTimer = 0xe425;

// QDialog rejects on Escape, so that key is swallowed here; the others, such as Enter for the
// default button, keep their usual handling.
class ReminderDialog final : public QDialog {
 public:
  using QDialog::QDialog;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) return;  // only UNDERSTOOD closes it
    QDialog::keyPressEvent(event);
  }
};

}  // namespace

GlassReminderCard::GlassReminderCard(const QString& message, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent) {
  const QColor accent = theme::accentColour();
  setObjectName("glassReminderCard");
  // A plain QWidget subclass paints no style sheet background without this attribute. The object
  // name must match the selector used in the sheet below.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(theme::css::frame(QStringLiteral("#glassReminderCard"), theme::colour(theme::kReminderFill),
                                  theme::colour(theme::kReminderBorder), int(theme::kRadiusCard)) +
                theme::css::labels(theme::colour(theme::kText)));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  KineticScroll::enable(scroll);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setStyleSheet(theme::css::transparentScrollArea());
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(26, 26, 26, 22);
  column->setSpacing(14);

  auto* badge = new QLabel(icons::text(kTimer), body);
  badge->setFont(icons::font(34));
  badge->setFixedSize(72, 72);
  badge->setAlignment(Qt::AlignCenter);
  badge->setStyleSheet(theme::css::badge(theme::colour(theme::kBlack), accent, 36));
  column->addWidget(badge, 0, Qt::AlignHCenter);

  auto* title = new QLabel("Session Ending Soon", body);
  title->setObjectName("reminderTitle");
  QFont f = title->font();
  f.setPixelSize(theme::kTypeReminderTitle);
  f.setBold(true);
  title->setFont(f);
  title->setAlignment(Qt::AlignCenter);
  column->addWidget(title);

  // The minutes are the player's value as it sent it.
  QLabel* text = plainTextLabel(message, body);
  text->setObjectName("reminderMessage");
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignCenter);
  column->addWidget(text);

  auto* understood = new QPushButton("UNDERSTOOD", body);
  understood->setObjectName("reminderUnderstood");
  understood->setAccessibleName("UNDERSTOOD");
  understood->setMinimumHeight(46);
  understood->setDefault(true);
  understood->setCursor(Qt::PointingHandCursor);
  understood->setStyleSheet(
      theme::css::filledButton(accent, theme::colour(theme::kBlack), 12, QStringLiteral("2px solid white")));
  // An empty callback is allowed and makes the click do nothing.
  connect(understood, &QPushButton::clicked, this, [onClose = std::move(onClose)] {
    if (onClose) onClose();
  });
  column->addWidget(understood);
  scroll->setWidget(body);
  outer->addWidget(scroll);
  understood->setFocus();
}

// The dialog has no parent and is returned unshown, so showing and deleting it fall to the caller.
// The fade starts here and not on show.
QDialog* GlassReminderCard::dialog(const QString& message) {
  auto* dialog = new ReminderDialog;
  dialog->setObjectName("sessionReminderDialog");
  dialog->setWindowTitle("Session Ending Soon");
  dialog->setAttribute(Qt::WA_TranslucentBackground);
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* card = new GlassReminderCard(
      message, [dialog] { dialog->accept(); }, dialog);
  layout->addWidget(card);
  const QWidget* host = Overlay::instance().host();
  // Without a host the width counts as 1280, which gives a 400 wide dialog; a host 360 wide gives
  // 324.
  const int windowWidth = host ? host->width() : 1280;
  dialog->setFixedWidth(windowWidth > 500 ? 400 : int(windowWidth * 0.9));
  auto* effect = new QGraphicsOpacityEffect(card);
  effect->setOpacity(0.0);
  card->setGraphicsEffect(effect);
  auto* fade = new QPropertyAnimation(effect, "opacity", dialog);
  fade->setDuration(500);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  // The curve dips below its start and swings past its end. The opacity effect limits values to 0
  // to 1, so the card only stays clear slightly longer and turns solid slightly early.
  fade->setEasingCurve(QEasingCurve::InOutBack);
  // Clearing the effect also deletes it, and the card then paints directly instead of through an
  // off-screen image.
  QObject::connect(fade, &QPropertyAnimation::finished, card, [card] { card->setGraphicsEffect(nullptr); });
  fade->start(QAbstractAnimation::DeleteWhenStopped);
  return dialog;
}

}  // namespace korvane
