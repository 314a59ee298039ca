/*
 * Lays out a fixed-size failure report in one column: badge, title, scrolling message and OK
 * button. The constructor does nearly all the work, and the title given to it also serves as
 * window title and accessible name. The message takes the height the other parts leave and scrolls
 * when it needs more. OK ends the dialog through accept(), while the key handler keeps Escape from
 * reaching QDialog.
 */
#include "features/remote/connection_failed_dialog.h"

#include "core/helpers/icons.h"
#include "core/helpers/overlay.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korvane {

ConnectionFailedDialog::ConnectionFailedDialog(const QString& title, const QString& message,
                                               const QColor& accent, QWidget* parent)
    : QDialog(parent), m_title(title) {
  // The frame rule in the style sheet selects by this object name, so the two must match.
  setObjectName("connectionFailedDialog");
  setWindowTitle(m_title);
  setAccessibleName(m_title);
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(theme::css::frame(QStringLiteral("#connectionFailedDialog"), theme::colour(theme::kAlertFill),
                                  theme::colour(theme::kHairline), 20) +
                theme::css::labels(theme::colour(theme::kText)));
  // From the window it opens over; opening, it shrinks further to fit that window.
  const QWidget* window = parent ? parent->window() : Overlay::instance().dialogWindow();
  // Three quarters of the window height, then held between 320 and 560: 600 gives 450, 1000 gives
  // 750 and so 560, 400 gives 300 and so 320.
  const int height = window ? int(window->height() * 0.75) : 480;
  setFixedSize(420, std::max(320, std::min(height, 560)));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 24, 24, 20);
  column->setSpacing(14);

  auto* badge = new QLabel(icons::text(icons::kWifiOff), this);
  badge->setFont(icons::font(36));
  badge->setFixedSize(72, 72);
  badge->setAlignment(Qt::AlignCenter);
  const QColor red = theme::colour(theme::kRedAccent);
  badge->setStyleSheet(theme::css::badge(red, theme::alpha(red, 40), 36));
  column->addWidget(badge, 0, Qt::AlignHCenter);

  auto* heading = new QLabel(m_title, this);
  heading->setObjectName("dialogTitle");
  // Plain text keeps QLabel from reading markup in the title; the message below is treated the
  // same way.
  heading->setTextFormat(Qt::PlainText);
  QFont f = heading->font();
  f.setPixelSize(theme::kTypeDialogTitle);
  f.setBold(true);
  heading->setFont(f);
  heading->setAlignment(Qt::AlignCenter);
  heading->setWordWrap(true);
  column->addWidget(heading);

  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setStyleSheet(theme::css::transparentScrollArea());
  // Created without a parent, since setWidget() makes the scroll area its owner.
  auto* text = new QLabel(message);
  text->setObjectName("dialogChecklist");
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  text->setStyleSheet(theme::css::text({theme::dimText(200)}) + QStringLiteral(" line-height: 140%;"));
  scroll->setWidget(text);
  column->addWidget(scroll, 1);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName("dialogOk");
  ok->setAccessibleName("OK");
  ok->setMinimumHeight(46);
  ok->setDefault(true);
  ok->setCursor(Qt::PointingHandCursor);
  ok->setStyleSheet(theme::css::filledButton(accent, theme::colour(theme::kBlack), 12,
                                             QStringLiteral("2px solid white"),
                                             QStringLiteral("font-weight: bold;")));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  column->addWidget(ok);
  ok->setFocus();
}

void ConnectionFailedDialog::keyPressEvent(QKeyEvent* event) {
  // Only the OK button closes it (Enter activates it); Escape does not dismiss it by accident.
  if (event->key() == Qt::Key_Escape) {
    // QDialog would call reject() on Escape; accepting the event also keeps it from going on to a
    // parent widget.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace korvane
