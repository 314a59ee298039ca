#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace korvane {

// Everything on the wire is ordered JSON: key order is kept and 12.0 stays 12.0.
using Json = nlohmann::ordered_json;

// Parses text; on failure returns nothing and puts the reason into *error. Never throws.
std::optional<Json> parseJson(std::string_view text, QString* error = nullptr);

// The compact JSON text of a value.
QString dumpJson(const Json& value);

// A value's text form as the player's messages use it: a string as it is, a number or flag as written,
// null as "null", lists and objects as compact JSON.
QString textForm(const Json& value);

inline QString toQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace korvane
