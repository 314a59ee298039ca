#pragma once

#include <QString>
#include <QStringList>

// Commands the link sends by itself.
namespace korvane::cmd {

// {"ping":"pong"}
[[nodiscard]] QString ping();

// The fixed series of requests after every connect, in order.
[[nodiscard]] QStringList initialRequests(const QString& adminKey, const QString& tvSearchText);

// {'ytdownloadlist': '<admin key>'}
[[nodiscard]] QString downloadList(const QString& adminKey);

// {'poweroff':'<admin key>'}
[[nodiscard]] QString powerOff(const QString& adminKey);

}  // namespace korvane::cmd
