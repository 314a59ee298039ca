#include "features/webview/web_view_screen.h"

#include "core/helpers/address.h"
#include "core/helpers/icons.h"
#include "features/player/player_glyphs.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/display_control.h"
#include "shared/widgets/embedded_web_view.h"
#include "shared/widgets/icon_glyph.h"

#include <QApplication>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QNativeGestureEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace korvane {

namespace {

const QString kBanner = QStringLiteral(
    "ဝမ်းနည်းပါတယ်၊ TV Mode ကို ဖွင့်၍မရပါ\n\nSetting ထဲက Port Number, Password\n\nမှန်/မမှန် စစ်ဆေးပြီး "
    "ပြန်စမ်းကြည့်ပါ");
const QString kInvalidAddress = QStringLiteral("မှားယွင်းသော URL လိပ်စာ ဖြစ်နေပါသည်။");
const QString kRetry = QStringLiteral("ပြန်လည်ကြိုးစားမည်");
constexpr double kKeyZoomStep = 0.25;
constexpr double kWheelZoomStep = 1.1;

QString originOf(const QUrl& url) {
  return QStringLiteral("%1://%2:%3").arg(url.scheme(), url.host()).arg(url.port(80));
}

}  // namespace

QUrl WebViewScreen::addressFor(const QString& ip, const QString& port, const QString& password) {
  const QString query = QStringLiteral("password=") + QString::fromLatin1(QUrl::toPercentEncoding(password));
  return address::httpUrl(ip, port, QStringLiteral("/video_page"), query).value_or(QUrl());
}

QString WebViewScreen::errorMessageFor(int code, const QString& description) {
  if (code == -8 || description.contains(QLatin1String("TIMED_OUT")))
    return QStringLiteral("အင်တာနက်ချိတ်ဆက်မှု နှေးနေပါသည်။ ကျေးဇူးပြု၍ နောက်မှထပ်ကြိုးစားပါ။");
  if (code == -2 || description.contains(QLatin1String("INTERNET")))
    return QStringLiteral("အင်တာနက်ချက်ဆက်မှု မရှိပါ။ ကျေးဇူးပြု၍ သင့်အင်တာနက်ကို စစ်ဆေးပါ။");
  if (description.contains(QLatin1String("ERR_NAME_NOT_RESOLVED")) ||
      description.contains(QLatin1String("Webpage not available")))
    return QStringLiteral("မှားယွင်းသော လိပ်စာဖြစ်နေပါသည်။\nကျေးဇူးပြု၍ URL လိပ်စာကို ပြန်လည်စစ်ဆေးပေးပါ။");
  if (code == -10 || description.contains(QLatin1String("CONNECTION_REFUSED")))
    return QStringLiteral("ဝက်ဘ်ဆာဗာနှင့် ချိတ်ဆက်နိုင်ခြင်းမရှိပါ။");
  return QStringLiteral("စာမျက်နှာကို ဖွင့်နိုင်ခြင်းမရှိပါ။ (") + description + QLatin1Char(')');
}

WebViewScreen::WebViewScreen(const QUrl& address, QWidget* parent) : QWidget(parent), m_address(address) {
  setObjectName("WebViewScreen");
  _toggleFullScreen();
  m_stack = new QStackedLayout(this);
  m_stack->setContentsMargins(0, 0, 0, 0);

  m_webPage = new QWidget(this);
  m_webPage->setObjectName("tvModeWebPage");
  m_webPage->setAttribute(Qt::WA_StyledBackground);
  m_webPage->setStyleSheet(theme::css::background(QStringLiteral("#tvModeWebPage"), Qt::white));
  auto* webColumn = new QVBoxLayout(m_webPage);
  webColumn->setContentsMargins(0, 0, 0, 0);
  webColumn->setSpacing(0);
  m_bar = new QProgressBar(m_webPage);
  m_bar->setObjectName("tvModeProgress");
  m_bar->setAccessibleName(QStringLiteral("Loading the TV mode page"));
  m_bar->setRange(0, 100);
  m_bar->setTextVisible(false);
  m_bar->setFixedHeight(3);
  m_bar->setStyleSheet(
      QStringLiteral("QProgressBar { background: #E0E0E0; border: none; }"
                     "QProgressBar::chunk { background: #2196F3; }"));
  webColumn->addWidget(m_bar);
  m_stack->addWidget(m_webPage);

  m_errorView = new QWidget(this);
  auto* errorColumn = new QVBoxLayout(m_errorView);
  errorColumn->setAlignment(Qt::AlignCenter);
  errorColumn->setSpacing(16);
  errorColumn->addWidget(new IconGlyph(player_glyphs::kError, theme::colour(theme::kRed), 64, m_errorView), 0,
                         Qt::AlignHCenter);
  auto* banner = new QLabel(kBanner, m_errorView);
  banner->setTextFormat(Qt::PlainText);
  banner->setAlignment(Qt::AlignCenter);
  banner->setWordWrap(true);
  banner->setStyleSheet(QStringLiteral("color: white; font-size: 18px; font-weight: bold;"));
  errorColumn->addWidget(banner);
  m_errorText = new QLabel(m_errorView);
  m_errorText->setObjectName("tvModeErrorMessage");
  m_errorText->setTextFormat(Qt::PlainText);
  m_errorText->setAlignment(Qt::AlignCenter);
  m_errorText->setWordWrap(true);
  m_errorText->setStyleSheet(theme::css::label(theme::colour(theme::kGrey)));
  errorColumn->addWidget(m_errorText);
  auto* retryButton = new QPushButton(icons::icon(icons::kRefresh, Qt::black, 18), kRetry, m_errorView);
  retryButton->setAccessibleName(kRetry);
  retryButton->setCursor(Qt::PointingHandCursor);
  retryButton->setObjectName("tvModeRetry");
  retryButton->setStyleSheet(
      theme::css::filledButton(theme::accentColour(), Qt::black, 10, QStringLiteral("2px solid white"),
                               QStringLiteral("font-weight: bold; padding: 10px 20px;")));
  connect(retryButton, &QPushButton::clicked, this, [this] { retry(); });
  errorColumn->addWidget(retryButton, 0, Qt::AlignHCenter);
  m_stack->addWidget(m_errorView);

  m_invalidView = new QLabel(kInvalidAddress, this);
  static_cast<QLabel*>(m_invalidView)->setAlignment(Qt::AlignCenter);
  m_invalidView->setStyleSheet(QStringLiteral("color: white; font-size: 16px;"));
  m_stack->addWidget(m_invalidView);

  if (m_address.isValid() && !m_address.scheme().isEmpty()) createWebView();
  qApp->installEventFilter(this);
  refreshBody();
}

WebViewScreen::~WebViewScreen() {
  qApp->removeEventFilter(this);
  DisplayControl& display = DisplayControl::instance();
  display.setPreferredOrientations(DisplayControl::allOrientations());
  display.setSystemBars(DisplayControl::SystemBars::Shown);
}

void WebViewScreen::_toggleFullScreen() {
  DisplayControl& display = DisplayControl::instance();
  display.setPreferredOrientations(DisplayControl::Orientation::LandscapeLeft |
                                   DisplayControl::Orientation::LandscapeRight);
  display.setSystemBars(DisplayControl::SystemBars::Immersive);
}

void WebViewScreen::createWebView() {
  // The page holds the TV-mode password in its address: it is never logged or shown, and the view goes
  // to no origin but the player's.
  EmbeddedWebView::Options options;
  options.origins = {originOf(m_address)};
  options.accessibleName = QStringLiteral("TV Mode");
  m_web = new EmbeddedWebView(options, m_webPage);
  static_cast<QVBoxLayout*>(m_webPage->layout())->addWidget(m_web, 1);
  connect(m_web, &EmbeddedWebView::loadStarted, this, [this] {
    m_isLoading = true;
    m_hasError = false;
    m_errorMessage.reset();
    m_progress = 0;
    refreshBody();
  });
  connect(m_web, &EmbeddedWebView::progressChanged, this, [this](int percent) {
    m_progress = std::clamp(percent, 0, 100);
    refreshBody();
  });
  connect(m_web, &EmbeddedWebView::loadFinished, this, [this] {
    m_isLoading = false;
    m_progress = 100;
    refreshBody();
  });
  connect(m_web, &EmbeddedWebView::loadFailed, this,
          [this](int code, const QString& description) { _handleWebError(code, description); });
  // The player's page sent the view elsewhere: nothing would show but white. The target address is not
  // shown: it may carry the password.
  connect(m_web, &EmbeddedWebView::redirectRefused, this,
          [this] { _handleWebError(0, QStringLiteral("Redirect to another address refused")); });
  connect(m_web, &EmbeddedWebView::httpError, this,
          [this](int status, const QString& description) { _handleWebError(status, description); });
  if (m_web->view()) m_web->view()->grabGesture(Qt::PinchGesture);
  if (m_zoom != 1.0) m_web->setZoom(m_zoom);
  m_web->load(m_address);
}

WebViewScreen::Body WebViewScreen::body() const {
  if (m_hasError) return Body::Error;
  if (!m_address.isValid() || m_address.scheme().isEmpty()) return Body::InvalidAddress;
  return Body::Web;
}

bool WebViewScreen::showsProgressBar() const {
  return body() == Body::Web && m_isLoading && m_progress < 100;
}

void WebViewScreen::refreshBody() {
  switch (body()) {
    case Body::Error:
      m_errorText->setText(m_errorMessage.value_or(QString()));
      m_errorText->setVisible(m_errorMessage.has_value());
      m_stack->setCurrentWidget(m_errorView);
      break;
    case Body::InvalidAddress:
      m_stack->setCurrentWidget(m_invalidView);
      break;
    case Body::Web:
      m_stack->setCurrentWidget(m_webPage);
      break;
  }
  m_bar->setValue(m_progress);
  m_bar->setVisible(showsProgressBar());
}

void WebViewScreen::_handleWebError(int code, const QString& description) {
  m_isLoading = false;
  m_hasError = true;
  m_errorMessage = errorMessageFor(code, description);
  refreshBody();
}

void WebViewScreen::_reloadWebView() {
  m_isLoading = true;
  m_hasError = false;
  m_errorMessage.reset();
  m_progress = 0;
  refreshBody();
  // A failed first load leaves nothing to reload: the address is loaded again.
  if (m_web) m_web->load(m_address);
}

void WebViewScreen::retry() {
  if (!m_web || !m_web->hasView()) {
    m_hasError = false;
    m_isLoading = true;
    if (m_web) m_web->deleteLater();
    if (body() == Body::Web) createWebView();
    refreshBody();
    return;
  }
  _reloadWebView();
}

void WebViewScreen::setZoom(double factor) {
  const double zoom = std::clamp(factor, kMinZoom, kMaxZoom);
  if (zoom == m_zoom) return;
  m_zoom = zoom;
  if (m_web) m_web->setZoom(zoom);
}

bool WebViewScreen::eventFilter(QObject* watched, QEvent* event) {
  // Zoom gestures on the web view (its input goes to widgets the engine makes inside it).
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || !m_web || (widget != m_web && !m_web->isAncestorOf(widget))) return false;
  switch (event->type()) {
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(event);
      if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
      const int steps = wheel->angleDelta().y() / 120;
      if (steps != 0) setZoom(m_zoom * std::pow(kWheelZoomStep, steps));
      return true;
    }
    case QEvent::NativeGesture: {
      auto* gesture = static_cast<QNativeGestureEvent*>(event);
      if (gesture->gestureType() != Qt::ZoomNativeGesture) return false;
      setZoom(m_zoom * (1.0 + gesture->value()));
      return true;
    }
    case QEvent::Gesture: {
      auto* pinch =
          static_cast<QPinchGesture*>(static_cast<QGestureEvent*>(event)->gesture(Qt::PinchGesture));
      if (!pinch) return false;
      if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) setZoom(m_zoom * pinch->scaleFactor());
      return true;
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (!(key->modifiers() & Qt::ControlModifier)) return false;
      if (key->key() == Qt::Key_Plus || key->key() == Qt::Key_Equal) {
        setZoom(m_zoom + kKeyZoomStep);
        return true;
      }
      if (key->key() == Qt::Key_Minus) {
        setZoom(m_zoom - kKeyZoomStep);
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

}  // namespace korvane
