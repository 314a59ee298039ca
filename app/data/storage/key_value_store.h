#pragma once

#include "core/helpers/json.h"

#include <QString>

#include <optional>

namespace korvane {

// The remote's key-value store: one JSON object file "store.json" whose top-level keys are the stored keys.
// Values are kept in memory and every write replaces the file atomically. A file that cannot be read is
// moved aside as "store.json.bad-<time>" and the store starts empty; when it cannot be moved aside, the
// store stays read-only for the run so the file is never overwritten.
class KeyValueStore final {
 public:
  static constexpr const char* kFileName = "store.json";

  // directory empty: defaultDirectory().
  explicit KeyValueStore(QString directory = QString());

  // The application's data folder (QStandardPaths::AppDataLocation with organisation "korvane" and
  // application "korvane_remote"; sets those names when the application has none yet).
  [[nodiscard]] static QString defaultDirectory();

  // Reads the file. False when a file was there but could not be read (it is then kept aside).
  bool open();

  [[nodiscard]] bool isOpen() const { return m_open; }
  [[nodiscard]] bool isWritable() const { return m_writable; }
  [[nodiscard]] QString directory() const { return m_directory; }
  [[nodiscard]] QString filePath() const;

  [[nodiscard]] bool contains(const char* key) const;
  // The stored value of key, or nothing when the key is absent.
  [[nodiscard]] std::optional<Json> value(const char* key) const;

  // Sets the value in memory and writes the whole file. False (logged) when the file could not be written;
  // the file on disk then stays as it was, the value stays in memory and goes out with the next write.
  bool write(const char* key, Json value);
  bool remove(const char* key);

  // Copies an unreadable stored value into its own file "<key>.bad-<time>.json" beside the store, so a
  // later write of the key loses nothing. Returns that file's path, empty when it could not be written.
  QString keepAside(const char* key, const Json& value) const;

 private:
  bool flush();

  QString m_directory;
  Json m_values = Json::object();
  bool m_open = false;
  bool m_writable = true;
};

}  // namespace korvane
