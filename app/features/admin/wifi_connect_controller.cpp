#include "features/admin/wifi_connect_controller.h"

#include "core/commands/admin_commands.h"
#include "core/helpers/overlay.h"
#include "core/helpers/timings.h"

#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcWifi, "korvane.admin.wifi")

namespace korvane {

namespace {

// The text under key: empty when absent or null; false when it is of another type.
bool optionalText(const Json& map, const char* key, QString* out, QString* error) {
  const auto it = map.find(key);
  // Cleared before any check, so the caller sees an empty text in the absent, null and wrong-type
  // cases alike, never a leftover.
  out->clear();
  if (it == map.end() || it->is_null()) return true;
  if (!it->is_string()) {
    *error = QStringLiteral("\"%1\" must be a text").arg(QLatin1String(key));
    return false;
  }
  *out = toQString(it->get<std::string>());
  return true;
}

const QString kNotConnected = QStringLiteral("Not connected to the player");
const QString kNoAnswer = QStringLiteral("No answer from the player");

QTimer* singleShotTimer(QObject* owner) {
  auto* timer = new QTimer(owner);
  timer->setSingleShot(true);
  return timer;
}

}  // namespace

WifiConnectController::WifiConnectController()
    : m_scanTimer(singleShotTimer(this)), m_joinTimer(singleShotTimer(this)) {
  connect(m_scanTimer, &QTimer::timeout, this, &WifiConnectController::onNoScanAnswer);
  connect(m_joinTimer, &QTimer::timeout, this, &WifiConnectController::onNoJoinAnswer);
  // A join's result is told wherever the user is by then: green accent or red accent at 20 %.
  connect(this, &WifiConnectController::notice, this,
          [](const QString& title, const QString& text, bool isError) {
            const QColor tint = isError ? QColor(0xff, 0x52, 0x52, 51) : QColor(0x69, 0xf0, 0xae, 51);
            Overlay::instance().showSnackBar(title, text, isError ? NoticeStyle::Error : NoticeStyle::Success,
                                             3000, SnackBarLook::tinted(tint));
          });
}

void WifiConnectController::scanNetworks(const ReportingSendFunction& send) {
  const WifiState stateBefore = m_wifiState.get();
  const QStringList networksBefore = m_networks.get();
  m_wifiState.set(WifiState::scanning);
  m_networks.set({});
  m_statusMessage.set(QStringLiteral("Scanning for Wi-Fi networks..."));
  if (!send || !send(cmd::wifiScanRequest())) {
    m_networks.set(networksBefore);
    m_wifiState.set(stateBefore);
    m_statusMessage.set(kNotConnected);
    return;
  }
  m_scanTimer->start(Timings::current().adminListTimeoutMs);
}

void WifiConnectController::connectToNetwork(const QString& ssid, const QString& password,
                                             const ReportingSendFunction& send) {
  if (ssid.isEmpty()) return;
  const WifiState stateBefore = m_wifiState.get();
  const QString targetBefore = m_targetSsid.get();
  m_wifiState.set(WifiState::connecting);
  m_targetSsid.set(ssid);
  m_statusMessage.set(QStringLiteral("Connecting to %1...").arg(ssid));
  if (!send || !send(cmd::wifiConnectRequest(ssid, password))) {
    m_targetSsid.set(targetBefore);
    m_wifiState.set(stateBefore);
    m_statusMessage.set(kNotConnected);
    return;
  }
  m_joinTimer->start(Timings::current().wifiJoinTimeoutMs);
}

void WifiConnectController::onNoScanAnswer() {
  if (m_wifiState.get() != WifiState::scanning) return;
  qCInfo(lcWifi).noquote() << "[WifiConnectController] no scan result from the player";
  m_wifiState.set(WifiState::idle);
  m_statusMessage.set(kNoAnswer);
}

void WifiConnectController::onNoJoinAnswer() {
  if (m_wifiState.get() != WifiState::connecting) return;
  qCInfo(lcWifi).noquote() << "[WifiConnectController] no join result from the player";
  m_wifiState.set(WifiState::failed);
  m_statusMessage.set(kNoAnswer);
}

void WifiConnectController::updateWifiScanData(const Json& map) {
  m_scanTimer->stop();
  QString error;
  if (!applyScanData(map, &error)) {
    qCWarning(lcWifi).noquote() << QStringLiteral("[WifiConnectController] Scan parse error: ") + error;
  }
}

void WifiConnectController::updateWifiConnectData(const Json& map) {
  m_joinTimer->stop();
  QString error;
  if (!applyConnectData(map, &error)) {
    qCWarning(lcWifi).noquote() << QStringLiteral("[WifiConnectController] Connect parse error: ") + error;
  }
}

bool WifiConnectController::applyScanData(const Json& map, QString* error) {
  if (!map.is_object()) {
    *error = QStringLiteral("the scan result must be an object");
    return false;
  }
  // Names gather in a local list first: a "networks" value that is not a list fails without
  // touching the published one. An absent or null value counts as no networks.
  QStringList names;
  const auto list = map.find("networks");
  if (list != map.end() && !list->is_null()) {
    if (!list->is_array()) {
      *error = QStringLiteral("\"networks\" must be a list");
      return false;
    }
    for (const Json& entry : *list) names.append(textForm(entry));
  }
  m_networks.set(names);
  QString ssid;
  if (!optionalText(map, "connected_ssid", &ssid, error)) return false;
  // A scan answer also settles the connection state. With three networks and no connected name,
  // the state becomes idle and the line reads "Found 3 networks"; with a name, it becomes
  // connected.
  if (!ssid.isEmpty()) {
    m_connectedSsid.set(ssid);
    m_wifiState.set(WifiState::connected);
    m_statusMessage.set(QStringLiteral("Connected to %1").arg(ssid));
  } else {
    m_connectedSsid.set(QString());
    m_wifiState.set(WifiState::idle);
    m_statusMessage.set(QStringLiteral("Found %1 networks").arg(names.size()));
  }
  return true;
}

bool WifiConnectController::applyConnectData(const Json& map, QString* error) {
  if (!map.is_object()) {
    *error = QStringLiteral("the connect result must be an object");
    return false;
  }
  const auto status = map.find("status");
  // Only the exact text "success" counts; an absent status, another type or another spelling takes
  // the failure path below.
  const bool success = status != map.end() && status->is_string() && status->get<std::string>() == "success";
  if (success) {
    QString ssid;
    // Parsed before anything is set, so an "ssid" of the wrong type changes no observable and
    // raises no notice.
    if (!optionalText(map, "ssid", &ssid, error)) return false;
    m_wifiState.set(WifiState::connected);
    m_connectedSsid.set(ssid);
    m_statusMessage.set(QStringLiteral("Connected to %1").arg(ssid));
    emit notice(QStringLiteral("Wi-Fi"), QStringLiteral("Connected to %1 successfully").arg(ssid), false);
    return true;
  }
  const auto message = map.find("message");
  // Fallback wording, kept unless the player sends a non-empty text as "message".
  QString text = QStringLiteral("Failed to connect");
  if (message != map.end() && message->is_string() && !message->get<std::string>().empty()) {
    text = toQString(message->get<std::string>());
  }
  m_wifiState.set(WifiState::failed);
  m_statusMessage.set(text);
  emit notice(QStringLiteral("Wi-Fi"), text, true);
  // A refused connection is still a well-formed answer, hence true; false is kept for malformed
  // data, which the caller logs.
  return true;
}

void WifiConnectController::onClose() { passwordController.set(QString()); }

}  // namespace korvane
