#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace korvane {

// The online video service's host names, its misspelt look-alikes and the base of its watch and embed
// pages, in one place. Tests and the fake-player run aim the page base at a loopback stand-in.
struct OnlineVideoHosts {
  QString mainDomain = QStringLiteral("youtube.com");
  QString watchHost = QStringLiteral("www.youtube.com");
  QString shortDomain = QStringLiteral("youtu.be");
  QString mobileMain = QStringLiteral("m.youtube.com");
  QString mobileShort = QStringLiteral("m.youtu.be");
  QString musicMain = QStringLiteral("music.youtube.com");
  QString noCookieDomain = QStringLiteral("youtube-nocookie.com");
  // Look-alikes of the main domain (none of them inside a correct host name).
  QStringList misspellings = {QStringLiteral("youtub.com"),  QStringLiteral("yotube.com"),
                              QStringLiteral("youtbe.com"),  QStringLiteral("yuotube.com"),
                              QStringLiteral("youtuve.com"), QStringLiteral("youttube.com"),
                              QStringLiteral("youtube.co")};
  // Scheme, host and port of the watch and embed pages.
  QUrl pageBase = QUrl(QStringLiteral("https://www.youtube.com"));

  // The run's hosts. At start the environment variable KORVANE_VIDEO_PAGE_BASE (a loopback address)
  // may move the page base.
  static OnlineVideoHosts& current();

  // "<base>/embed/<id>" with a query, "<base>/watch?v=<id>".
  [[nodiscard]] QUrl embedUrl(const QString& id, const QString& query = {}) const;
  [[nodiscard]] QUrl watchUrl(const QString& id) const;
  // The host names that count as the service (the mobile ones included).
  [[nodiscard]] QStringList serviceHosts() const;
};

// An 11-character video id: letters, digits, "_" and "-".
[[nodiscard]] bool isVideoId(const QString& text);

// The id the item menus hand to the device player: a text without "http" of exactly 11 characters as it
// stands; otherwise the trimmed text must be an https address of the service, from its first character,
// in one of these forms, tried in order: a watch page ("/watch?v=<id>") of the main host (web or mobile
// subdomain optional), the same on the main host or its music subdomain, a shorts page, an embed page of
// the main or the no-cookie host, a short link. Empty when none matches.
[[nodiscard]] QString onlineVideoIdOf(const QString& text);

}  // namespace korvane
