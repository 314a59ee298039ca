#pragma once

#include "core/helpers/json.h"
#include "data/storage/secret_backend.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace korvane {

// The three secrets of the settings; an absent one was never stored.
struct StoredSecrets {
  std::optional<QString> adminKey;
  std::optional<QString> userKey;
  std::optional<QString> tvmodePassword;

  [[nodiscard]] bool isEmpty() const { return !adminKey && !userKey && !tvmodePassword; }
  [[nodiscard]] Json toJson() const;
  [[nodiscard]] static StoredSecrets fromJson(const Json& value);
  bool operator==(const StoredSecrets&) const = default;
};

// Keeps the secrets in the credential store. Where none answers (or it refuses), they go to an owner-only
// file (mode 0600) instead; that is logged once, never with the values. A fallback file that exists at
// start is newer than the credential store (it is removed after every successful credential-store write),
// so it wins and is moved into the credential store when that works again.
class SecretStore final : public QObject {
  Q_OBJECT
 public:
  enum class Mode { Unknown, CredentialStore, OwnerOnlyFile };

  SecretStore(std::unique_ptr<SecretBackend> backend, QString fallbackPath, int timeoutMs,
              QObject* parent = nullptr);
  ~SecretStore() override;

  // Calls done exactly once: at once with the fallback file's values when that file exists, otherwise
  // when the credential store answers, however late. loadOverdue fires when that takes over timeoutMs.
  void load(std::function<void(const StoredSecrets&)> done);

  // Stores the values; saved() reports the outcome.
  void save(const StoredSecrets& secrets);

  [[nodiscard]] Mode mode() const { return m_mode; }
  [[nodiscard]] QString fallbackPath() const { return m_fallbackPath; }

 signals:
  // Fires when a save finished, in the credential store or in the fallback file; ok false: neither took it.
  void saved(bool ok);
  // Fires once when the credential store has not answered a load within timeoutMs; the answer still counts.
  void loadOverdue();

 private:
  void writeToBackend(const StoredSecrets& secrets, std::function<void(bool ok, const QString& error)> done);
  void useFallback(const QString& reason);
  [[nodiscard]] std::optional<StoredSecrets> readFallbackFile() const;
  bool writeFallbackFile(const StoredSecrets& secrets) const;
  void removeFallbackFile() const;

  std::unique_ptr<SecretBackend> m_backend;
  QString m_fallbackPath;
  int m_timeoutMs;
  Mode m_mode = Mode::Unknown;
  bool m_fallbackLogged = false;
  StoredSecrets m_latest;
};

}  // namespace korvane
