/*
 * Serves the permission channel by turning a device question into "granted" or "denied". The
 * constructor installs the message handler and, if no presence function was given, one that goes
 * through the media library. handleMethod checks the arguments, passes the device kind to
 * m_presence and replies from its callback, which may run later. "status" and "request" take the
 * same path, so a request shows no prompt.
 */
#include "permissions_plugin.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QVariantMap>

#include "media_library.h"
#include "permissions/permissions_plugin.h"

Q_LOGGING_CATEGORY(lcPermissions, "korvane.plugins.permissions")

PermissionsPlugin::PermissionsPlugin(engine::Messenger& messenger, DevicePresence presence, QObject* parent)
    : QObject(parent), m_presence(std::move(presence)) {
  if (!m_presence) {
    // The device list lives in the media library, loaded at the first question.
    m_presence = [this, devices = QPointer<QObject>()](MediaDevicePresence::Kind kind,
                                                       MediaDevicePresence::Done done) mutable {
      using Create = QObject* (*)(QObject*);
      using Check = void (*)(QObject*, MediaDevicePresence::Kind, MediaDevicePresence::Done);
      QString error;
      // The symbol lookup checks no types, so Create and Check must match the signatures of the
      // exported entry points exactly.
      const auto check = reinterpret_cast<Check>(media::resolve(media::kCheckDevicePresence, &error));
      // The lambda is mutable so that the watcher made here is kept for the next question. Keeping
      // one watcher matters because it measures its settling time from its own first check.
      // QPointer turns null if the watcher is deleted, and a new one is then created.
      if (!devices) {
        if (const auto create =
                reinterpret_cast<Create>(media::resolve(media::kCreateDevicePresence, &error)))
          devices = create(this);
      }
      // Without the library the question still gets an answer, and the caller sees "denied" rather
      // than an error.
      if (!devices || !check) {
        qCWarning(lcPermissions) << "no device list:" << error;
        return done(false);
      }
      check(devices, kind, std::move(done));
    };
  }
  // The handler stays in the messenger; once the plug-in is gone it answers like an unserved channel.
  QPointer<PermissionsPlugin> self(this);
  messenger.setMethodHandler(
      QString::fromLatin1(kChannel),
      [self](const QString& method, const QVariant& arguments, const engine::MethodReply& reply) {
        if (!self) return reply.notImplemented();
        self->handleMethod(method, arguments, reply);
      });
}

void PermissionsPlugin::handleMethod(const QString& method, const QVariant& arguments,
                                     const engine::MethodReply& reply) {
  if (method != QLatin1String("status") && method != QLatin1String("request")) return reply.notImplemented();
  // Arguments that are not a map leave permission invalid, which ends in the bad_arguments reply
  // below, as does a map without the key.
  const QVariant permission = arguments.typeId() == QMetaType::QVariantMap
                                  ? arguments.toMap().value(QStringLiteral("permission"))
                                  : QVariant();
  MediaDevicePresence::Kind kind;
  if (permission.typeId() == QMetaType::QString && permission.toString() == QLatin1String("microphone")) {
    kind = MediaDevicePresence::Kind::Microphone;
  } else if (permission.typeId() == QMetaType::QString && permission.toString() == QLatin1String("camera")) {
    kind = MediaDevicePresence::Kind::Camera;
  } else {
    qCWarning(lcPermissions) << method << "with an unknown permission" << permission;
    return reply.error(QStringLiteral("bad_arguments"),
                       QStringLiteral("expected {\"permission\": \"microphone\" | \"camera\"}"));
  }
  const QString name = permission.toString();
  // reply and name are captured by value because the answer can come after handleMethod has
  // returned.
  m_presence(kind, [reply, name](bool present) {
    qCDebug(lcPermissions) << name << (present ? "granted" : "denied");
    reply.success(present ? QStringLiteral("granted") : QStringLiteral("denied"));
  });
}

extern "C" void PermissionsPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar) {
  // No presence function is passed here, so the constructor sets up the one backed by the media
  // library.
  engine::adoptPlugin(registrar, new PermissionsPlugin(engine::messengerFor(registrar)));
}
