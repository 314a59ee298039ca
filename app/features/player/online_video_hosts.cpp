#include "features/player/online_video_hosts.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrlQuery>

namespace korvane {

OnlineVideoHosts& OnlineVideoHosts::current() {
  static OnlineVideoHosts hosts = [] {
    OnlineVideoHosts h;
    const QUrl base(qEnvironmentVariable("KORVANE_VIDEO_PAGE_BASE"), QUrl::StrictMode);
    // Only a loopback stand-in may take the service's place.
    if (base.isValid() &&
        (base.scheme() == QLatin1String("http") || base.scheme() == QLatin1String("https")) &&
        QHostAddress(base.host()).isLoopback()) {
      h.pageBase = base;
    }
    return h;
  }();
  return hosts;
}

QUrl OnlineVideoHosts::embedUrl(const QString& id, const QString& query) const {
  QUrl url = pageBase;
  url.setPath(QStringLiteral("/embed/") + id);
  if (!query.isEmpty()) url.setQuery(query);
  return url;
}

QUrl OnlineVideoHosts::watchUrl(const QString& id) const {
  QUrl url = pageBase;
  url.setPath(QStringLiteral("/watch"));
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("v"), id);
  url.setQuery(query);
  return url;
}

QStringList OnlineVideoHosts::serviceHosts() const {
  return {mainDomain, watchHost, shortDomain, mobileMain, mobileShort};
}

bool isVideoId(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{11}$"));
  return pattern.match(text).hasMatch();
}

}  // namespace korvane
