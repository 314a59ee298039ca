/*
 * Keeps one JSON object in memory and mirrors it to a file. open comes first, because it replaces
 * the values in memory with what the file holds; write and remove then change memory and go
 * through flush, which rewrites the whole file. A file that open can neither read nor move aside
 * turns flushing off for the life of the object, while lookups and changes in memory go on
 * working.
 */
#include "data/storage/key_value_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcKeyValueStore, "korvane.store")

namespace korvane {

namespace {

QString timeStamp() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")); }

// Writes bytes to path through a temporary file renamed over it at the end.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  // The target stays untouched until commit renames the temporary file over it; leaving early
  // drops the temporary file.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    *error = file.errorString();
    return false;
  }
  if (file.write(bytes) != bytes.size()) {
    *error = file.errorString();
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace

KeyValueStore::KeyValueStore(QString directory)
    : m_directory(directory.isEmpty() ? defaultDirectory() : std::move(directory)) {}

QString KeyValueStore::defaultDirectory() {
  // AppDataLocation builds its path from these two names, so they must be in place before the
  // lookup below. An organization name that is already set leaves both alone.
  if (QCoreApplication::organizationName().isEmpty()) {
    QCoreApplication::setOrganizationName(QStringLiteral("korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("korvane_remote"));
  }
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString KeyValueStore::filePath() const { return QDir(m_directory).filePath(QString::fromLatin1(kFileName)); }

bool KeyValueStore::open() {
  m_open = true;
  m_values = Json::object();
  if (!QDir().mkpath(m_directory)) qCWarning(lcKeyValueStore) << "cannot create the data folder" << m_directory;
  QFile file(filePath());
  // No file is a normal first start: the values stay empty and the result is true.
  if (!file.exists()) return true;

  QString reason;
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = file.readAll();
    // Closed before the rename further down, which Windows refuses while the file is open.
    file.close();
    std::optional<Json> parsed = parseJson(std::string_view(bytes.constData(), size_t(bytes.size())), &reason);
    if (parsed && parsed->is_object()) {
      m_values = std::move(*parsed);
      return true;
    }
    // Valid JSON of another kind, such as a list, leaves the parser's reason unset, so it gets one
    // here.
    if (parsed) reason = QStringLiteral("the file does not hold one JSON object");
  } else {
    reason = file.errorString();
  }

  const QString aside = filePath() + QStringLiteral(".bad-") + timeStamp();
  if (QFile::rename(filePath(), aside)) {
    qCWarning(lcKeyValueStore) << "the store could not be read (" << reason << "); kept aside as" << aside
                               << "and starting from defaults";
  } else {
    // flush tests this flag, so no later write can replace the file that is still in place.
    m_writable = false;
    qCCritical(lcKeyValueStore) << "the store could not be read (" << reason
                                << ") nor moved aside; nothing is written this run so it stays as it is";
  }
  return false;
}

bool KeyValueStore::contains(const char* key) const { return m_values.contains(key); }

std::optional<Json> KeyValueStore::value(const char* key) const {
  const auto it = m_values.find(key);
  if (it == m_values.end()) return std::nullopt;
  return *it;
}

bool KeyValueStore::write(const char* key, Json value) {
  m_values[key] = std::move(value);
  return flush();
}

bool KeyValueStore::remove(const char* key) {
  // Removing an absent key succeeds without touching the disk, even when the store is read-only.
  if (!m_values.contains(key)) return true;
  m_values.erase(key);
  return flush();
}

bool KeyValueStore::flush() {
  if (!m_writable) {
    qCWarning(lcKeyValueStore) << "the store is read-only this run; the change stays in memory";
    return false;
  }
  QDir().mkpath(m_directory);
  // The replace handler turns invalid UTF-8 into U+FFFD; the default handler would throw in the
  // middle of a save.
  const std::string text = m_values.dump(2, ' ', false, Json::error_handler_t::replace);
  QString error;
  if (!writeAtomically(filePath(), QByteArray(text.data(), qsizetype(text.size())), &error)) {
    qCWarning(lcKeyValueStore) << "writing the store failed:" << error << "- the file on disk is unchanged";
    return false;
  }
  return true;
}

// Neither changes the values in memory nor checks the read-only flag, since it writes a separate
// file and not the store itself.
QString KeyValueStore::keepAside(const char* key, const Json& value) const {
  const QString path = QDir(m_directory).filePath(QStringLiteral("%1.bad-%2.json").arg(QLatin1String(key), timeStamp()));
  const std::string text = value.dump(2, ' ', false, Json::error_handler_t::replace);
  QString error;
  if (!writeAtomically(path, QByteArray(text.data(), qsizetype(text.size())), &error)) {
    qCWarning(lcKeyValueStore) << "could not keep the unreadable value of" << key << "aside:" << error;
    return QString();
  }
  qCWarning(lcKeyValueStore) << "the unreadable value of" << key << "is kept in" << path;
  return path;
}

}  // namespace korvane
