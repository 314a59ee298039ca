#pragma once

#include <QString>

// Commands of the settings page.
namespace korvane::cmd {

// {'chkadmin': '<key>'}: the key the user typed on the lock card, under the quote rule of typed text.
[[nodiscard]] QString checkTypedAdminKey(const QString& key);

}  // namespace korvane::cmd
