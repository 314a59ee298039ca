/*
 * Loads and saves the settings' secrets as one JSON object, in the credential store or in an
 * owner-only file. load reads the file first, then asks the store through askBackend until a
 * usable answer comes, lays the file's values over it and calls m_loadDone. save writes to the
 * store unless m_mode says the file is in use, and turns to the file when that write fails or
 * times out. The file is removed only after a store write succeeded, so a failed move loses
 * nothing. Callbacks and timers share the members without a lock and count on running on one
 * thread.
 */
#include "data/storage/secret_store.h"

#include "data/models/settings.h"
#include "data/storage/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcSecretStore, "korvane.store")

namespace korvane {

namespace {

// The secrets share this one entry, so a write replaces all three together and must also carry the
// values that did not change.
const QString kEntryKey = QStringLiteral("settings-secrets");
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther;

// An absent value leaves its key out, while an empty text is written as "", so the two stay
// distinct after a round trip.
void putOptional(Json& map, const char* key, const std::optional<QString>& value) {
  if (value) map[key] = value->toStdString();
}

// A missing key and a value that is not text both count as never stored, so one damaged member
// does not spoil the others.
std::optional<QString> takeText(const Json& map, const char* key) {
  const auto it = map.find(key);
  if (it == map.end() || !it->is_string()) return std::nullopt;
  return QString::fromStdString(it->get<std::string>());
}

}  // namespace

Json StoredSecrets::toJson() const {
  Json map = Json::object();
  putOptional(map, Settings::kAdminKeyKey, adminKey);
  putOptional(map, Settings::kUserKeyKey, userKey);
  putOptional(map, Settings::kTvmodePasswordKey, tvmodePassword);
  return map;
}

StoredSecrets StoredSecrets::fromJson(const Json& value) {
  StoredSecrets s;
  if (!value.is_object()) return s;
  s.adminKey = takeText(value, Settings::kAdminKeyKey);
  s.userKey = takeText(value, Settings::kUserKeyKey);
  s.tvmodePassword = takeText(value, Settings::kTvmodePasswordKey);
  return s;
}

// retryMs is raised to at least 1, because the gap grows by doubling: a gap of 0 would stay 0 and
// ask without pause.
SecretStore::SecretStore(std::unique_ptr<SecretBackend> backend, QString fallbackPath, int timeoutMs,
                         int retryMs, QObject* parent)
    : QObject(parent),
      m_backend(std::move(backend)),
      m_fallbackPath(std::move(fallbackPath)),
      m_timeoutMs(timeoutMs),
      m_retryMs(std::max(retryMs, 1)) {}

SecretStore::~SecretStore() = default;

void SecretStore::load(std::function<void(const StoredSecrets&)> done) {
  m_loadDone = std::move(done);
  m_fromFile = readFallbackFile();
  if (m_fromFile && m_fromFile->adminKey && m_fromFile->userKey && m_fromFile->tvmodePassword) {
    // The file is newer and holds every secret: it is what counts, whatever the credential store says.
    const StoredSecrets fromFile = *std::exchange(m_fromFile, std::nullopt);
    m_latest = fromFile;
    // m_loadDone is emptied before the call, so the load already counts as finished while the
    // callback runs and cannot be answered twice.
    std::exchange(m_loadDone, nullptr)(fromFile);
    // The caller already has its values; if the move fails, the file is still there and stays in
    // use.
    moveIntoBackend(fromFile);
    return;
  }

  // A slow credential store (one waiting to be unlocked, say) still answers later: its answer is what
  // counts, however late. The limit only tells the start-up to go on without the secrets.
  m_retryGapMs = m_retryMs;
  QTimer::singleShot(m_timeoutMs, this, [this] {
    if (!m_loadDone) return;
    qCInfo(lcSecretStore) << "the credential store has not answered in" << m_timeoutMs
                          << "ms; going on without the keys until it does";
    emit loadOverdue();
  });
  askBackend();
}

// Makes one read attempt. It either ends the load through m_loadDone, or schedules the next
// attempt and leaves m_loadDone and m_fromFile untouched for it.
void SecretStore::askBackend() {
  m_backend->read(kEntryKey, this,
                  [this](SecretBackend::Status status, const QString& value, const QString& error) {
                    if (!m_loadDone) return;
                    // An error is no answer: the entry may well be there. So is "no credential store" on a
                    // system whose credential store held the secrets before (it has not started yet, say).
                    if (status == SecretBackend::Status::Failed ||
                        (status == SecretBackend::Status::Unavailable && QFile::exists(markerPath()))) {
                      qCWarning(lcSecretStore).noquote()
                          << "the credential store gave no answer (" << error
                          << "); the keys stay unknown, asking again in" << m_retryGapMs << "ms";
                      QTimer::singleShot(m_retryGapMs, this, [this] {
                        if (m_loadDone) askBackend();
                      });
                      // The timer above already took the current gap; this sets the next one.
                      // Starting at 5000 ms the waits are 5000, 10000, 20000, 40000, 80000 and
                      // then 120000, where doubling would give 160000.
                      m_retryGapMs = std::min(m_retryGapMs * 2, kMaxRetryGapMs);
                      // exchange returns the old flag, so later error answers are logged but not
                      // signalled.
                      if (!std::exchange(m_retrying, true)) emit loadRetrying(error);
                      return;
                    }
                    StoredSecrets secrets;
                    switch (status) {
                      case SecretBackend::Status::Ok: {
                        m_mode = Mode::CredentialStore;
                        // The marker is set before the text is parsed: even an unreadable entry
                        // shows that the credential store is in use here.
                        markBackendUsed(true);
                        const std::optional<Json> parsed = parseJson(value.toStdString());
                        if (parsed && parsed->is_object()) {
                          secrets = StoredSecrets::fromJson(*parsed);
                        } else {
                          qCWarning(lcSecretStore)
                              << "the credential store entry is unreadable; using the default secrets";
                        }
                        break;
                      }
                      case SecretBackend::Status::NotFound:
                        m_mode = Mode::CredentialStore;
                        // The store works but holds nothing, so the marker goes. If it stayed, a
                        // later run without a store would wait for secrets that are not there.
                        markBackendUsed(false);
                        break;
                      // Only Unavailable without a marker file gets this far, since Failed
                      // returned above. There is nothing to wait for, so the load ends with the
                      // file's values or with none.
                      case SecretBackend::Status::Unavailable:
                      case SecretBackend::Status::Failed:
                        useFallback(error);
                        break;
                    }
                    // For example, an entry with an admin key and a user key, and a file with only
                    // a new user key, give the entry's admin key, the file's user key and no
                    // TV-mode password.
                    if (std::optional<StoredSecrets> fromFile = std::exchange(m_fromFile, std::nullopt)) {
                      // The file is newer for the secrets it holds; the entry keeps the others.
                      if (fromFile->adminKey) secrets.adminKey = fromFile->adminKey;
                      if (fromFile->userKey) secrets.userKey = fromFile->userKey;
                      if (fromFile->tvmodePassword) secrets.tvmodePassword = fromFile->tvmodePassword;
                      // In file mode the file stays where it is, because the store has just
                      // answered that it is not there.
                      if (m_mode == Mode::CredentialStore) moveIntoBackend(secrets);
                    }
                    m_latest = secrets;
                    std::exchange(m_loadDone, nullptr)(secrets);
                  });
}

// The file is removed only in the success branch. After a failure it remains the copy to read at
// the next start, and later saves go to it as well.
void SecretStore::moveIntoBackend(const StoredSecrets& secrets) {
  writeToBackend(secrets, [this](bool ok, const QString& error) {
    if (ok) {
      markBackendUsed(true);
      removeFallbackFile();
      qCInfo(lcSecretStore) << "secrets moved from the owner-only file into the credential store";
    } else {
      useFallback(error);
    }
  });
}

// A fallback path ending in "secrets.json" gives "secrets.json.in-credential-store" in the same
// directory.
QString SecretStore::markerPath() const { return m_fallbackPath + QStringLiteral(".in-credential-store"); }

void SecretStore::markBackendUsed(bool used) const {
  if (!used) {
    QFile::remove(markerPath());
    return;
  }
  if (QFile::exists(markerPath())) return;
  QString error;
  // Only the marker's existence is ever tested, so it is written with no bytes. A failure is
  // logged and does not stop the load or save that led here.
  if (!writeWholeFile(markerPath(), "", 0, &error)) {
    qCWarning(lcSecretStore) << "cannot note that the credential store holds the secrets:" << error;
  }
}

void SecretStore::save(const StoredSecrets& secrets) {
  m_latest = secrets;
  // Mode Unknown takes the credential-store path below too, so a save made before any load was
  // answered still tries the store first.
  if (m_mode == Mode::OwnerOnlyFile) {
    QString error;
    const bool ok = writeFallbackFile(secrets, &error);
    // Reported on the next turn, as a credential-store save is.
    QMetaObject::invokeMethod(
        this, [this, ok, error] { emit saved(ok, error); }, Qt::QueuedConnection);
    return;
  }
  writeToBackend(secrets, [this](bool ok, const QString& error) {
    if (ok) {
      m_mode = Mode::CredentialStore;
      markBackendUsed(true);
      removeFallbackFile();
      emit saved(true, QString());
      return;
    }
    // Switches the mode, so later saves go straight to the file instead of waiting out the time
    // limit again.
    useFallback(error);
    QString fileError;
    // Takes m_latest and not the values this write began with: a newer save may have come in while
    // it was pending, and the file must not get older ones.
    const bool written = writeFallbackFile(m_latest, &fileError);
    emit saved(written, fileError);
  });
}

void SecretStore::writeToBackend(const StoredSecrets& secrets,
                                 std::function<void(bool, const QString&)> done) {
  // The answer and the time limit race; the shared flag lets the first one call finish and makes
  // the other do nothing. An answer after the limit is dropped, even a success, because the caller
  // has turned to the file by then.
  auto answered = std::make_shared<bool>(false);
  auto finish = std::make_shared<std::function<void(bool, const QString&)>>(std::move(done));
  QTimer::singleShot(m_timeoutMs, this, [answered, finish] {
    if (*answered) return;
    *answered = true;
    (*finish)(false, QStringLiteral("no answer in time"));
  });
  m_backend->write(kEntryKey, dumpJson(secrets.toJson()), this,
                   [answered, finish](SecretBackend::Status status, const QString& error) {
                     if (*answered) return;
                     *answered = true;
                     (*finish)(status == SecretBackend::Status::Ok, error);
                   });
}

void SecretStore::useFallback(const QString& reason) {
  m_mode = Mode::OwnerOnlyFile;
  if (m_fallbackLogged) return;
  m_fallbackLogged = true;
  qCInfo(lcSecretStore).noquote() << "no credential store available (" << reason
                                  << "); the keys and the TV-mode password are kept in the owner-only file"
                                  << m_fallbackPath;
}

std::optional<StoredSecrets> SecretStore::readFallbackFile() const {
  QFile file(m_fallbackPath);
  if (!file.exists()) return std::nullopt;
  // Loose rights are corrected but do not make the file invalid; its values are still used.
  if (file.permissions() & kOthers) {
    qCWarning(lcSecretStore) << "the secrets file was readable by others; restricting it to the owner";
    file.setPermissions(kOwnerOnly);
  }
  if (!file.open(QIODevice::ReadOnly)) {
    qCWarning(lcSecretStore) << "cannot read the secrets file:" << file.errorString();
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  const std::optional<Json> parsed = parseJson(std::string_view(bytes.constData(), size_t(bytes.size())));
  // Returns nullopt and not empty secrets, so load treats the file as absent and takes the
  // credential store's answer alone.
  if (!parsed || !parsed->is_object()) {
    qCWarning(lcSecretStore) << "the secrets file is unreadable; using the default secrets";
    return std::nullopt;
  }
  return StoredSecrets::fromJson(*parsed);
}

bool SecretStore::writeFallbackFile(const StoredSecrets& secrets, QString* error) const {
  // Restricted to the owner before any secret goes into it; replaced only once written whole.
  const std::string text = dumpJson(secrets.toJson()).toStdString();
  if (!writeWholeFile(m_fallbackPath, text.data(), qint64(text.size()), error, true)) {
    qCWarning(lcSecretStore) << "cannot write the secrets file:" << *error
                             << "- the file on disk is unchanged";
    return false;
  }
  if (QFile::permissions(m_fallbackPath) & kOthers) QFile::setPermissions(m_fallbackPath, kOwnerOnly);
  return true;
}

void SecretStore::removeFallbackFile() const {
  // A missing file is no error. One that stays behind would win over the credential store at the
  // next load, hence the warning.
  if (QFile::exists(m_fallbackPath) && !QFile::remove(m_fallbackPath)) {
    qCWarning(lcSecretStore) << "cannot remove the old secrets file" << m_fallbackPath;
  }
}

}  // namespace korvane
