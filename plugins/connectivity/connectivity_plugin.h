// Serves the device's connection kinds, their changes and the Wi-Fi interface's IPv4 address.
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>

#include <engine/channels.h>

#include "network_interfaces.h"

// Turns readings from an interface source into method replies and a stream of changes. Queries
// read the source directly; listeners share one poll timer and one last known reading, so they all
// hear of the same changes. The source is passed in, which lets a caller replace the system's
// interfaces with its own.
class ConnectivityPlugin final : public QObject {
  Q_OBJECT

 public:
  static constexpr auto kMethodChannel = "korvane/connectivity";
  static constexpr auto kChangesChannel = "korvane/connectivity/changes";
  static constexpr std::chrono::milliseconds kDefaultPollInterval{2000};

  explicit ConnectivityPlugin(engine::Messenger& messenger,
                              connectivity::InterfaceSource source = connectivity::systemNetworkInterfaces,
                              QObject* parent = nullptr);
  ~ConnectivityPlugin() override;

  // How often the interfaces are read while someone listens for changes.
  void setPollInterval(std::chrono::milliseconds interval);
  [[nodiscard]] bool isPolling() const { return m_pollTimer.isActive(); }

 private:
  void handleMethod(const QString& method, const engine::MethodReply& reply);
  void addListener(const engine::EventSink& sink);
  void dropInactiveListeners();
  void poll();
  [[nodiscard]] QStringList currentKinds() const;

  engine::Messenger& m_messenger;
  // May be empty: the kinds are then just "none" and the Wi-Fi address is null.
  connectivity::InterfaceSource m_source;
  QList<engine::EventSink> m_listeners;
  // The reading that listeners were last told of; poll() sends only when a new one differs.
  QStringList m_lastKinds;
  QTimer m_pollTimer;
};
