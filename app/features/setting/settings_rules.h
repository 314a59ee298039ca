#pragma once

#include "core/helpers/json.h"

#include <QString>
#include <QStringList>

#include <optional>

// The checks and readings of the settings page that need no widget: what an input may hold, what the
// player's feature map grants and what its online-video values show as.
namespace korvane::settings_rules {

// Why a typed web port cannot be used (digits only, 1 to 65535), or nothing.
[[nodiscard]] std::optional<QString> portError(const QString& text);

enum class KeyKind { AdminKey, UserKey };
// Why a typed key cannot be used, or nothing: the admin key must not be blank, and no key may hold ' or \,
// which the quote rule would take out of every command that carries it.
[[nodiscard]] std::optional<QString> keyError(const QString& text, KeyKind kind);

// A feature flag of the map: granted only when its value is true.
[[nodiscard]] bool isGranted(const Json& featureMap, const char* key);
// The disk information is offered when "du" is a list, empty or not.
[[nodiscard]] bool hasDiskInfo(const Json& featureMap);
// The automatic subtitles are on when "ys" is true, the text "true" or the number 1.
[[nodiscard]] bool subtitlesOn(const Json& featureMap);

// The options of a drop-down with the current value in front when it is none of them.
[[nodiscard]] QStringList optionsWith(const QStringList& options, const QString& current);

}  // namespace korvane::settings_rules
