#pragma once

#include "core/helpers/json.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvane {

// The remote's key-value store: one JSON object file "store.json" whose top-level keys are the stored keys.
// Values are held in memory and are what every read answers; each change hands a snapshot to one writer
// thread, which replaces the file atomically once the new one is written whole (a full disk leaves the old
// file as it was), the latest snapshot winning over any not yet
// written. The last snapshot reaches the disk on quit and when the store is destroyed. A file that cannot
// be read is moved aside as "store.json.bad-<time>" and the store starts empty; when it cannot be moved
// aside, the store stays read-only for the run so the file is never overwritten.
class KeyValueStore final : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kFileName = "store.json";

  // Moves a file; true when it moved.
  using MoveFile = std::function<bool(const QString& from, const QString& to)>;

  // directory empty: defaultDirectory(). moveFile empty: QFile::rename.
  explicit KeyValueStore(QString directory = QString(), MoveFile moveFile = {}, QObject* parent = nullptr);
  // Writes the last snapshot, then stops the writer.
  ~KeyValueStore() override;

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
  // The value of key as last set, or nothing when the key is absent.
  [[nodiscard]] std::optional<Json> value(const char* key) const;

  // Sets the value in memory at once and has the file written in the background. False (logged) only when
  // the store is read-only this run; the value then stays in memory. A failed write to disk leaves the file
  // as it was and is reported by writeFailed; the value goes out with the next write.
  bool write(const char* key, Json value);
  // The same for a value that is costly to build (the settings with a wallpaper): make builds it on the
  // writer thread for the file, and here for a read. make works on its own copies only.
  bool write(const char* key, std::function<Json()> make);
  bool remove(const char* key);

  // Waits until the latest snapshot is on disk. True when it is (or nothing was changed); false when the
  // store is read-only or the last write failed.
  bool flush();

  // The last write to disk failed and none has succeeded since.
  [[nodiscard]] bool isFailing() const { return m_failing; }

  // Copies an unreadable stored value into its own file "<key>.bad-<time>.json" beside the store, so a
  // later write of the key loses nothing (a file already holding the same value is taken instead). Returns
  // that file's path, empty when it could not be written.
  QString keepAside(const char* key, const Json& value) const;

 signals:
  // Fires once when writing the file starts failing (error: the reason, never a value); again only after a
  // write has succeeded in between.
  void writeFailed(const QString& error);
  // Fires when a write succeeds after writeFailed.
  void writeRecovered();

 private:
  class Writer;
  // A stored value, or what builds it.
  struct Value {
    std::optional<Json> json;
    std::function<Json()> make;
    [[nodiscard]] Json get() const { return json ? *json : make(); }
  };
  using Entries = std::vector<std::pair<std::string, std::shared_ptr<const Value>>>;

  bool set(const char* key, std::shared_ptr<const Value> value);
  bool schedule();
  void takeOutcome();

  QString m_directory;
  MoveFile m_moveFile;
  Entries m_entries;  // in file order
  std::unique_ptr<Writer> m_writer;
  bool m_open = false;
  bool m_writable = true;
  bool m_failing = false;
};

}  // namespace korvane
