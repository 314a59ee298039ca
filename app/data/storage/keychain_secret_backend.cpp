#include "data/storage/keychain_secret_backend.h"

#include <qt6keychain/keychain.h>

#include <QPointer>

namespace korvane {

KeychainSecretBackend::KeychainSecretBackend(QString service) : m_service(std::move(service)) {}

void KeychainSecretBackend::read(const QString& key, QObject* context,
                                 std::function<void(Status, const QString&, const QString&)> done) {
  auto* job = new QKeychain::ReadPasswordJob(m_service);
  job->setAutoDelete(true);
  job->setInsecureFallback(false);  // the caller keeps its own owner-only file instead
  job->setKey(key);
  QPointer<QObject> guard(context);
  QObject::connect(job, &QKeychain::Job::finished, context,
                   [guard, done = std::move(done)](QKeychain::Job* j) {
                     if (!guard) return;
                     auto* readJob = static_cast<QKeychain::ReadPasswordJob*>(j);
                     switch (readJob->error()) {
                       case QKeychain::NoError:
                         done(Status::Ok, readJob->textData(), QString());
                         break;
                       case QKeychain::EntryNotFound:
                         done(Status::NotFound, QString(), QString());
                         break;
                       default:
                         done(Status::Unavailable, QString(), readJob->errorString());
                         break;
                     }
                   });
  job->start();
}

void KeychainSecretBackend::write(const QString& key, const QString& value, QObject* context,
                                  std::function<void(Status, const QString&)> done) {
  auto* job = new QKeychain::WritePasswordJob(m_service);
  job->setAutoDelete(true);
  job->setInsecureFallback(false);
  job->setKey(key);
  job->setTextData(value);
  QPointer<QObject> guard(context);
  QObject::connect(job, &QKeychain::Job::finished, context,
                   [guard, done = std::move(done)](QKeychain::Job* j) {
                     if (!guard) return;
                     if (j->error() == QKeychain::NoError) {
                       done(Status::Ok, QString());
                     } else {
                       done(Status::Unavailable, j->errorString());
                     }
                   });
  job->start();
}

}  // namespace korvane
