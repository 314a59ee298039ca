/*
 * Runs the page that scans a pairing QR code and connects to the player it names. The first show
 * leads through the permission check, a wait and the camera start with retries; frames then go to
 * the picture and to the QrFrameReader. The first usable code stops the camera, is compared with
 * the device's Wi-Fi network, entered in the server list and handed to the link. Two flags,
 * m_cameraShown and m_permissionDenied, choose the view, and m_processing admits one code at a
 * time. Steps run in callbacks that may come after the page was left or deleted, hence the
 * QPointer and isPageShown() tests between them.
 */
#include "features/shareqr/qrscan_screen.h"

#include "core/constants/channels.h"
#include "core/helpers/icons.h"
#include "core/helpers/overlay.h"
#include "core/helpers/timings.h"
#include "core/routes/page_ids.h"
#include "data/my_storage_controller.h"
#include "features/remote/websocket_controller.h"
#include "features/shareqr/pairing_text.h"
#include "features/shareqr/qr_frame_reader.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/loading_indicator/centered_loading_indicator.h"
#include "shared/widgets/page_app_bar.h"
#include "shell/tabletmain_controller.h"

#include <engine/channels.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

Q_DECLARE_LOGGING_CATEGORY(lcPairing)

namespace korvane {

namespace {

constexpr char16_t kNoPhotography = 0xf1a8;
constexpr char16_t kFlashOff = 0xe3e6;
constexpr char16_t kFlipCamera = 0xea37;
constexpr int kGuideSide = 250;
// Counts the first start too, so there are at most two retries.
constexpr int kCameraAttempts = 3;

QColor accentOf(const MyStorageController* storage) {
  return storage ? theme::accentFor(storage->settings().primarythemecolor) : theme::accentColour();
}

// The network prefix of an address: its first three dot-separated parts, or empty.
QString networkPrefix(const QString& address) {
  if (address.isEmpty() || !address.contains(QLatin1Char('.'))) return {};
  const QStringList parts = address.split(QLatin1Char('.'));
  if (parts.size() < 3) return {};
  return parts.mid(0, 3).join(QLatin1Char('.'));
}

QToolButton* makeRoundButton(char16_t glyph, const QString& label, const QColor& colour, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(label);
  button->setAccessibleName(label);
  button->setIcon(icons::icon(glyph, colour, 28));
  button->setIconSize(QSize(28, 28));
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setCursor(Qt::PointingHandCursor);
  // The sheet removes the button's border, so a rim is added to show the keyboard focus.
  button->setStyleSheet(theme::css::rule(QStringLiteral("QToolButton"),
                                         theme::css::text({theme::colour(theme::kWhite), 13, 0, 0, true}) +
                                             QStringLiteral(" border: none; padding: 4px;")) +
                        theme::css::focusRim(QStringLiteral("QToolButton"), colour, 12));
  return button;
}

}  // namespace

// The live camera picture, scaled to cover the whole widget and cropped.
class CameraView final : public QWidget {
 public:
  // With this attribute Qt does not clear the widget before painting, so paintEvent() must cover
  // every pixel itself.
  explicit CameraView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
  // Only keeps the frame and asks for a repaint. The conversion to an image waits for
  // paintEvent(), so frames that are replaced before a repaint cost none.
  void setFrame(const QVideoFrame& frame) {
    m_frame = frame;
    update();
  }
  // Lets go of the last frame, so that an old picture does not appear when the camera is shown
  // again.
  void clear() {
    m_frame = {};
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Comes before the early returns, so the widget is black when there is no picture to draw.
    painter.fillRect(rect(), theme::colour(theme::kBlack));
    if (!m_frame.isValid()) return;
    const QImage image = m_frame.toImage();
    if (image.isNull()) return;
    // The larger of the two scale factors wins. A 1280x720 picture in a 400x800 widget is scaled
    // by 800/720 to about 1422x800, and the target starts at x = -511, which crops both sides
    // equally.
    const QSizeF cover = QSizeF(image.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target((width() - cover.width()) / 2, (height() - cover.height()) / 2, cover.width(),
                        cover.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
  }

 private:
  QVideoFrame m_frame;
};

namespace {

// The aiming square: a rounded border in the theme colour.
class GuideFrame final : public QWidget {
 public:
  GuideFrame(const QColor& colour, QWidget* parent) : QWidget(parent), m_colour(colour) {
    // The square lies over the other views, so mouse events have to pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(kGuideSide, kGuideSide);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_colour, 3));
    painter.setBrush(Qt::NoBrush);
    // Half the pen's width of 3 is inset on each side, so the stroke is not cut off at the
    // widget's edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 20, 20);
  }

 private:
  QColor m_colour;
};

}  // namespace

// Builds all the views once and takes over the camera, but does not start it; that waits for the
// first showEvent(). The camera may be null: the page then still builds, and the places that use
// it test for it.
QRscanScreen::QRscanScreen(MyStorageController* storage, TabletMainController* tablet,
                           WebsocketController* link, std::unique_ptr<CameraSource> camera, QWidget* parent)
    : QWidget(parent),
      m_storage(storage),
      m_tablet(tablet),
      m_link(link),
      m_camera(std::move(camera)),
      m_reader(new QrFrameReader(this)) {
  setObjectName(QStringLiteral("qrScanScreen"));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, theme::colour(theme::kBlack));
  setPalette(palette);
  const QColor accent = accentOf(storage);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* appBar = new PageAppBar(
      QStringLiteral("QR Scan"), accent, [this] { _leave(); }, this);
  appBar->setObjectName(QStringLiteral("qrAppBar"));
  m_backButton = appBar->backButton();
  layout->addWidget(appBar);

  m_body = new QWidget(this);
  layout->addWidget(m_body, 1);

  // The children of m_body overlap, so they have no layout; _layoutBody() gives them their places.
  m_cameraView = new CameraView(m_body);

  m_deniedView = new QWidget(m_body);
  auto* denied = new QVBoxLayout(m_deniedView);
  denied->setAlignment(Qt::AlignCenter);
  auto* noCamera = new QLabel(m_deniedView);
  noCamera->setPixmap(icons::icon(kNoPhotography, theme::colour(theme::kWhite), 64).pixmap(64, 64));
  noCamera->setAlignment(Qt::AlignCenter);
  denied->addWidget(noCamera);
  auto* deniedText = new QLabel(QStringLiteral("Camera access is required to scan a QR code."), m_deniedView);
  deniedText->setTextFormat(Qt::PlainText);
  deniedText->setWordWrap(true);
  deniedText->setAlignment(Qt::AlignCenter);
  deniedText->setStyleSheet(theme::css::text({theme::colour(theme::kWhite), 16, 0, 0, true}));
  denied->addWidget(deniedText);
  m_tryAgainButton = new QToolButton(m_deniedView);
  m_tryAgainButton->setText(QStringLiteral("Try Again"));
  m_tryAgainButton->setAccessibleName(QStringLiteral("Try Again"));
  m_tryAgainButton->setFocusPolicy(Qt::StrongFocus);
  m_tryAgainButton->setCursor(Qt::PointingHandCursor);
  m_tryAgainButton->setStyleSheet(
      theme::css::rule(
          QStringLiteral("QToolButton"),
          theme::css::text({theme::colour(theme::kBlack), 15, 600}) +
              QStringLiteral(" background: %1; border: none; border-radius: 8px; padding: 10px 22px;")
                  .arg(theme::css::colour(accent))) +
      theme::css::rule(QStringLiteral("QToolButton:focus"), QStringLiteral("border: 2px solid white;")));
  // Runs the whole sequence again, with a new permission query, so a permission granted in the
  // meantime is noticed.
  connect(m_tryAgainButton, &QToolButton::clicked, this, &QRscanScreen::_initCameraSequence);
  denied->addSpacing(12);
  denied->addWidget(m_tryAgainButton, 0, Qt::AlignHCenter);

  m_spinner = new CenteredLoadingIndicator(accent, m_body);
  m_guide = new GuideFrame(accent, m_body);

  m_controls = new QWidget(m_body);
  auto* controls = new QHBoxLayout(m_controls);
  controls->setContentsMargins(0, 0, 0, 0);
  controls->setSpacing(48);
  m_torchButton = makeRoundButton(kFlashOff, QStringLiteral("OFF"), theme::colour(theme::kWhite), m_controls);
  m_flipButton =
      makeRoundButton(kFlipCamera, QStringLiteral("Flip"), theme::colour(theme::kWhite), m_controls);
  controls->addWidget(m_torchButton);
  controls->addWidget(m_flipButton);
  connect(m_torchButton, &QToolButton::clicked, this, [this] {
    if (m_camera) m_camera->toggleTorch();
  });
  connect(m_flipButton, &QToolButton::clicked, this, [this] {
    if (m_camera) m_camera->switchCamera();
  });

  if (m_camera) {
    connect(m_camera.get(), &CameraSource::frameArrived, this, [this](const QVideoFrame& frame) {
      // Frames may still arrive after the picture was hidden, for example once a code has been
      // accepted; they are neither shown nor read.
      if (!m_cameraShown) return;
      m_cameraView->setFrame(frame);
      // The result is not needed: a frame dropped because the reader is busy is followed by the
      // next one.
      m_reader->offer(frame);
    });
  }
  connect(m_reader, &QrFrameReader::codesRead, this, &QRscanScreen::_handleCodes);
  _updateBody();
}

// Gives the device back even if the page is destroyed without _leave(). After a _leave() this is
// the second stop and release on the same camera, so a CameraSource has to accept repeated calls.
QRscanScreen::~QRscanScreen() {
  m_active = false;
  _releaseCamera();
}

void QRscanScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A widget can be shown many times; only the first show begins the sequence.
  if (m_started) return;
  m_started = true;
  // After the first frame, as the page's own start.
  QTimer::singleShot(0, this, [this] {
    // The page may have been left before the timer fired.
    if (isPageShown()) _initCameraSequence();
  });
}

void QRscanScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  _layoutBody();
}

// Must run after each change of size, as nothing else places the children of m_body. The camera
// picture, the denied message and the spinner each fill the whole area.
void QRscanScreen::_layoutBody() {
  const QRect area = m_body->rect();
  m_cameraView->setGeometry(area);
  m_deniedView->setGeometry(area);
  m_spinner->setGeometry(area);
  m_guide->move(area.center() - QPoint(kGuideSide / 2, kGuideSide / 2));
  // The position below is worked out from the size of the controls, so the size has to be settled
  // first.
  m_controls->adjustSize();
  m_controls->move((area.width() - m_controls->width()) / 2, area.height() - m_controls->height() - 32);
  // Siblings paint in stacking order; raising these two keeps them above the full-size views.
  m_guide->raise();
  m_controls->raise();
}

// Makes one of the three views visible: the picture if m_cameraShown is set, else the message if
// permission was denied, else the spinner. It has to be called after either flag changes.
void QRscanScreen::_updateBody() {
  m_cameraView->setVisible(m_cameraShown);
  if (!m_cameraShown) m_cameraView->clear();
  m_deniedView->setVisible(!m_cameraShown && m_permissionDenied);
  m_spinner->setVisible(!m_cameraShown && !m_permissionDenied);
  _layoutBody();
}

// Entry point for both the first show and the Try Again button. Clearing the denied flag first
// swaps an old message for the spinner while the answer is awaited.
void QRscanScreen::_initCameraSequence() {
  if (!isPageShown()) return;
  m_permissionDenied = false;
  _updateBody();
  QPointer<QRscanScreen> self(this);
  _checkCameraPermission([self](bool granted) {
    if (!self || !self->isPageShown()) return;
    if (!granted) {
      self->m_permissionDenied = true;
      self->_updateBody();
      Overlay::instance().showSnackBar(QStringLiteral("Permission Denied"),
                                       QStringLiteral("Camera access is required."), NoticeStyle::Error);
      return;
    }
    // The wait applies even when permission had been granted earlier. The page is the timer's
    // context, so its deletion cancels the call.
    QTimer::singleShot(Timings::current().qrPermissionWaitMs, self, [self] {
      if (!self || !self->isPageShown()) return;
      // Set before the start, because the frame handler discards what arrives while this is false.
      self->m_cameraShown = true;
      self->_updateBody();
      self->_startCameraWithRetry();
    });
  });
}

// Asks for the status first and sends a request only if that is not a grant, so a user who has
// already agreed is not asked again. The callback is not run once the page is gone.
void QRscanScreen::_checkCameraPermission(std::function<void(bool granted)> done) {
  const QVariantMap arguments{{QStringLiteral("permission"), QStringLiteral("camera")}};
  QPointer<QRscanScreen> self(this);
  // Only a successful reply holding the string "granted" counts; an error, another type or another
  // word is taken as a refusal.
  auto isGranted = [](const engine::MethodResult& result) {
    return result.ok && result.value.typeId() == QMetaType::QString &&
           result.value.toString() == QLatin1String("granted");
  };
  engine::messenger().invokeMethod(channels::kPermissions, QStringLiteral("status"), arguments,
                                   [self, done, arguments, isGranted](const engine::MethodResult& status) {
                                     if (!self) return;
                                     if (isGranted(status)) return done(true);
                                     // Not granted yet: ask the user once.
                                     engine::messenger().invokeMethod(
                                         channels::kPermissions, QStringLiteral("request"), arguments,
                                         [self, done, isGranted](const engine::MethodResult& request) {
                                           if (!self) return;
                                           done(isGranted(request));
                                         });
                                   });
}

// Does nothing without a camera or once the page is no longer shown. Each failure is logged with
// its attempt number, and the user sees a message only after the last one.
void QRscanScreen::_startCameraWithRetry(int attempt) {
  if (!isPageShown() || !m_camera) return;
  QPointer<QRscanScreen> self(this);
  m_camera->start([self, attempt](const QString& error) {
    if (!self || !self->isPageShown()) return;
    if (error.isEmpty()) {
      qCInfo(lcPairing).noquote() << "Camera started successfully.";
      return;
    }
    qCWarning(lcPairing).noquote() << "Camera start attempt " + QString::number(attempt) +
                                          " failed: " + error;
    QTimer::singleShot(Timings::current().cameraRetryGapMs, self, [self, attempt] {
      if (!self || !self->isPageShown()) return;
      // With the limit at 3, failed attempts 1 and 2 lead to another start; a failed attempt 3
      // falls through to the message, after the same pause.
      if (attempt < kCameraAttempts) return self->_startCameraWithRetry(attempt + 1);
      // No live picture will come: the spinner stays.
      self->m_cameraShown = false;
      self->_updateBody();
      Overlay::instance().showSnackBar(QStringLiteral("Error"), QStringLiteral("Cannot start camera."),
                                       NoticeStyle::Error);
    });
  });
}

// Uses the first text that is not empty and ignores the others in the frame. The m_processing test
// also stops a read that was under way when the previous code was accepted.
void QRscanScreen::_handleCodes(const QStringList& texts) {
  if (m_processing || !isPageShown()) return;
  for (const QString& text : texts) {
    if (text.isEmpty()) continue;
    _handleQRCode(text);
    return;
  }
}

void QRscanScreen::_handleQRCode(const QString& text) {
  if (m_processing || !isPageShown()) return;
  // Stays set through the settling wait and the Wi-Fi query, so no second code can start a pairing
  // in between.
  m_processing = true;

  const PairingTextResult read = readPairingText(text);
  if (!read.pairing) {
    // The camera is still running at this point, so clearing the flag is enough for the next code
    // to be tried.
    m_processing = false;
    Overlay::instance().showSnackBar(QStringLiteral("Error"), read.error, NoticeStyle::Error);
    return;
  }

  qCInfo(lcPairing).noquote() << "🤖 QR Detected. Stopping Camera Hardware...";
  if (m_camera) m_camera->stop();
  m_cameraShown = false;
  _updateBody();
  qCInfo(lcPairing).noquote() << "⏳ Waiting for hardware and network loop to settle down...";

  const PairingText pairing = *read.pairing;
  QPointer<QRscanScreen> self(this);
  // The lambda holds its own copy of the pairing, because it runs after this method has returned.
  QTimer::singleShot(Timings::current().qrSettleMs, this, [self, pairing] {
    if (!self || !self->isPageShown()) return;
    engine::messenger().invokeMethod(channels::kConnectivity, QStringLiteral("wifiIPv4"), {},
                                     [self, pairing](const engine::MethodResult& result) {
                                       if (!self || !self->isPageShown()) return;
                                       // A failed or unexpected reply becomes an empty address.
                                       // That is not an error: no network matches then, and the
                                       // code's first address is used.
                                       const QString device =
                                           result.ok && result.value.typeId() == QMetaType::QString
                                               ? result.value.toString().trimmed()
                                               : QString();
                                       self->_connectToPairing(pairing.addresses, pairing.port, device);
                                     });
  });
}

void QRscanScreen::_connectToPairing(const QStringList& addresses, const QString& port,
                                     const QString& device) {
  qCInfo(lcPairing).noquote() << "📱 Phone Wi-Fi IP => " + device;
  if (!m_storage || !m_link) {
    qCWarning(lcPairing).noquote() << "❌ QR Processing Error: the player list or the link is not available";
    // The pairing ends here, so the page must accept codes again before the camera resumes.
    m_processing = false;
    _resumeCamera();
    return;
  }
  const QString prefix = networkPrefix(device);

  ServerList& list = m_storage->serverList.edit();
  ServerItemPtr chosen;
  ServerItemPtr firstOfCode;
  for (const QString& ip : addresses) {
    const QStringList parts = ip.split(QLatin1Char('.'));
    const bool inNetwork =
        !prefix.isEmpty() && parts.size() >= 3 && parts.mid(0, 3).join(QLatin1Char('.')) == prefix;
    ServerItemPtr record;
    for (const ServerItemPtr& saved : list.servers) {
      // Address and port together identify a player, so the same address on another port gets its
      // own record. A match keeps its saved name and ID.
      if (saved && saved->serverIP == ip && saved->serverPort == port) {
        record = saved;
        break;
      }
    }
    if (!record) {
      record = std::make_shared<ServerItem>();
      record->serverID = ServerItem::newId();
      // Numbered from the length of the list: with two saved players the new one becomes "Local
      // Player 3".
      record->serverName = QStringLiteral("Local Player ") + QString::number(list.servers.size() + 1);
      record->serverIP = ip;
      record->serverPort = port;
      record->isServerOnline = false;
      record->hasVersionWarning = false;
      list.servers.append(record);
    }
    // Written for reused records too, because the device may be on another network than at the
    // last scan.
    record->isMatched = inNetwork;
    if (!firstOfCode) firstOfCode = record;
    // The first match in the code's order wins; later matches are still marked as matched but do
    // not move the index.
    if (inNetwork && !chosen) {
      chosen = record;
      list.currentServerIndex = int(list.servers.indexOf(record));
    }
  }
  m_storage->serverList.refresh();
  m_storage->storeServerList();

  if (chosen) {
    qCInfo(lcPairing).noquote() << "✅ Connecting to first matched Subnet IP => " + chosen->serverIP;
  } else {
    qCInfo(lcPairing).noquote() << "ℹ️ No subnet matched. Using fallback first IP from QR.";
    // The record of the code's first address on the code's port: the one just made or refreshed.
    chosen = firstOfCode;
    m_storage->serverList.edit().currentServerIndex = int(m_storage->serverList().servers.indexOf(chosen));
    m_storage->serverList.refresh();
  }

  // Another player while connected (or connecting): end that session first, as a tile tap does.
  if ((m_link->isConnected() || m_link->isConnecting()) && m_link->currentServer().get() != chosen.get()) {
    // The records are compared by identity, so scanning the player already in use does not end its
    // session here.
    m_link->wsLogout();
  }
  // If set() reports false, refresh() is called in its place, so the chosen record is announced
  // even when it was current already.
  if (!m_link->currentServer.set(chosen)) m_link->currentServer.refresh();
  m_processing = false;
  qCInfo(lcPairing).noquote() << "🚀 Triggering WebSocket Connection via onCheckAndConnect()...";
  m_link->onCheckAndConnect(false);
}

// Brings the picture back after a pairing that could not go on. Permission was settled earlier, so
// the camera is started directly, without the query or the retries.
void QRscanScreen::_resumeCamera() {
  if (!isPageShown()) return;
  m_cameraShown = true;
  _updateBody();
  if (m_camera) m_camera->start([](const QString&) {});
}

// The device is given back before the menu changes, and the switch comes last, so nothing of the
// page is used after it.
void QRscanScreen::_leave() {
  _releaseCamera();
  m_active = false;
  if (m_tablet) m_tablet->setSelectedMenuIndex(PageId::Connection);
}

// Stops before releasing, so no device is given back while it delivers frames. The CameraSource
// object itself is kept until the page is destroyed.
void QRscanScreen::_releaseCamera() {
  if (!m_camera) return;
  m_camera->stop();
  m_camera->release();
}

}  // namespace korvane
