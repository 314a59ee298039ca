/*
 * Builds the start page from top to bottom and then sets two timers, both with times from Timings.
 * The repeating one blinks the large logo through toggleLogo; the single shot replaces the route
 * with the main one. Both are tied to the widget, so neither fires once it is gone.
 */
#include "features/splash/splash_screen.h"

#include "core/helpers/timings.h"
#include "core/routes/app_pages.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"

#include <engine/channels.h>

#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Tries the PNG among the engine's assets first, then the built-in SVG; if both fail the result is
// a null pixmap. The ratio is kept: a 400 x 200 image at size 160 becomes 160 x 80.
QPixmap logo(int size) {
  QPixmap pixmap(QDir(engine::assetsPath()).filePath("images/logo.png"));
  if (pixmap.isNull()) pixmap = QIcon(":/images/logo.svg").pixmap(size, size);
  return pixmap.isNull() ? pixmap : pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

SplashScreen::SplashScreen(QWidget* parent) : QWidget(parent) {
  setObjectName("splashScreen");
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(theme::css::background(QStringLiteral("#splashScreen"), theme::colour(theme::kBackground)) +
                theme::css::labels(theme::colour(theme::kText)));

  auto* column = new QVBoxLayout(this);
  column->addStretch();
  auto* logoLabel = new QLabel(this);
  logoLabel->setPixmap(logo(160));
  logoLabel->setAlignment(Qt::AlignCenter);
  m_logoEffect = new QGraphicsOpacityEffect(logoLabel);
  m_logoEffect->setOpacity(m_logoOpacity);
  logoLabel->setGraphicsEffect(m_logoEffect);
  column->addWidget(logoLabel);
  auto* product = new QLabel(QStringLiteral("korvane vexa remote"), this);
  QFont big = product->font();
  big.setPixelSize(26);
  big.setBold(true);
  product->setFont(big);
  product->setAlignment(Qt::AlignCenter);
  column->addWidget(product);
  auto* version = new QLabel(QStringLiteral("version: 2.8.0"), this);
  version->setAlignment(Qt::AlignCenter);
  column->addWidget(version);
  column->addStretch();

  auto* footer = new QHBoxLayout;
  footer->addStretch();
  footer->addWidget(new QLabel(QStringLiteral("Powered by "), this));
  auto* small = new QLabel(this);
  small->setPixmap(logo(20));
  footer->addWidget(small);
  footer->addWidget(new QLabel(QStringLiteral(" korvane "), this));
  footer->addStretch();
  column->addLayout(footer);

  const Timings& t = Timings::current();
  m_blinkTimer = new QTimer(this);
  m_blinkTimer->setInterval(t.splashBlinkMs);
  connect(m_blinkTimer, &QTimer::timeout, this, &SplashScreen::toggleLogo);
  m_blinkTimer->start();
  QTimer::singleShot(t.splashLeaveMs, this, [] {
    if (Navigator* navigator = Navigator::instance()) navigator->replace(AppPages::kMain);
  });
}

void SplashScreen::toggleLogo() {
  // Holds the goal of the fade, not the opacity on screen. The exact comparison works because only
  // 0.0 and 1.0 are ever stored.
  m_logoOpacity = m_logoOpacity == 1.0 ? 0.0 : 1.0;
  // Without a start value the fade begins at the effect's current opacity. It lasts one timer
  // interval, and DeleteWhenStopped keeps finished fades from piling up.
  auto* fade = new QPropertyAnimation(m_logoEffect, "opacity", this);
  fade->setDuration(Timings::current().splashBlinkMs);
  fade->setEndValue(m_logoOpacity);
  fade->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace korvane
