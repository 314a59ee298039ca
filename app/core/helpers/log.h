#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <functional>

namespace korvane::log {

// Installs the application's message handler once: every line goes to standard error with its category,
// after redaction.
void install();

// The secret values of the moment (admin key, user key, TV-mode password). Every logged line shows each
// of them as "***", also in the forms a command or a quoted log value gives them (without single quotes,
// without single quotes and backslashes, JSON-escaped). Empty values are ignored.
void setSecrets(const QStringList& secrets);
// The same for one source of secrets of its own (a key being typed), kept beside the others until the
// source sets an empty list.
void setSecrets(const QString& source, const QStringList& secrets);

// The line with every current secret replaced by "***".
[[nodiscard]] QString redact(QString line);

// Sees every line after redaction (tests, diagnostics). Returns an id for removeObserver.
int addObserver(std::function<void(QtMsgType type, const QString& category, const QString& line)> observer);
void removeObserver(int id);

}  // namespace korvane::log
