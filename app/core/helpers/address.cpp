#include "core/helpers/address.h"

#include <QStringList>

namespace korvane::address {

std::optional<QString> parseIpv4(const QString& text) {
  const QStringList parts = text.trimmed().split(u'.');
  if (parts.size() != 4) return std::nullopt;
  QStringList canonical;
  for (const QString& part : parts) {
    // At most three digits per part keeps toInt() far from overflow.
    if (part.isEmpty() || part.size() > 3) return std::nullopt;
    for (QChar c : part) {
      // Compared by code, so signs and non-ASCII digits are refused.
      if (c < u'0' || c > u'9') return std::nullopt;
    }
    const int value = part.toInt();
    if (value > 255) return std::nullopt;
    canonical << QString::number(value);
  }
  return canonical.join(u'.');
}

std::optional<quint16> parsePort(const QString& text) {
  const QString t = text.trimmed();
  // Five digits give at most 99999, which fits an int before the range check.
  if (t.isEmpty() || t.size() > 5) return std::nullopt;
  for (QChar c : t) {
    if (c < u'0' || c > u'9') return std::nullopt;
  }
  const int value = t.toInt();
  if (value < 1 || value > 65535) return std::nullopt;
  return quint16(value);
}

namespace {

std::optional<QUrl> build(const QString& scheme, const QString& ip, const QString& port, const QString& path,
                          const QString& query) {
  const auto host = parseIpv4(ip);
  const auto number = parsePort(port);
  if (!host || !number) return std::nullopt;
  QUrl url;
  url.setScheme(scheme);
  url.setHost(*host);
  url.setPort(*number);
  // A non-empty path must start with "/", since QUrl treats a relative path after a host as
  // invalid.
  if (!path.isEmpty()) url.setPath(path);
  if (!query.isEmpty()) url.setQuery(query);
  return url;
}

}  // namespace

std::optional<QUrl> webSocketUrl(const QString& ip, const QString& port) {
  return build(QStringLiteral("ws"), ip, port, {}, {});
}

std::optional<QUrl> httpUrl(const QString& ip, const QString& port, const QString& path,
                            const QString& query) {
  return build(QStringLiteral("http"), ip, port, path, query);
}

}  // namespace korvane::address
