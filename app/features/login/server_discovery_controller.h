#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/observable.h"
#include "data/models/server_item.h"

#include <QString>

#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace korvane {

// Finds players: tests the saved players, then probes every address of the device's Wi-Fi /24 network on
// the web port, and keeps the player list (ports, online and in-network flags, version state) up to date.
// It outlives the connection page, so at most one scan runs however often the page opens.
class ServerDiscoveryController final : public Controller {
  Q_OBJECT
 public:
  ServerDiscoveryController();
  ~ServerDiscoveryController() override;

  // Players below this version number need a software update.
  static constexpr qint64 kVersionThreshold = 20260916;
  static constexpr const char* kDefaultWebPort = "5000";

  // Set while a scan runs.
  Observable<bool> isScanning{false};

  // Starts a scan with the web port (decimal text); does nothing while one runs.
  void checkAndUpdateNetworkRanges(const QString& webPort);
  // Appends a player found at ip (announcing port) to the list and tells the user.
  ServerItemPtr addNewDetectedServer(const QString& ip, const QString& port, bool isLegacy = false);
  // Version number, label and warning of a record from a player's "/api/info" answer.
  static void updateServerVersionFields(ServerItem& item, QNetworkReply* reply);
  static void applyVersionHeaders(ServerItem& item, const std::optional<QString>& number,
                                  const std::optional<QString>& code);

  // A port token: exactly three base-36 characters after trimming, lower-casing and padding one or two
  // characters with leading "0"; the port 1-65535 it stands for, or nothing.
  [[nodiscard]] static std::optional<int> readPortToken(const QString& token);
  // The first three parts of a dotted address, or empty.
  [[nodiscard]] static QString networkPrefix(const QString& deviceAddress);
  // Whether a saved address lies in the device's network.
  [[nodiscard]] static bool isInNetwork(const QString& address, const QString& prefix, const QString& device);
  // The web port for a scan: the stored setting trimmed, "5000" when empty.
  [[nodiscard]] static QString storedWebPort();

 private:
  struct Scan;
  void startPasses(const QString& deviceAddress, const QString& webPort);
  void checkSaved(const std::shared_ptr<Scan>& scan, const ServerItemPtr& record);
  void checkAddress(const std::shared_ptr<Scan>& scan, const QString& address);
  void launchNext(const std::shared_ptr<Scan>& scan);
  void finishStep(const std::shared_ptr<Scan>& scan);
  void endScan(const std::shared_ptr<Scan>& scan);
  QNetworkReply* get(const QString& ip, const QString& port, const QString& path, int timeoutMs);
  [[nodiscard]] ServerItemPtr recordFor(const QString& address) const;

  QNetworkAccessManager* m_network;
};

// Registers ServerDiscoveryController (lazily built, lives for the rest of the run) unless it already is.
void registerServerDiscovery();

}  // namespace korvane
