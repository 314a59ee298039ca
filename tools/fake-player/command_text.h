#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// Reading the remote's command frames and writing the few protocol tokens the player announces.
namespace fake {

using Json = nlohmann::ordered_json;

// A command frame is either real JSON or object text in single quotes ("{'send':{'cmd':'play'}}").
// Returns the object, or nothing for text that is neither (never throws).
[[nodiscard]] std::optional<Json> parseCommandText(const QString &text);

// Turns single-quoted object text into JSON text: quoted runs become JSON strings, True/False/None
// become true/false/null; everything else is copied. Exposed for tests.
[[nodiscard]] std::string singleQuotedToJson(const std::string &text);

// A port written as three base-36 characters (0-9, a-z), e.g. 8091 -> "68r", 5000 -> "3uw".
[[nodiscard]] QString portToken(int port);

} // namespace fake
