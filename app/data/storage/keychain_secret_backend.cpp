/*
 * Runs credential reads and writes as QtKeychain jobs and turns each job's outcome into a
 * SecretBackend status. read and write start a job and return; done is called later from the job's
 * finished signal, and only while context is alive. Errors go through errorStatus, which asks the
 * session bus whether a credential store exists, so that callers can tell a store that answered
 * with an error from a system without one. SecretStore depends on that split: it asks again after
 * Failed, but may turn to its file after Unavailable.
 */
#include "data/storage/keychain_secret_backend.h"

#include <qt6keychain/keychain.h>

#include <QPointer>

#ifdef KR_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#endif

namespace korvane {

namespace {

// After an error answer: whether a credential store is there at all. QtKeychain gives the same "unknown
// error" when the session has no bus or no secret service as when the service failed to answer in time.
bool credentialStoreExists() {
#ifdef KR_HAVE_DBUS
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Without a session bus no D-Bus credential store can be reached, so the answer is settled here.
  if (!bus.isConnected() || !bus.interface()) return false;
  QDBusConnectionInterface* daemon = bus.interface();
  const QStringList services{QStringLiteral("org.freedesktop.secrets"), QStringLiteral("org.kde.kwalletd6"),
                             QStringLiteral("org.kde.kwalletd5"), QStringLiteral("org.kde.kwalletd")};
  // A running service is enough. A bus call that fails yields false from value() and so counts as
  // not registered.
  for (const QString& name : services) {
    if (daemon->isServiceRegistered(name).value()) return true;
  }
  // A store that is not running still counts when the bus can start it on demand.
  const QStringList activatable = daemon->activatableServiceNames().value();
  for (const QString& name : services) {
    if (activatable.contains(name)) return true;
  }
  return false;
#else
  // Without D-Bus support there is nothing to ask, so an unclear error becomes Failed and not
  // Unavailable.
  return true;
#endif
}

SecretBackend::Status errorStatus(QKeychain::Error error) {
  switch (error) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
      return SecretBackend::Status::Unavailable;
    default:
      // Its own D-Bus time-out (behind an unlock prompt, say) ends up here too.
      return credentialStoreExists() ? SecretBackend::Status::Failed : SecretBackend::Status::Unavailable;
  }
}

}  // namespace

KeychainSecretBackend::KeychainSecretBackend(QString service) : m_service(std::move(service)) {}

void KeychainSecretBackend::read(const QString& key, QObject* context,
                                 std::function<void(Status, const QString&, const QString&)> done) {
  auto* job = new QKeychain::ReadPasswordJob(m_service);
  // The job deletes itself after finished, so nothing here owns it and its results must be taken
  // inside the handler.
  job->setAutoDelete(true);
  job->setInsecureFallback(false);  // the caller keeps its own owner-only file instead
  job->setKey(key);
  // Qt drops the connection when context is destroyed; the guard checks the same thing once more
  // before done runs.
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
                         done(errorStatus(readJob->error()), QString(), readJob->errorString());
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
                       done(errorStatus(j->error()), j->errorString());
                     }
                   });
  job->start();
}

}  // namespace korvane
