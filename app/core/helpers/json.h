#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace korvane {

// Everything on the wire is ordered JSON: key order is kept and 12.0 stays 12.0.
using Json = nlohmann::ordered_json;

// How deep lists and objects may nest in any JSON text the app reads (a player's frame, a stored file).
// The deepest message the player sends nests five or six levels (a collection's items under their key
// twice, a TV group row). Copying and writing a value recurse once per level: a few dozen levels cost a
// few KB of stack, while a hostile 60,000 overflow it.
inline constexpr int kMaxJsonDepth = 32;

// True when text opens more than limit lists and objects inside each other. Reads the text once, without
// recursion and without building anything; brackets inside strings do not count. Text that is not JSON
// is not judged here: the parser refuses it.
[[nodiscard]] bool nestsDeeperThan(std::string_view text, int limit = kMaxJsonDepth);

// Parses text; on failure returns nothing and puts the reason into *error. Never throws. Text nested
// deeper than kMaxJsonDepth is refused before anything is built.
std::optional<Json> parseJson(std::string_view text, QString* error = nullptr);

// The compact JSON text of a value.
QString dumpJson(const Json& value);

// A value's text form as the player's messages use it: a string as it is, a number or flag as written,
// null as "null", lists and objects as compact JSON.
QString textForm(const Json& value);

inline QString toQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace korvane
