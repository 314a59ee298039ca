#include "features/admin/wifi_connect_widget.h"

#include "core/helpers/icons.h"
#include "core/helpers/overlay.h"
#include "features/admin/admin_views.h"
#include "features/admin/panel_tile.h"
#include "features/admin/tile_panel.h"
#include "features/admin/wifi_connect_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/backdrop_blur.h"
#include "shared/widgets/glass_panel/small_spinner.h"
#include "shared/widgets/plain_text_label.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

QColor withAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

// The window blurred and dimmed behind the password dialog, while it is open.
class BlurVeil final : public QWidget {
 public:
  explicit BlurVeil(QWidget* window) : QWidget(window), m_blur(this, 6) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window->rect());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    m_blur.paint(p, rect());
    p.fillRect(rect(), theme::black(100));
  }

 private:
  BackdropBlur m_blur;
};

}  // namespace

WiFiConnectWidget::WiFiConnectWidget(WifiConnectController* wifi, AdminLink link, QWidget* parent)
    : QWidget(parent), m_wifi(wifi), m_link(std::move(link)) {
  setObjectName(QStringLiteral("WiFiConnectWidget"));
  m_panel = new TilePanel(
      {admin::glyph::kWifi, admin::kCyan, withAlpha(admin::kCyan, 26), QStringLiteral("WI-FI MANAGER"),
       QStringLiteral("Scan for Wi-Fi networks"), admin::kCyan},
      [this] { scan(); }, this);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(m_panel);

  m_wifi->wifiState.onChange(this, [this](WifiState) { refresh(); });
  m_wifi->statusMessage.onChange(this, [this](const QString&) { refresh(); });
  m_wifi->networks.onChange(this, [this](const QStringList&) { refresh(); });
  m_wifi->connectedSsid.onChange(this, [this](const QString&) { refresh(); });
  m_wifi->targetSsid.onChange(this, [this](const QString&) { refresh(); });
  refresh();
}

GlassPanelHeader* WiFiConnectWidget::header() const { return m_panel->header(); }
GlassIconButton* WiFiConnectWidget::refreshButton() const { return m_panel->refreshButton(); }
QList<PanelTile*> WiFiConnectWidget::tiles() const { return m_panel->tiles(); }
QString WiFiConnectWidget::bodyState() const { return m_panel->bodyState(); }

bool WiFiConnectWidget::sendPayload(const QString& request) {
  return m_link.sendPayload(request, QStringLiteral("Sending WebSocket payload: "));
}

void WiFiConnectWidget::scan() {
  m_wifi->scanNetworks([this](const QString& text) { return sendPayload(text); });
}

void WiFiConnectWidget::refresh() {
  const QString status = m_wifi->statusMessage();
  m_panel->setSubtitle(status.isEmpty() ? QStringLiteral("Manage device network") : status);
  const bool scanning = m_wifi->wifiState() == WifiState::scanning;
  m_panel->setBusy(scanning);
  if (scanning) {
    m_panel->showLoading(QStringLiteral("Scanning Wi-Fi Networks..."));
  } else if (!m_wifi->networks().isEmpty()) {
    if (m_panel->bodyState() != QLatin1String("tiles") || m_wifi->networks() != m_shown) showTiles();
    showTileStates();
  } else {
    m_panel->showEmpty(admin::glyph::kWifiOff, QStringLiteral("No Wi-Fi Networks Found"),
                       QStringLiteral("Scan Now"), admin::glyph::kSearch);
  }
}

void WiFiConnectWidget::showTiles() {
  m_shown = m_wifi->networks();
  QList<PanelTile*> tiles;
  for (const QString& name : m_shown) {
    auto* tile = new PanelTile(name);
    connect(tile, &QAbstractButton::clicked, this, [this, name] {
      const bool connected = name == m_wifi->connectedSsid();
      const bool joining = m_wifi->wifiState() == WifiState::connecting && name == m_wifi->targetSsid();
      if (!connected && !joining) _showPasswordDialog(name);
    });
    tiles << tile;
  }
  m_panel->showTiles(tiles);
}

void WiFiConnectWidget::showTileStates() {
  const QList<PanelTile*> shown = tiles();
  for (int i = 0; i < shown.size() && i < m_shown.size(); ++i) {
    const QString& name = m_shown[i];
    PanelTile* tile = shown[i];
    const bool connected = name == m_wifi->connectedSsid();
    const bool joining = m_wifi->wifiState() == WifiState::connecting && name == m_wifi->targetSsid();
    tile->setIcon(connected ? admin::glyph::kWifi : admin::glyph::kWifiLock,
                  connected ? admin::kCyan : theme::white(180));
    tile->setTitleBold(true);
    if (connected) {
      tile->setStatus(QStringLiteral("Connected"), admin::kCyan);
      tile->setTrailing(admin::glyphLabel(admin::glyph::kCheckCircle, admin::kCyan, 22));
    } else if (joining) {
      tile->setStatus(QStringLiteral("Connecting..."), admin::kOrange);
      tile->setTrailing(new SmallSpinner(admin::kOrange));
    } else {
      tile->setStatus(QStringLiteral("WPA/WPA2 Protected"), theme::white(110));
      tile->setTrailing(admin::glyphLabel(admin::glyph::kChevronRight, theme::white(90), 22));
    }
    if (connected)
      tile->setLook(withAlpha(admin::kCyan, 26), withAlpha(admin::kCyan, 102), 1.5);
    else
      tile->setLook(theme::colour(theme::kTileFill), theme::white(26), 1);
  }
}

void WiFiConnectWidget::_showPasswordDialog(const QString& network) {
  // Every opening starts empty and hidden: nothing typed for another network is offered again.
  m_wifi->passwordController.set(QString());
  m_wifi->isPasswordVisible.set(false);

  auto* dialog = new QDialog(this);
  dialog->setObjectName(QStringLiteral("wifiPasswordDialog"));
  dialog->setAccessibleName(QStringLiteral("Connect to ") + network);
  dialog->setStyleSheet(QStringLiteral(
      "#wifiPasswordDialog { background: #161d26; border: 1px solid rgba(255,255,255,40); border-radius: "
      "16px; }"
      "QLabel { color: white; background: transparent; }"
      "QLineEdit { color: white; background: rgba(255,255,255,18); border: 1px solid rgba(255,255,255,50); "
      "border-radius: 10px; padding: 10px; font-size: 15px; } QLineEdit:focus { border-color: #18ffff; }"
      "QPushButton { color: white; background: transparent; border: none; padding: 8px 16px; font-size: "
      "14px; "
      "font-weight: 700; } QPushButton:focus { border: 1px solid white; border-radius: 8px; }"
      "QPushButton#connectButton { color: #081014; background: #18ffff; border-radius: 10px; }"));
  auto* column = new QVBoxLayout(dialog);
  column->setContentsMargins(22, 20, 22, 18);
  column->setSpacing(16);
  auto* titleRow = new QHBoxLayout;
  titleRow->setSpacing(12);
  titleRow->addWidget(admin::glyphLabel(admin::glyph::kKey, admin::kCyan, 24, dialog));
  QLabel* title = plainTextLabel(QString(), dialog);
  QFont bold = title->font();
  bold.setPixelSize(17);
  bold.setBold(true);
  title->setFont(bold);
  title->setText(
      title->fontMetrics().elidedText(QStringLiteral("Connect to ") + network, Qt::ElideRight, 300));
  titleRow->addWidget(title, 1);
  column->addLayout(titleRow);

  auto* field = new QLineEdit(dialog);
  field->setObjectName(QStringLiteral("passwordField"));
  field->setAccessibleName(QStringLiteral("Password"));
  field->setPlaceholderText(QStringLiteral("Enter password"));
  field->setMinimumWidth(320);
  field->setEchoMode(QLineEdit::Password);
  auto* eye = field->addAction(icons::icon(admin::glyph::kVisibilityOff, theme::white(200), 22),
                               QLineEdit::TrailingPosition);
  eye->setObjectName(QStringLiteral("togglePassword"));
  eye->setText(QStringLiteral("Show password"));
  eye->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
  connect(eye, &QAction::triggered, dialog,
          [this] { m_wifi->isPasswordVisible.set(!m_wifi->isPasswordVisible()); });
  m_wifi->isPasswordVisible.observe(dialog, [field, eye](bool visible) {
    field->setEchoMode(visible ? QLineEdit::Normal : QLineEdit::Password);
    eye->setIcon(icons::icon(visible ? admin::glyph::kVisibility : admin::glyph::kVisibilityOff,
                             theme::white(200), 22));
    eye->setText(visible ? QStringLiteral("Hide password") : QStringLiteral("Show password"));
  });
  connect(field, &QLineEdit::textChanged, dialog,
          [this](const QString& text) { m_wifi->passwordController.set(text); });
  column->addWidget(field);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* eyeButton = new QPushButton(QStringLiteral("Show"), dialog);
  eyeButton->setObjectName(QStringLiteral("eyeButton"));
  eyeButton->setAccessibleName(QStringLiteral("Show password"));
  connect(eyeButton, &QPushButton::clicked, dialog,
          [this] { m_wifi->isPasswordVisible.set(!m_wifi->isPasswordVisible()); });
  m_wifi->isPasswordVisible.observe(eyeButton, [eyeButton](bool visible) {
    eyeButton->setText(visible ? QStringLiteral("Hide") : QStringLiteral("Show"));
    eyeButton->setAccessibleName(visible ? QStringLiteral("Hide password") : QStringLiteral("Show password"));
  });
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
  cancel->setAccessibleName(QStringLiteral("Cancel"));
  auto* connectButton = new QPushButton(QStringLiteral("Connect"), dialog);
  connectButton->setObjectName(QStringLiteral("connectButton"));
  connectButton->setAccessibleName(QStringLiteral("Connect"));
  connectButton->setDefault(true);
  buttons->addWidget(eyeButton);
  buttons->addWidget(cancel);
  buttons->addWidget(connectButton);
  column->addLayout(buttons);
  connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  QPointer<WiFiConnectWidget> self(this);
  connect(connectButton, &QPushButton::clicked, dialog, [self, dialog, network] {
    // The password goes as typed: blanks at its ends may be part of it.
    const QString password = self ? self->m_wifi->passwordController() : QString();
    dialog->accept();
    if (self)
      self->m_wifi->connectToNetwork(network, password,
                                     [self](const QString& text) { return self && self->sendPayload(text); });
  });
  QWidget::setTabOrder(field, eyeButton);
  QWidget::setTabOrder(eyeButton, cancel);
  QWidget::setTabOrder(cancel, connectButton);
  m_dialog = dialog;
  auto* veil = new BlurVeil(window());
  veil->show();
  veil->raise();
  connect(dialog, &QObject::destroyed, veil, &QObject::deleteLater);
  Overlay::instance().openDialog(dialog, Overlay::Dismiss::OnTapOutside);
  field->setFocus();
}

}  // namespace korvane
