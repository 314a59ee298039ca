/*
 * Builds queue commands as JSON objects with a single member. Callers pass raw text, since the
 * encoder does the escaping; text escaped beforehand would be escaped twice.
 */
#include "core/commands/player_commands.h"

#include "core/helpers/json.h"

namespace korvane::cmd {

QString pcPlayNow(const QString& url, const QString& name) {
  return dumpJson(Json{{"pcplaynow", Json::array({url.toStdString(), name.toStdString()})}});
}

// The user-file commands in file_commands are built through this as well.
QString keyedText(const QString& key, const QString& value) {
  Json command = Json::object();
  command[key.toStdString()] = value.toStdString();
  return dumpJson(command);
}

QString urlTitleObject(const QString& key, const QString& url, const QString& title) {
  Json command = Json::object();
  command[key.toStdString()] = Json{{"url", url.toStdString()}, {"title", title.toStdString()}};
  return dumpJson(command);
}

}  // namespace korvane::cmd
