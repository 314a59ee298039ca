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

// Keeps the secrets in the credential store. Where the system has none (or a write to it fails), they go to
// an owner-only file (mode 0600) instead; that is logged once, never with the values. A fallback file that
// exists at start is newer than the credential store (it is removed after every successful credential-store
// write), so the secrets it holds win and are moved into the credential store when that works again; the
// entry keeps the others. A read answered with an error is no answer: the store asks again, with a growing
// gap, and the load waits. A marker file beside the fallback file records that the credential store holds
// the secrets, so a run in which it is missing (not started yet) waits for it too.
class SecretStore final : public QObject {
  Q_OBJECT
 public:
  enum class Mode { Unknown, CredentialStore, OwnerOnlyFile };

  // The gap before asking again after an error answer starts at retryMs and doubles up to kMaxRetryGapMs.
  SecretStore(std::unique_ptr<SecretBackend> backend, QString fallbackPath, int timeoutMs, int retryMs,
              QObject* parent = nullptr);
  static constexpr int kMaxRetryGapMs = 120000;
  ~SecretStore() override;

  // Calls done exactly once: at once with the fallback file's values when that file holds all three,
  // otherwise when the credential store answers (the file's values over the entry's), however late and
  // after however many error answers. loadOverdue fires when that takes over timeoutMs.
  void load(std::function<void(const StoredSecrets&)> done);

  // Stores the values; saved() reports the outcome.
  void save(const StoredSecrets& secrets);

  [[nodiscard]] Mode mode() const { return m_mode; }
  [[nodiscard]] QString fallbackPath() const { return m_fallbackPath; }
  // A load got an error answer and still waits for a real one.
  [[nodiscard]] bool isRetrying() const { return m_retrying && m_loadDone != nullptr; }

 signals:
  // Fires when a save finished, in the credential store or in the fallback file; ok false: neither took it
  // (error: why the fallback file could not be written).
  void saved(bool ok, const QString& error);
  // Fires once when the credential store has not answered a load within timeoutMs; the answer still counts.
  void loadOverdue();
  // Fires at the first error answer of a load (error: the credential store's words); it is asked again.
  void loadRetrying(const QString& error);

 private:
  void writeToBackend(const StoredSecrets& secrets, std::function<void(bool ok, const QString& error)> done);
  void askBackend();
  void moveIntoBackend(const StoredSecrets& secrets);
  [[nodiscard]] QString markerPath() const;
  void markBackendUsed(bool used) const;
  void useFallback(const QString& reason);
  [[nodiscard]] std::optional<StoredSecrets> readFallbackFile() const;
  bool writeFallbackFile(const StoredSecrets& secrets, QString* error) const;
  void removeFallbackFile() const;

  std::unique_ptr<SecretBackend> m_backend;
  QString m_fallbackPath;
  int m_timeoutMs;
  int m_retryMs;
  int m_retryGapMs = 0;
  bool m_retrying = false;
  std::function<void(const StoredSecrets&)> m_loadDone;  // set while a load waits for its answer
  std::optional<StoredSecrets> m_fromFile;  // a fallback file holding only some secrets, while it waits
  Mode m_mode = Mode::Unknown;
  bool m_fallbackLogged = false;
  StoredSecrets m_latest;
};

}  // namespace korvane
