/*
 * Holds the stored values in memory and passes whole snapshots of them to a background thread that
 * writes them as one JSON file. A change swaps one shared pointer in the entry list, then submits
 * a copy of that list; the values themselves are immutable, so both threads can read them without
 * a lock. The writer numbers its snapshots by generation, which lets flush() wait for the latest
 * one. Outcomes return to the store's own thread, where they become failure and recovery signals.
 * open() is meant to come first, since it discards whatever entries are in memory.
 */
#include "data/storage/key_value_store.h"

#include "data/storage/whole_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

Q_LOGGING_CATEGORY(lcKeyValueStore, "korvane.store")

namespace korvane {

namespace {

// Contains no characters that file systems reject, and the milliseconds keep two copies made
// within the same second apart.
QString timeStamp() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")); }

std::string storeText(const Json& object) {
  // The replace handler substitutes invalid UTF-8 instead of letting dump() throw; on the writer
  // thread an uncaught exception would end the process.
  return object.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

// The one thread that writes the file. It holds at most one snapshot waiting; a newer one replaces it.
class KeyValueStore::Writer final {
 public:
  struct Outcome {
    quint64 generation = 0;  // the snapshot last written (or tried)
    QString error;           // empty: it is on disk
  };

  // written runs on the writer thread after every write.
  Writer(QString path, std::function<void()> written)
      : m_path(std::move(path)), m_written(std::move(written)), m_thread([this] { run(); }) {}

  ~Writer() {
    {
      // The flag is set under the mutex so that the wake-up cannot slip in between the thread's
      // check and its wait. A snapshot still pending is written before the thread ends, because
      // run() looks at m_pending first.
      std::lock_guard lock(m_mutex);
      m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
  }

  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void submit(Entries snapshot) {
    {
      std::lock_guard lock(m_mutex);
      // If 2 and 3 are submitted while 1 is being written, 3 overwrites 2 and the outcome's
      // generation goes from 1 to 3.
      m_pending = std::move(snapshot);
      m_pendingGeneration = ++m_submitted;
    }
    m_wake.notify_one();
  }

  // Waits until the latest submitted snapshot is written or has failed.
  Outcome waitForLatest() {
    std::unique_lock lock(m_mutex);
    // Compares with >= because generations can be skipped; before the first submit it is 0 >= 0
    // and returns at once.
    m_done.wait(lock, [this] { return m_outcome.generation >= m_submitted; });
    return m_outcome;
  }

  [[nodiscard]] Outcome outcome() const {
    std::lock_guard lock(m_mutex);
    return m_outcome;
  }

 private:
  void run() {
    for (;;) {
      Entries snapshot;
      quint64 generation = 0;
      {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_pending.has_value() || m_stop; });
        // Woken with nothing pending, so m_stop must be set.
        if (!m_pending) return;
        snapshot = std::move(*m_pending);
        m_pending.reset();
        generation = m_pendingGeneration;
      }
      // Runs without the mutex, so that submit() and outcome() do not have to wait for serialising
      // or for the disk.
      QString error = write(std::move(snapshot));
      {
        std::lock_guard lock(m_mutex);
        m_outcome = {generation, std::move(error)};
      }
      m_done.notify_all();
      m_written();
    }
  }

  QString write(Entries snapshot) const {
    std::string text;
    {
      Json object = Json::object();
      // Values stored as a builder are built here, on the writer thread.
      for (const auto& [key, value] : snapshot) object[key] = value->get();
      // Dropping the pointers before serialising frees values the store has replaced meanwhile, so
      // they do not sit in memory beside the JSON object and its text.
      snapshot.clear();
      text = storeText(object);
    }
    QString error;
    writeWholeFile(m_path, text.data(), qint64(text.size()), &error);
    return error;
  }

  const QString m_path;
  const std::function<void()> m_written;
  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_done;
  std::optional<Entries> m_pending;
  quint64 m_pendingGeneration = 0;
  quint64 m_submitted = 0;
  Outcome m_outcome;
  bool m_stop = false;
  std::thread m_thread;  // last: it starts once everything above is in place
};

KeyValueStore::KeyValueStore(QString directory, MoveFile moveFile, QObject* parent)
    : QObject(parent),
      m_directory(directory.isEmpty() ? defaultDirectory() : std::move(directory)),
      m_moveFile(moveFile ? std::move(moveFile) : MoveFile([](const QString& from, const QString& to) {
        return QFile::rename(from, to);
      })) {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    connect(app, &QCoreApplication::aboutToQuit, this, [this] { flush(); });
  }
}

KeyValueStore::~KeyValueStore() {
  // Joining the thread here, in the destructor body, matters: its callback uses this object, which
  // must still be whole while a write is finishing.
  if (m_writer) flush();
  m_writer.reset();
}

QString KeyValueStore::defaultDirectory() {
  // The data folder is derived from these process-wide names, so they have to be set before the
  // path is asked for.
  if (QCoreApplication::organizationName().isEmpty()) {
    QCoreApplication::setOrganizationName(QStringLiteral("korvane"));
    QCoreApplication::setApplicationName(QStringLiteral("korvane_remote"));
  }
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString KeyValueStore::filePath() const { return QDir(m_directory).filePath(QString::fromLatin1(kFileName)); }

bool KeyValueStore::open() {
  // Set even when reading fails below: the store is then open and empty.
  m_open = true;
  m_entries.clear();
  if (!QDir().mkpath(m_directory))
    qCWarning(lcKeyValueStore) << "cannot create the data folder" << m_directory;
  QFile file(filePath());
  if (!file.exists()) return true;

  QString reason;
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = file.readAll();
    file.close();
    std::optional<Json> parsed =
        parseJson(std::string_view(bytes.constData(), size_t(bytes.size())), &reason);
    if (parsed && parsed->is_object()) {
      for (auto it = parsed->begin(); it != parsed->end(); ++it) {
        m_entries.emplace_back(it.key(), std::make_shared<const Value>(Value{std::move(it.value()), {}}));
      }
      return true;
    }
    // Valid JSON of another shape, such as [1, 2], has no top-level keys and is treated like a
    // damaged file.
    if (parsed) reason = QStringLiteral("the file does not hold one JSON object");
  } else {
    reason = file.errorString();
  }

  const QString aside = filePath() + QStringLiteral(".bad-") + timeStamp();
  if (m_moveFile(filePath(), aside)) {
    qCWarning(lcKeyValueStore) << "the store could not be read (" << reason << "); kept aside as" << aside
                               << "and starting from defaults";
  } else {
    // From here on schedule() refuses to submit, which is what protects the file that could not be
    // moved.
    m_writable = false;
    qCCritical(lcKeyValueStore) << "the store could not be read (" << reason
                                << ") nor moved aside; nothing is written this run so it stays as it is";
  }
  return false;
}

bool KeyValueStore::contains(const char* key) const {
  return std::any_of(m_entries.begin(), m_entries.end(),
                     [key](const auto& entry) { return entry.first == key; });
}

std::optional<Json> KeyValueStore::value(const char* key) const {
  for (const auto& [name, value] : m_entries) {
    // A value stored as a builder is built anew on each read, so repeated reads of a costly one
    // repeat that cost.
    if (name == key) return value->get();
  }
  return std::nullopt;
}

bool KeyValueStore::write(const char* key, Json value) {
  return set(key, std::make_shared<const Value>(Value{std::move(value), {}}));
}

bool KeyValueStore::write(const char* key, std::function<Json()> make) {
  return set(key, std::make_shared<const Value>(Value{std::nullopt, std::move(make)}));
}

bool KeyValueStore::set(const char* key, std::shared_ptr<const Value> shared) {
  const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                               [key](const auto& entry) { return entry.first == key; });
  if (it != m_entries.end()) {
    // Replaces the pointer rather than the value behind it, so a snapshot the writer already holds
    // stays as it was.
    it->second = std::move(shared);
  } else {
    m_entries.emplace_back(key, std::move(shared));
  }
  return schedule();
}

bool KeyValueStore::remove(const char* key) {
  const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                               [key](const auto& entry) { return entry.first == key; });
  // Nothing changes for an absent key, so no write is scheduled and the result is true even in a
  // read-only store.
  if (it == m_entries.end()) return true;
  m_entries.erase(it);
  return schedule();
}

bool KeyValueStore::schedule() {
  if (!m_writable) {
    qCWarning(lcKeyValueStore) << "the store is read-only this run; the change stays in memory";
    return false;
  }
  // The thread starts with the first change; a run that only reads does not create one.
  if (!m_writer) {
    // The writer reports each write back on this object's thread.
    m_writer = std::make_unique<Writer>(filePath(), [this] {
      // Queued, because this callback runs on the writer thread while m_failing and the signals
      // belong to the store's thread. Qt drops the call if the store is destroyed first.
      QMetaObject::invokeMethod(
          this, [this] { takeOutcome(); }, Qt::QueuedConnection);
    });
  }
  // Only the pointers are copied here; the writer thread copies and serialises the values.
  m_writer->submit(m_entries);
  return true;
}

bool KeyValueStore::flush() {
  if (!m_writable) return false;
  if (!m_writer) return true;
  // Blocks the calling thread until the disk has answered.
  const Writer::Outcome outcome = m_writer->waitForLatest();
  // Taken directly instead of waiting for the queued call, so isFailing() and the signals are up
  // to date on return; the queued call later finds the same state and emits nothing more.
  takeOutcome();
  return outcome.error.isEmpty();
}

void KeyValueStore::takeOutcome() {
  if (!m_writer) return;
  const Writer::Outcome outcome = m_writer->outcome();
  // Generation 0 means that no write has been tried yet, so the empty error says nothing.
  if (outcome.generation == 0) return;
  if (!outcome.error.isEmpty()) {
    // Signals follow changes of state, not single writes: two failures followed by a success give
    // one writeFailed and one writeRecovered.
    if (m_failing) return;
    m_failing = true;
    qCWarning(lcKeyValueStore) << "writing the store failed:" << outcome.error
                               << "- the file on disk is unchanged; the values stay in memory";
    emit writeFailed(outcome.error);
  } else if (m_failing) {
    m_failing = false;
    qCInfo(lcKeyValueStore) << "writing the store works again";
    emit writeRecovered();
  }
}

QString KeyValueStore::keepAside(const char* key, const Json& value) const {
  const QDir folder(m_directory);
  const std::string text = storeText(value);
  // The same value found at every start until it is replaced is kept once.
  const QByteArray bytes = QByteArray::fromStdString(text);
  for (const QFileInfo& earlier :
       folder.entryInfoList({QStringLiteral("%1.bad-*.json").arg(QLatin1String(key))}, QDir::Files)) {
    QFile file(earlier.filePath());
    // Comparing sizes first avoids reading copies that cannot match. Equality is by bytes, which
    // works because both sides come from storeText().
    if (earlier.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes) {
      return earlier.filePath();
    }
  }
  const QString path = folder.filePath(QStringLiteral("%1.bad-%2.json").arg(QLatin1String(key), timeStamp()));
  QString error;
  // Written at once on the calling thread, not through the writer, so the returned path names a
  // finished copy.
  if (!writeWholeFile(path, text.data(), qint64(text.size()), &error)) {
    qCWarning(lcKeyValueStore) << "could not keep the unreadable value of" << key << "aside:" << error;
    return QString();
  }
  qCWarning(lcKeyValueStore) << "the unreadable value of" << key << "is kept in" << path;
  return path;
}

}  // namespace korvane
