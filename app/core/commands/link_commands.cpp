/*
 * Holds the texts the link sends by itself: the ping, the requests that follow a connect, and two
 * commands that carry just the admin key.
 */
#include "core/commands/link_commands.h"

#include "core/helpers/command_builder.h"

namespace korvane::cmd {

QString ping() { return QStringLiteral("{\"ping\":\"pong\"}"); }

// Returns the requests in sending order. The admin key fills three of them and the TV search text
// one; the rest are constant. The user-files entry is the same text as userFilesTop, so a change
// to that request's form concerns both places.
QStringList initialRequests(const QString& adminKey, const QString& tvSearchText) {
  // The texts are the player's own, spaces and quote styles included.
  return {
      fill(u"{'chkadmin': '%1'}", {Arg::user(adminKey)}),
      fill(u"{'sessioninfo': '%1'}", {Arg::user(adminKey)}),
      QStringLiteral("{'get': 'gas'}"),
      QStringLiteral("{'get': 'kb'}"),
      QStringLiteral("{'get': 'getlibraries'}"),
      QStringLiteral("{'get': 'getplaylistcollection'}"),
      QStringLiteral("{'get': 'getplaylistitems'}"),
      QStringLiteral("{'get': 'getfavoriteitems'}"),
      QStringLiteral("{'get': 'geteq'}"),
      QStringLiteral("{'get': 'getemojimsg'}"),
      QStringLiteral("{'getuserfiles': ',,' }"),
      QStringLiteral("{\"getnetworkfiles\": \",,\" }"),
      fill(u"{'get':'gettvshowfilev3', 'q':'%1'}", {Arg::user(tvSearchText)}),
      fill(u"{'flytxt': '%1'}", {Arg::user(adminKey)}),
  };
}

QString downloadList(const QString& adminKey) {
  return fill(u"{'ytdownloadlist': '%1'}", {Arg::user(adminKey)});
}

QString powerOff(const QString& adminKey) { return fill(u"{'poweroff':'%1'}", {Arg::user(adminKey)}); }

}  // namespace korvane::cmd
