#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace korvane {

// The HTTP reachability probe of the player's web port before a connect: "/api/info" first, then the
// older players' "/remoteapp/". Response bodies are not read.
class ReachabilityProbe final : public QObject {
  Q_OBJECT
 public:
  explicit ReachabilityProbe(QObject* parent = nullptr);

  // Calls done(true) when either path answers 200. An address that is not an IPv4 address and a port
  // 1-65535 is refused at once (done(false)), never joined into a URL.
  void start(const QString& ip, const QString& webPort, std::function<void(bool reached)> done);
  void cancel();

 private:
  void get(const QString& path, int timeoutMs, std::function<void(int status, const QString& error)> done);

  QNetworkAccessManager* m_network = nullptr;
  QPointer<QNetworkReply> m_reply;
  QString m_ip;
  QString m_port;
  int m_generation = 0;
};

}  // namespace korvane
