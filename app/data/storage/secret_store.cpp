#include "data/storage/secret_store.h"

#include "data/models/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTimer>

Q_LOGGING_CATEGORY(lcSecretStore, "korvane.store")

namespace korvane {

namespace {

const QString kEntryKey = QStringLiteral("settings-secrets");
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther;

void putOptional(Json& map, const char* key, const std::optional<QString>& value) {
  if (value) map[key] = value->toStdString();
}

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

SecretStore::SecretStore(std::unique_ptr<SecretBackend> backend, QString fallbackPath, int timeoutMs,
                         QObject* parent)
    : QObject(parent),
      m_backend(std::move(backend)),
      m_fallbackPath(std::move(fallbackPath)),
      m_timeoutMs(timeoutMs) {}

SecretStore::~SecretStore() = default;

void SecretStore::load(std::function<void(const StoredSecrets&)> done) {
  if (std::optional<StoredSecrets> fromFile = readFallbackFile()) {
    m_latest = *fromFile;
    done(*fromFile);
    // Move them into the credential store when it works now.
    writeToBackend(*fromFile, [this](bool ok, const QString& error) {
      if (ok) {
        removeFallbackFile();
        qCInfo(lcSecretStore) << "secrets moved from the owner-only file into the credential store";
      } else {
        useFallback(error);
      }
    });
    return;
  }

  // A slow credential store (one waiting to be unlocked, say) still answers later: its answer is what
  // counts, however late. The limit only tells the start-up to go on without the secrets.
  auto answered = std::make_shared<bool>(false);
  QTimer::singleShot(m_timeoutMs, this, [this, answered] {
    if (*answered) return;
    qCInfo(lcSecretStore) << "the credential store has not answered in" << m_timeoutMs
                          << "ms; going on without the keys until it does";
    emit loadOverdue();
  });
  m_backend->read(kEntryKey, this,
                  [this, answered, done = std::move(done)](SecretBackend::Status status, const QString& value,
                                                           const QString& error) {
                    if (*answered) return;
                    *answered = true;
                    StoredSecrets secrets;
                    switch (status) {
                      case SecretBackend::Status::Ok: {
                        m_mode = Mode::CredentialStore;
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
                        break;
                      case SecretBackend::Status::Unavailable:
                        useFallback(error);
                        break;
                    }
                    m_latest = secrets;
                    done(secrets);
                  });
}

void SecretStore::save(const StoredSecrets& secrets) {
  m_latest = secrets;
  if (m_mode == Mode::OwnerOnlyFile) {
    const bool ok = writeFallbackFile(secrets);
    // Reported on the next turn, as a credential-store save is.
    QMetaObject::invokeMethod(
        this, [this, ok] { emit saved(ok); }, Qt::QueuedConnection);
    return;
  }
  writeToBackend(secrets, [this](bool ok, const QString& error) {
    if (ok) {
      m_mode = Mode::CredentialStore;
      removeFallbackFile();
      emit saved(true);
      return;
    }
    useFallback(error);
    emit saved(writeFallbackFile(m_latest));
  });
}

void SecretStore::writeToBackend(const StoredSecrets& secrets,
                                 std::function<void(bool, const QString&)> done) {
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
  if (!parsed || !parsed->is_object()) {
    qCWarning(lcSecretStore) << "the secrets file is unreadable; using the default secrets";
    return std::nullopt;
  }
  return StoredSecrets::fromJson(*parsed);
}

bool SecretStore::writeFallbackFile(const StoredSecrets& secrets) const {
  QDir().mkpath(QFileInfo(m_fallbackPath).absolutePath());
  QSaveFile file(m_fallbackPath);
  if (!file.open(QIODevice::WriteOnly)) {
    qCWarning(lcSecretStore) << "cannot write the secrets file:" << file.errorString();
    return false;
  }
  // Restrict the temporary file before any secret goes into it.
  if (!file.setPermissions(kOwnerOnly)) {
    qCWarning(lcSecretStore) << "cannot restrict the secrets file to its owner; not writing it";
    file.cancelWriting();
    return false;
  }
  const std::string text = dumpJson(secrets.toJson()).toStdString();
  file.write(text.data(), qint64(text.size()));
  if (!file.commit()) {
    qCWarning(lcSecretStore) << "cannot write the secrets file:" << file.errorString();
    return false;
  }
  if (QFile::permissions(m_fallbackPath) & kOthers) QFile::setPermissions(m_fallbackPath, kOwnerOnly);
  return true;
}

void SecretStore::removeFallbackFile() const {
  if (QFile::exists(m_fallbackPath) && !QFile::remove(m_fallbackPath)) {
    qCWarning(lcSecretStore) << "cannot remove the old secrets file" << m_fallbackPath;
  }
}

}  // namespace korvane
