#pragma once

#include "data/storage/secret_backend.h"

namespace korvane {

// The operating system's credential store (Secret Service, KWallet, Windows Credential Manager, ...)
// through QtKeychain, under one service name.
class KeychainSecretBackend final : public SecretBackend {
 public:
  explicit KeychainSecretBackend(QString service = QStringLiteral("korvane_remote"));

  void read(const QString& key, QObject* context,
            std::function<void(Status, const QString&, const QString&)> done) override;
  void write(const QString& key, const QString& value, QObject* context,
             std::function<void(Status, const QString&)> done) override;

 private:
  QString m_service;
};

}  // namespace korvane
