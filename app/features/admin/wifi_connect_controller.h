#pragma once

#include "core/commands/send_function.h"
#include "core/helpers/controller.h"
#include "core/helpers/json.h"
#include "core/helpers/observable.h"
#include "features/admin/wifi_state.h"

#include <QStringList>

class QTimer;

namespace korvane {

// The player's Wi-Fi networks and connection, and the Wi-Fi panel's status line and join dialog.
class WifiConnectController final : public Controller {
  Q_OBJECT
 public:
  WifiConnectController();

  const Observable<QStringList>& networks = m_networks;
  const Observable<WifiState>& wifiState = m_wifiState;
  const Observable<QString>& connectedSsid = m_connectedSsid;
  const Observable<QString>& targetSsid = m_targetSsid;
  const Observable<QString>& statusMessage = m_statusMessage;
  // The join dialog's password entry and whether it shows its text in clear.
  TextValue passwordController;
  Observable<bool> isPasswordVisible{false};

  // Asks the player to scan. A request the link does not take leaves the state as it was, with the status
  // "Not connected to the player"; a scan or join without an answer (Timings::adminListTimeoutMs,
  // Timings::wifiJoinTimeoutMs) ends with "No answer from the player".
  void scanNetworks(const ReportingSendFunction& send);
  // Asks the player to join ssid with the password as given; nothing for an empty name. The password is
  // never logged.
  void connectToNetwork(const QString& ssid, const QString& password, const ReportingSendFunction& send);
  // The objects of "wifi_scan" and "wifi_connect". A part of the wrong type ends the update with a debug
  // line; what was applied before stays.
  void updateWifiScanData(const Json& map);
  void updateWifiConnectData(const Json& map);

  // Empties the password entry.
  void onClose() override;

 signals:
  // A result the user is told about in a snack bar (red when isError).
  void notice(const QString& title, const QString& text, bool isError);

 private:
  bool applyScanData(const Json& map, QString* error);
  bool applyConnectData(const Json& map, QString* error);
  void onNoScanAnswer();
  void onNoJoinAnswer();

  QTimer* m_scanTimer;
  QTimer* m_joinTimer;
  Observable<QStringList> m_networks;
  Observable<WifiState> m_wifiState{WifiState::idle};
  Observable<QString> m_connectedSsid;
  Observable<QString> m_targetSsid;
  Observable<QString> m_statusMessage;
};

}  // namespace korvane
