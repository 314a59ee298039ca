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
  // Only the path of the copy is replaced, so the scheme, host and port of a moved base carry
  // over.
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

QString onlineVideoIdOf(const QString& text) {
  if (!text.contains(QLatin1String("http")) && text.size() == 11) return text;
  const OnlineVideoHosts& h = OnlineVideoHosts::current();
  // Escaping keeps the dots of a host name literal; a bare dot would match any character.
  const auto host = [](const QString& name) { return QRegularExpression::escape(name); };
  const QString main = host(h.mainDomain);
  const QString webOrMobile = QStringLiteral("(?:www\\.|m\\.)?");
  const QString id = QStringLiteral("([A-Za-z0-9_-]{11})");
  // Built once: the hosts are fixed for the run.
  static const QList<QRegularExpression> forms = {
      QRegularExpression(QStringLiteral("^https://") + webOrMobile + main + QStringLiteral("/watch\\?v=") +
                         id),
      QRegularExpression(QStringLiteral("^https://(?:") + host(h.musicMain) + u'|' + main +
                         QStringLiteral(")/watch\\?v=") + id),
      QRegularExpression(QStringLiteral("^https://") + webOrMobile + main + QStringLiteral("/shorts/") + id),
      QRegularExpression(QStringLiteral("^https://") + webOrMobile + QStringLiteral("(?:") + main + u'|' +
                         host(h.noCookieDomain) + QStringLiteral(")/embed/") + id),
      QRegularExpression(QStringLiteral("^https://") + host(h.shortDomain) + u'/' + id),
  };
  const QString trimmed = text.trimmed();
  // The forms have no end anchor, so whatever follows the 11 id characters is ignored:
  // "/watch?v=abcdefghijk&t=30" gives "abcdefghijk".
  for (const QRegularExpression& form : forms)
    if (const auto match = form.match(trimmed); match.hasMatch()) return match.captured(1);
  return {};
}

}  // namespace korvane
