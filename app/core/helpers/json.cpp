/*
 * Converts between JSON values and Qt strings.
 */
#include "core/helpers/json.h"

namespace korvane {

std::optional<Json> parseJson(std::string_view text, QString* error) {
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
