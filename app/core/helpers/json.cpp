#include "core/helpers/json.h"

namespace korvane {

bool nestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

std::optional<Json> parseJson(std::string_view text, QString* error) {
  if (nestsDeeperThan(text)) {
    if (error) *error = QStringLiteral("lists and objects nest deeper than %1 levels").arg(kMaxJsonDepth);
    return std::nullopt;
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    if (error) *error = QString::fromUtf8(e.what());
    return std::nullopt;
  }
}

QString dumpJson(const Json& value) {
  // An indent of -1 keeps the text on one line; invalid UTF-8 is replaced instead of making dump()
  // throw.
  return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString textForm(const Json& value) {
  // dumpJson() would put quotes around the string.
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  return dumpJson(value);
}

}  // namespace korvane
