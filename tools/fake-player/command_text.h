#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// Reading the remote's command frames and writing the few protocol tokens the player announces.
namespace fake {

using Json = nlohmann::ordered_json;

// A command frame is either real JSON or object text in single quotes ("{'send':{'cmd':'play'}}").
// Returns the object, or nothing for text that is neither (never throws).
[[nodiscard]] std::optional<Json> parseCommandText(const QString& text);

// Turns single-quoted object text into JSON text: quoted runs become JSON strings, True/False/None
// become true/false/null; everything else is copied. Exposed for tests.
[[nodiscard]] std::string singleQuotedToJson(const std::string& text);

// The text of a field: a JSON string as it stands, null as empty, anything else as its JSON text.
[[nodiscard]] QString textOf(const Json& value);

// A number that may come as a JSON number or as decimal text (the remote inserts stored texts unquoted,
// but a hand-written command may quote them); the fallback for anything else.
[[nodiscard]] int intOf(const Json& value, int fallback);

// A port written as three base-36 characters (0-9, a-z), e.g. 8091 -> "68r", 5000 -> "3uw".
[[nodiscard]] QString portToken(int port);

}  // namespace fake
