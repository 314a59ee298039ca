#include "features/setting/settings_rules.h"

namespace korvane::settings_rules {

std::optional<QString> portError(const QString& text) {
  bool digits = !text.isEmpty() && text.size() <= 5;
  for (const QChar c : text) digits = digits && c >= u'0' && c <= u'9';
  const int port = digits ? text.toInt() : 0;
  if (port < 1 || port > 65535) return QStringLiteral("Port must be 1 to 65535");
  return std::nullopt;
}

std::optional<QString> keyError(const QString& text, KeyKind kind) {
  if (kind == KeyKind::AdminKey && text.trimmed().isEmpty())
    return QStringLiteral("Admin Key must not be blank");
  if (text.contains(u'\'') || text.contains(u'\\')) return QStringLiteral("Key must not contain ' or \\");
  return std::nullopt;
}

bool isGranted(const Json& featureMap, const char* key) {
  if (!featureMap.is_object()) return false;
  const auto it = featureMap.find(key);
  return it != featureMap.end() && it->is_boolean() && it->get<bool>();
}

bool hasDiskInfo(const Json& featureMap) {
  if (!featureMap.is_object()) return false;
  const auto it = featureMap.find("du");
  return it != featureMap.end() && it->is_array();
}

bool subtitlesOn(const Json& featureMap) {
  if (!featureMap.is_object()) return false;
  const auto it = featureMap.find("ys");
  if (it == featureMap.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_string()) return it->get<std::string>() == "true";
  if (it->is_number_integer()) return it->get<long long>() == 1;
  if (it->is_number_float()) return it->get<double>() == 1.0;
  return false;
}

QStringList optionsWith(const QStringList& options, const QString& current) {
  if (options.contains(current)) return options;
  return QStringList{current} + options;
}

}  // namespace korvane::settings_rules
