/*
 * Asks for a connection PIN, turns it into a web port and hands that port on. The constructor
 * builds the form around m_field; Return and the Start Scan button both lead to startScan(), which
 * decodes the text, writes the port to the settings and saves them, closes the dialog and then
 * calls the callback. A refused PIN shows a notice and leaves the dialog open for another try. The
 * two static functions convert between token and port and need no dialog.
 */
#include "features/login/scan_pin_dialog.h"

#include "core/helpers/overlay.h"
#include "data/my_storage_controller.h"
#include "features/login/filled_button.h"
#include "features/login/login_dialog_style.h"
#include "features/login/login_glyphs.h"
#include "features/login/server_discovery_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/icon_glyph.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QVBoxLayout>

namespace korvane {

// The category is defined in server_discovery_controller.cpp inside this namespace, so the
// declaration has to stay inside it as well or the link fails.
Q_DECLARE_LOGGING_CATEGORY(lcDiscovery)

namespace {
const QString kDefaultToken = QStringLiteral("3uw");
}

// Writes *port on Ok alone, so a caller's value survives a refusal; port may be null to just test
// a PIN. Digits count in base 36: "3uw" is 3*1296 + 30*36 + 32 = 5000, and "7p" becomes "07p",
// 7*36 + 25 = 277.
ScanPinDialog::PinResult ScanPinDialog::decodePin(const QString& text, int* port) {
  QString token = text.trimmed().toLower();
  if (token.isEmpty()) {
    qCInfo(lcDiscovery).noquote() << "ℹ️ PIN is blank. Using default token: 3uw (Web Port: 5000)";
    token = kDefaultToken;
  }
  if (token.size() == 2) token.prepend(u'0');
  if (token.size() == 1) token.prepend(QStringLiteral("00"));
  if (token.size() != 3) return PinResult::WrongLength;
  // A token that reads as no usable port (bad characters, or "000") is refused like any other bad PIN.
  const std::optional<int> value = ServerDiscoveryController::readPortToken(token);
  if (!value) return PinResult::NotANumber;
  if (port) *port = *value;
  return PinResult::Ok;
}

// Port 80 gives "28", without padding, as decodePin() adds the leading zero when it reads the
// token back.
QString ScanPinDialog::tokenForStoredPort(const QString& tvmodePort) {
  bool ok = false;
  int port = tvmodePort.trimmed().toInt(&ok);
  if (!ok) port = 5000;
  return QString::number(port, 36).toLower();
}

ScanPinDialog::ScanPinDialog(const QString& prefilled, const QColor& accent, MyStorageController* storage,
                             std::function<void(const QString&)> onPort, QWidget* parent)
    : QDialog(parent), m_field(new QLineEdit(this)), m_storage(storage), m_onPort(std::move(onPort)) {
  setObjectName("scan_pin_dialog");
  setWindowTitle(QStringLiteral("Secure Scan"));
  setAccessibleName(QStringLiteral("Secure Scan"));
  setStyleSheet(login_style::dialogSheet());
  setFixedWidth(380);

  auto* shield = new IconGlyph(login_glyphs::kShield, accent, 44, this);
  auto* title = new QLabel(QStringLiteral("Secure Scan"), this);
  title->setProperty("role", "title");
  title->setAlignment(Qt::AlignCenter);
  auto* body = new QLabel(QStringLiteral("Enter the 3-character PIN code displayed below the QR code"), this);
  body->setProperty("role", "body");
  body->setWordWrap(true);
  body->setAlignment(Qt::AlignCenter);

  // A stored port from 46656 up has a 4-character token: it is shown whole (and refused), not cut to a
  // different, valid-looking PIN.
  m_field->setMaxLength(std::max<int>(3, int(prefilled.size())));
  m_field->setText(prefilled);
  m_field->setAlignment(Qt::AlignCenter);
  m_field->setPlaceholderText(QStringLiteral("DEFAULT '3UW'"));
  m_field->setInputMethodHints(Qt::ImhPreferUppercase | Qt::ImhNoPredictiveText);
  m_field->setAccessibleName(QStringLiteral("Connection PIN"));
  m_field->setAccessibleDescription(body->text());
  connect(m_field, &QLineEdit::returnPressed, this, &ScanPinDialog::startScan);

  auto* cancel = new FilledButton(
      0, QStringLiteral("Cancel"), theme::colour(theme::kHairline), [this] { reject(); }, this);
  m_start = new FilledButton(
      login_glyphs::kSync, QStringLiteral("Start Scan"), accent, [this] { startScan(); }, this);
  cancel->setFixedHeight(46);
  m_start->setFixedHeight(46);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(12);
  buttons->addWidget(cancel, 1);
  buttons->addWidget(m_start, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 24, 24, 20);
  layout->setSpacing(14);
  layout->addWidget(shield, 0, Qt::AlignHCenter);
  layout->addWidget(title);
  layout->addWidget(body);
  layout->addWidget(m_field);
  layout->addSpacing(4);
  layout->addLayout(buttons);

  setTabOrder(m_field, cancel);
  setTabOrder(cancel, m_start);
  m_field->setFocus();
  // With the text selected, the first typed character replaces the prefilled token; a field
  // already at its maximum length would otherwise take no more input.
  m_field->selectAll();
}

void ScanPinDialog::startScan() {
  int port = 0;
  switch (decodePin(m_field->text(), &port)) {
    case PinResult::WrongLength:
      Overlay::instance().showSnackBar(QStringLiteral("Invalid PIN"),
                                       QStringLiteral("The connection PIN must be exactly 3 characters."),
                                       NoticeStyle::Error);
      return;
    case PinResult::NotANumber:
      qCWarning(lcDiscovery).noquote() << "❌ PIN Decoding Error: not a base-36 port token";
      Overlay::instance().showSnackBar(QStringLiteral("Decoding Error"),
                                       QStringLiteral("Failed to process the PIN. Please check again."),
                                       NoticeStyle::Error);
      return;
    case PinResult::Ok:
      break;
  }
  const QString webPort = QString::number(port);
  // m_storage is a QPointer and turns null if the controller is destroyed while the dialog is
  // open; the port is then not stored but still reaches the callback.
  if (MyStorageController* storage = m_storage.data()) {
    storage->settings.edit().tvmodePort = webPort;
    storage->settings.refresh();
    storage->saveSettings(SaveOrigin::ConnectionPin);
  }
  qCInfo(lcDiscovery).noquote() << "🔓 Decoded Successfully -> Web Port: " + webPort;
  // The callback is copied to a local first because accept() runs code connected to the dialog's
  // signals, which may destroy the dialog and m_onPort with it.
  auto onPort = m_onPort;
  accept();
  if (onPort) onPort(webPort);
}

}  // namespace korvane
