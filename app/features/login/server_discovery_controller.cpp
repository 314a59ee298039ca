/*
 * Looks for players on the local network and keeps the stored player list in step with what
 * answers. checkAndUpdateNetworkRanges() asks the platform for the Wi-Fi address, then
 * startPasses() runs two passes: the saved records first, then addresses 1 to 254 of the same /24.
 * Requests are asynchronous and share one Scan object, whose pending counter tells finishStep()
 * when a pass is over; each check must therefore end in exactly one finishStep() call. endScan()
 * saves the list if a check flagged a change and clears isScanning, which lets the next scan
 * start.
 */
#include "features/login/server_discovery_controller.h"

#include "core/constants/channels.h"
#include "core/helpers/address.h"
#include "core/helpers/overlay.h"

#include <QWidget>
#include "core/helpers/registry.h"
#include "core/helpers/timings.h"
#include "data/my_storage_controller.h"

#include <engine/channels.h>

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringList>

#include <functional>

namespace korvane {

Q_LOGGING_CATEGORY(lcDiscovery, "korvane.login")

namespace {

constexpr qint64 kMaxBody = 256 * 1024;  // an info page is a few hundred bytes; more is not a player
const QString kProductWord = QStringLiteral("korvane");
const QString kLegacyCode = QStringLiteral("Legacy V");

// The outcome of one request: completed with a status (and body), or failed / timed out.
struct Answer {
  // Stays false on a time-out, an abort or a refused connection; a 404 or another error status
  // still counts as completed, and the callers tell the two apart.
  bool completed = false;
  int status = 0;
  QByteArray body;
  std::optional<QString> wsPort;
  std::optional<QString> versionNo;
  std::optional<QString> versionCode;
};

std::optional<QString> header(QNetworkReply* reply, const char* lower, const char* named) {
  for (const char* name : {lower, named}) {
    if (reply->hasRawHeader(name)) return QString::fromUtf8(reply->rawHeader(name));
  }
  return std::nullopt;
}

// Calls done once with the reply's outcome; a missing reply (an address or port that is not valid) fails.
void await(QNetworkReply* reply, QObject* context, std::function<void(const Answer&)> done) {
  // The failure is queued rather than reported at once, so done does not run inside the caller's
  // stack: launchNext() can count all its addresses before the first finishStep() arrives.
  if (!reply) {
    QMetaObject::invokeMethod(
        context, [done = std::move(done)] { done(Answer{}); }, Qt::QueuedConnection);
    return;
  }
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
    // abort() makes the reply emit finished with OperationCanceledError, so an oversized answer
    // reaches done as a failure.
    if (received > kMaxBody) reply->abort();
  });
  // With context as the receiver, Qt drops the connection when the controller is destroyed, and
  // the raw this held in done is not used afterwards.
  QObject::connect(reply, &QNetworkReply::finished, context, [reply, done = std::move(done)] {
    reply->deleteLater();
    Answer a;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The status can be valid even when the transfer was cut off later, since headers arrive
    // before the body; the two error codes rule such partial answers out.
    a.completed = status.isValid() && reply->error() != QNetworkReply::OperationCanceledError &&
                  reply->error() != QNetworkReply::TimeoutError;
    if (a.completed) {
      a.status = status.toInt();
      a.body = reply->read(kMaxBody);
      a.wsPort = header(reply, "x-ws-port", "X-WS-Port");
      a.versionNo = header(reply, "x-server-version-no", "X-Server-Version-No");
      a.versionCode = header(reply, "x-server-version-code", "X-Server-Version-Code");
    }
    done(a);
  });
}

bool isCurrentPlayer(const Answer& a) { return a.completed && a.status == 200 && a.body.contains("korvane"); }

MyStorageController* storage() { return Registry::instance().find<MyStorageController>(); }

}  // namespace

// State of one scan. The request callbacks share it through shared_ptr, so it lives until the last
// of them is gone.
struct ServerDiscoveryController::Scan {
  QString webPort;
  QString device;
  QString prefix;
  bool changed = false;
  // Checks still open in the current pass, plus one extra that startPasses() holds while it starts
  // the saved ones.
  int pending = 0;
  bool networkPass = false;
  QStringList queue;  // addresses of the network pass not yet started
  QElapsedTimer clock;  // from the start of the saved-player pass
  qint64 networkPassStartMs = 0;
};

ServerDiscoveryController::ServerDiscoveryController() : m_network(new QNetworkAccessManager(this)) {
  // Straight to the player: never through a proxy, never redirected elsewhere.
  m_network->setProxy(QNetworkProxy::NoProxy);
  m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

ServerDiscoveryController::~ServerDiscoveryController() = default;

std::optional<int> ServerDiscoveryController::readPortToken(const QString& token) {
  QString t = token.trimmed().toLower();
  if (t.size() == 1) t.prepend(QStringLiteral("00"));
  if (t.size() == 2) t.prepend(u'0');
  if (t.size() != 3) return std::nullopt;
  int value = 0;
  for (QChar c : t) {
    int digit = -1;
    if (c >= u'0' && c <= u'9') digit = c.unicode() - u'0';
    if (c >= u'a' && c <= u'z') digit = c.unicode() - u'a' + 10;
    if (digit < 0) return std::nullopt;
    value = value * 36 + digit;
  }
  // Three characters reach at most "zzz" = 46655, so int cannot overflow here; "000" is what the
  // lower bound refuses.
  if (value < 1 || value > 65535) return std::nullopt;
  return value;
}

// a.b.c.d gives a.b.c. Text without dots or with fewer than three parts gives an empty string,
// which startPasses() takes as having no network to scan.
QString ServerDiscoveryController::networkPrefix(const QString& deviceAddress) {
  const QString device = deviceAddress.trimmed();
  if (!device.contains(u'.')) return {};
  const QStringList parts = device.split(u'.');
  if (parts.size() < 3) return {};
  return parts.mid(0, 3).join(u'.');
}

bool ServerDiscoveryController::isInNetwork(const QString& address, const QString& prefix,
                                            const QString& device) {
  const QString a = address.trimmed();
  if (!a.contains(u'.')) return false;
  const QStringList parts = a.split(u'.');
  if (parts.size() < 3) return false;
  // The device's own address and loopback count as in the network, so a player on this same
  // machine is tested too.
  return parts.mid(0, 3).join(u'.').trimmed() == prefix.trimmed() || a == device.trimmed() ||
         a == QLatin1String("127.0.0.1");
}

QString ServerDiscoveryController::storedWebPort() {
  MyStorageController* store = storage();
  const QString port = store ? store->settings().tvmodePort.trimmed() : QString();
  return port.isEmpty() ? QString::fromLatin1(kDefaultWebPort) : port;
}

// Three cases: a number is stored and compared with the threshold (20260915 warns, 20260916 does
// not); text that is no number clears versionNo and leaves the warning flag as it was; a missing
// or blank header stores 0 and sets the warning.
void ServerDiscoveryController::applyVersionHeaders(ServerItem& item, const std::optional<QString>& number,
                                                    const std::optional<QString>& code) {
  item.versionCode = code && !code->trimmed().isEmpty() ? *code : QStringLiteral("Unknown V");
  if (number && !number->trimmed().isEmpty()) {
    bool ok = false;
    const qint64 value = number->trimmed().toLongLong(&ok);
    if (ok) {
      item.versionNo = value;
      item.hasVersionWarning = value < kVersionThreshold;
    } else {
      item.versionNo.reset();
    }
  } else {
    item.versionNo = 0;
    item.hasVersionWarning = true;
  }
}

void ServerDiscoveryController::updateServerVersionFields(ServerItem& item, QNetworkReply* reply) {
  applyVersionHeaders(item, header(reply, "x-server-version-no", "X-Server-Version-No"),
                      header(reply, "x-server-version-code", "X-Server-Version-Code"));
}

ServerItemPtr ServerDiscoveryController::addNewDetectedServer(const QString& ip, const QString& port,
                                                              bool isLegacy) {
  MyStorageController* store = storage();
  if (!store) return nullptr;
  auto item = std::make_shared<ServerItem>();
  item->serverID = ServerItem::newId();
  // The number is the list size before the append plus one: with two saved players the new one is
  // named "Local Player 3".
  item->serverName = QStringLiteral("%1 %2")
                         .arg(isLegacy ? QStringLiteral("Legacy Player") : QStringLiteral("Local Player"))
                         .arg(store->serverList().servers.size() + 1);
  item->serverIP = ip;
  item->serverPort = port;
  item->isMatched = true;
  item->isServerOnline = true;
  // Appended in memory; the network check then sets changed, so that endScan() saves the list once
  // for the whole scan.
  store->serverList.edit().servers.append(item);
  Overlay::instance().showSnackBar(
      QStringLiteral("New Player Found"),
      QStringLiteral("Added %1 (%2) with WebSocket Port: %3").arg(item->serverName, ip, port));
  qCInfo(lcDiscovery).noquote() << "new player" << item->toString();
  return item;
}

ServerItemPtr ServerDiscoveryController::recordFor(const QString& address) const {
  MyStorageController* store = storage();
  if (!store) return nullptr;
  for (const ServerItemPtr& item : store->serverList().servers) {
    if (item && item->serverIP.trimmed() == address) return item;
  }
  return nullptr;
}

QNetworkReply* ServerDiscoveryController::get(const QString& ip, const QString& port, const QString& path,
                                              int timeoutMs) {
  const std::optional<QUrl> url = address::httpUrl(ip, port, path);
  if (!url) return nullptr;
  // Loopback while testing, the device's own /24 otherwise: nothing else is ever asked.
  QNetworkRequest request(*url);
  // Qt reads a transfer time-out of 0 as none at all, and a silent address could then keep the
  // pass from ending; hence at least 1 ms.
  request.setTransferTimeout(std::max(1, timeoutMs));
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  return m_network->get(request);
}

void ServerDiscoveryController::checkAndUpdateNetworkRanges(const QString& webPort) {
  if (isScanning()) {
    qCDebug(lcDiscovery) << "a scan is running; the new one is not started";
    return;
  }
  // Set before the address is asked for, as that answer may come later and a second call in
  // between must be turned away.
  isScanning.set(true);
  // The callback holds a QPointer instead of this, since the answer may come after the controller
  // is gone.
  QPointer<ServerDiscoveryController> self(this);
  engine::messenger().invokeMethod(
      channels::kConnectivity, QStringLiteral("wifiIPv4"), {},
      [self, webPort](const engine::MethodResult& result) {
        if (!self) return;
        if (!result.ok) {
          qCWarning(lcDiscovery).noquote()
              << "❌ Error in network & bottle server sync: " + result.errorMessage;
          self->isScanning.set(false);
          return;
        }
        self->startPasses(result.value.typeId() == QMetaType::QString ? result.value.toString() : QString(),
                          webPort);
      });
}

void ServerDiscoveryController::startPasses(const QString& deviceAddress, const QString& webPort) {
  auto scan = std::make_shared<Scan>();
  scan->device = deviceAddress.trimmed();
  scan->prefix = networkPrefix(scan->device);
  scan->webPort = webPort;
  scan->clock.start();
  MyStorageController* store = storage();
  if (scan->prefix.isEmpty() || !store) {
    qCInfo(lcDiscovery) << "no Wi-Fi address: nothing to scan";
    isScanning.set(false);
    return;
  }
  qCInfo(lcDiscovery).noquote() << "scanning" << scan->prefix + ".1-254 on web port" << webPort;
  const QList<ServerItemPtr> saved = store->serverList().servers;
  // checkSaved() finishes on the spot for a record outside the network, so without the extra one
  // the counter could reach 0 inside the loop. With two such records it goes 3, 2, 1, and the
  // finishStep() after the loop brings it to 0.
  scan->pending = int(saved.size()) + 1;  // held until every check has started
  for (const ServerItemPtr& record : saved) {
    if (record) {
      checkSaved(scan, record);
    } else {
      --scan->pending;
    }
  }
  finishStep(scan);
}

// Called once per ended check, and the call that empties the counter moves the scan on: from the
// saved pass to the network pass, or from there to endScan().
void ServerDiscoveryController::finishStep(const std::shared_ptr<Scan>& scan) {
  if (--scan->pending > 0) return;
  if (!scan->networkPass) {
    scan->networkPass = true;
    scan->networkPassStartMs = scan->clock.elapsed();
    for (int n = 1; n <= 254; ++n) scan->queue << QStringLiteral("%1.%2").arg(scan->prefix).arg(n);
    launchNext(scan);
    return;
  }
  if (scan->queue.isEmpty()) {
    endScan(scan);
  } else {
    launchNext(scan);
  }
}

// Every address of the network pass is asked at once, so the pass ends within about one probe time-out
// however many addresses stay silent.
void ServerDiscoveryController::launchNext(const std::shared_ptr<Scan>& scan) {
  while (!scan->queue.isEmpty()) {
    // Counted before the request goes out, so pending stands at 254 when the first answer is
    // handled.
    ++scan->pending;
    checkAddress(scan, scan->queue.takeFirst());
  }
}

void ServerDiscoveryController::endScan(const std::shared_ptr<Scan>& scan) {
  if (scan->changed) {
    if (MyStorageController* store = storage()) {
      store->storeServerList();
      store->serverList.refresh();
    }
  }
  qCInfo(lcDiscovery).noquote() << QStringLiteral(
                                       "scan finished in %1 ms (network pass %2 ms); list changed: %3")
                                       .arg(scan->clock.elapsed())
                                       .arg(scan->clock.elapsed() - scan->networkPassStartMs)
                                       .arg(scan->changed ? "true" : "false");
  isScanning.set(false);
}

void ServerDiscoveryController::checkSaved(const std::shared_ptr<Scan>& scan, const ServerItemPtr& record) {
  const QString a = record->serverIP.trimmed();
  const bool inNetwork = isInNetwork(a, scan->prefix, scan->device);
  if (inNetwork != record->isMatched) {
    record->isMatched = inNetwork;
    scan->changed = true;
  }
  if (!inNetwork) {
    if (record->isServerOnline) {
      record->isServerOnline = false;
      scan->changed = true;
    }
    finishStep(scan);
    return;
  }
  // Marks a change just when the flag flips, so finding a player in the same state as before gives
  // no reason to save.
  const auto setOnline = [scan, record](bool online) {
    if (record->isServerOnline == online) return;
    record->isServerOnline = online;
    scan->changed = true;
  };
  const Timings& t = Timings::current();
  await(get(a, scan->webPort, QStringLiteral("/api/info"), t.discoveryInfoTimeoutMs), this,
        [this, scan, record, a, setOnline](const Answer& info) {
          // A completed answer settles the record here: a wrong status or body sets it offline
          // without trying /remoteapp, which is left for requests that failed.
          if (info.completed) {
            const bool current = isCurrentPlayer(info);
            if (current) {
              applyVersionHeaders(*record, info.versionNo, info.versionCode);
              if (info.wsPort && !info.wsPort->trimmed().isEmpty()) {
                // The header carries a port token, not decimal text: "3uw" is stored as "5000". An
                // unreadable token keeps the port already saved.
                const std::optional<int> port = readPortToken(*info.wsPort);
                if (port && QString::number(*port) != record->serverPort) {
                  record->serverPort = QString::number(*port);
                  scan->changed = true;
                }
              }
            }
            setOnline(current);
            finishStep(scan);
            return;
          }
          await(get(a, scan->webPort, QStringLiteral("/remoteapp"),
                    Timings::current().discoveryLegacyTimeoutMs),
                this, [this, scan, record, setOnline](const Answer& legacy) {
                  if (legacy.completed && legacy.status == 200) {
                    if (!record->isServerOnline) {
                      record->isServerOnline = true;
                      record->versionNo = 0;
                      record->versionCode = kLegacyCode;
                      record->hasVersionWarning = true;
                      scan->changed = true;
                    }
                  } else {
                    setOnline(false);
                  }
                  finishStep(scan);
                });
        });
}

// Saved addresses in the range are probed again in this pass. recordFor() then finds their record,
// so they are updated instead of added twice.
void ServerDiscoveryController::checkAddress(const std::shared_ptr<Scan>& scan, const QString& a) {
  const Timings& t = Timings::current();
  await(get(a, scan->webPort, QStringLiteral("/api/info"), t.discoveryNetworkInfoTimeoutMs), this,
        [this, scan, a](const Answer& info) {
          if (isCurrentPlayer(info)) {
            const std::optional<int> token = info.wsPort ? readPortToken(*info.wsPort) : std::nullopt;
            // Without a readable token the default port is used, and it also replaces a different
            // port saved in the record.
            const QString port =
                token ? QString::number(*token) : QString::fromLatin1(ServerItem::kDefaultPort);
            if (ServerItemPtr record = recordFor(a)) {
              applyVersionHeaders(*record, info.versionNo, info.versionCode);
              if (!record->isServerOnline || record->serverPort != port || !record->isMatched) {
                record->isServerOnline = true;
                record->isMatched = true;
                record->serverPort = port;
                scan->changed = true;
              }
            } else if (ServerItemPtr added = addNewDetectedServer(a, port)) {
              applyVersionHeaders(*added, info.versionNo, info.versionCode);
              scan->changed = true;
            }
            finishStep(scan);
            return;
          }
          // Unlike in checkSaved(), a completed answer that is not from a current player also
          // leads on to /remoteapp.
          await(get(a, scan->webPort, QStringLiteral("/remoteapp"),
                    Timings::current().discoveryLegacyTimeoutMs),
                this, [this, scan, a](const Answer& legacy) {
                  ServerItemPtr record = recordFor(a);
                  if (legacy.completed && legacy.status == 200) {
                    if (!record)
                      record = addNewDetectedServer(a, QString::fromLatin1(ServerItem::kDefaultPort), true);
                    // A record just added is already online and matched, so the versionNo test
                    // alone decides for it; an unset number counts as 1 and lets the legacy values
                    // be written.
                    if (record && (!record->isServerOnline || !record->isMatched ||
                                   record->versionNo.value_or(1) != 0)) {
                      record->isServerOnline = true;
                      record->isMatched = true;
                      record->hasVersionWarning = true;
                      record->versionNo = 0;
                      record->versionCode = kLegacyCode;
                      scan->changed = true;
                    }
                  } else if (!legacy.completed && record && record->isServerOnline) {
                    // Silence takes a record offline, while a completed answer with another status
                    // leaves it as it is.
                    record->isServerOnline = false;
                    scan->changed = true;
                  }
                  finishStep(scan);
                });
        });
}

void registerServerDiscovery() {
  // The check lets repeated calls keep the controller that exists, along with a scan it may be
  // running.
  if (!Registry::instance().isRegistered<ServerDiscoveryController>()) {
    Registry::instance().lazyPut<ServerDiscoveryController>(Lifetime::Lazy);
  }
}

}  // namespace korvane
