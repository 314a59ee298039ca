#include "features/remote/reachability_probe.h"

#include "core/helpers/address.h"
#include "core/helpers/timings.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace korvane {

ReachabilityProbe::ReachabilityProbe(QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

void ReachabilityProbe::cancel() {
  // The count moves before abort(), which emits finished() straight away; the handler in get()
  // then sees the mismatch and keeps quiet.
  ++m_generation;
  if (m_reply) m_reply->abort();
}

void ReachabilityProbe::get(const QString& path, int timeoutMs,
                            std::function<void(int status, const QString& error)> done) {
  const auto url = address::httpUrl(m_ip, m_port, path);
  if (!url) {
    done(0, QStringLiteral("the player address %1:%2 is not an IPv4 address and port").arg(m_ip, m_port));
    return;
  }
  QNetworkRequest request(*url);
  request.setTransferTimeout(timeoutMs);
  // A redirect comes back with its own status, such as 302, and so does not count as a reached
  // player.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  QNetworkReply* reply = m_network->get(request);
  m_reply = reply;
  const int generation = m_generation;
  connect(reply, &QNetworkReply::finished, this, [this, reply, generation, done = std::move(done)] {
    reply->deleteLater();
    if (generation != m_generation) return;
    // Without an HTTP response, as after a refused connection, the attribute is unset and reads as
    // 0.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    done(status, reply->error() == QNetworkReply::NoError ? QString() : reply->errorString());
  });
}

void ReachabilityProbe::start(const QString& ip, const QString& webPort, std::function<void(bool)> done) {
  cancel();
  m_ip = ip.trimmed();
  m_port = webPort.trimmed().isEmpty() ? QStringLiteral("5000") : webPort.trimmed();
  if (m_ip.isEmpty()) {
    done(false);
    return;
  }
  const Timings& t = Timings::current();
  get("/api/info", t.probeInfoTimeoutMs,
      [this, done, legacyTimeout = t.probeLegacyTimeoutMs](int status, const QString& error) {
        if (status == 200) {
          done(true);
          return;
        }
        if (error.isEmpty())
          qCInfo(lcLink).noquote() << "Path /api/info returned status: " + QString::number(status);
        get("/remoteapp/", legacyTimeout, [done](int status, const QString& error) {
          if (status == 200) {
            done(true);
            return;
          }
          if (!error.isEmpty())
            qCWarning(lcLink).noquote() << "❌ Both connectivity endpoint paths failed: " + error;
          done(false);
        });
      });
}

}  // namespace korvane
