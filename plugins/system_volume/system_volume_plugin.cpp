/*
 * Translates calls on the volume channel into calls on a VolumeBackend. handleMethod validates the
 * arguments before the backend sees them, and the reply is sent from the backend's callback, at
 * once or later. Reads pass the backend's result through, while changes reply with the value that
 * was applied.
 */
#include "system_volume_plugin.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

#include "pactl_volume_backend.h"
#include "system_volume/system_volume_plugin.h"

namespace {

// Lists the numeric types explicitly because QVariant would also convert a bool or a numeric
// string: true would become 1.0, which is full volume.
bool isNumber(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return true;
    default:
      return false;
  }
}

// The reply is copied into the callback, as the backend may answer after handleMethod has
// returned.
VolumeBackend::Done answer(const engine::MethodReply& reply) {
  return [reply](const engine::MethodResult& result) { reply.finish(result); };
}

}  // namespace

SystemVolumePlugin::SystemVolumePlugin(engine::Messenger& messenger, std::unique_ptr<VolumeBackend> backend,
                                       QObject* parent)
    : QObject(parent), m_backend(backend ? std::move(backend) : std::make_unique<PactlVolumeBackend>()) {
  // The handler can outlive the plug-in. The guarded pointer then turns null, and calls are
  // answered as not implemented instead of reaching a deleted object.
  QPointer<SystemVolumePlugin> self(this);
  messenger.setMethodHandler(
      QString::fromLatin1(kChannel),
      [self](const QString& method, const QVariant& arguments, const engine::MethodReply& reply) {
        if (!self) return reply.notImplemented();
        self->handleMethod(method, arguments, reply);
      });
}

SystemVolumePlugin::~SystemVolumePlugin() = default;

void SystemVolumePlugin::handleMethod(const QString& method, const QVariant& arguments,
                                      const engine::MethodReply& reply) {
  if (method == QLatin1String("getVolume")) {
    m_backend->volume(answer(reply));
  } else if (method == QLatin1String("setVolume")) {
    const double level = isNumber(arguments) ? arguments.toDouble() : std::nan("");
    // NaN stands for an argument that is not a number. The same test stops infinity, which
    // clamping would otherwise turn into full volume.
    if (!std::isfinite(level)) {
      reply.error(QStringLiteral("bad_arguments"),
                  QStringLiteral("setVolume takes a number from 0.0 to 1.0"));
      return;
    }
    const double clamped = std::clamp(level, 0.0, 1.0);
    // On success the caller learns the level really requested: an argument of 1.4 is sent as 1.0
    // and answered with 1.0. A failure is passed on unchanged.
    m_backend->setVolume(clamped, [reply, clamped](const engine::MethodResult& result) {
      reply.finish(result.ok ? engine::MethodResult::success(clamped) : result);
    });
  } else if (method == QLatin1String("isMuted")) {
    m_backend->muted(answer(reply));
  } else if (method == QLatin1String("mute")) {
    // No argument mutes; a bool sets the state.
    if (arguments.isValid() && !arguments.isNull() && arguments.typeId() != QMetaType::Bool) {
      reply.error(QStringLiteral("bad_arguments"), QStringLiteral("mute takes true, false or nothing"));
      return;
    }
    // Only a real bool gets its own value here, so false unmutes, while a missing or null argument
    // mutes.
    const bool muted = arguments.typeId() == QMetaType::Bool ? arguments.toBool() : true;
    m_backend->setMuted(muted, [reply, muted](const engine::MethodResult& result) {
      reply.finish(result.ok ? engine::MethodResult::success(muted) : result);
    });
  } else {
    reply.notImplemented();
  }
}

extern "C" void SystemVolumePluginRegisterWithRegistrar(KrPluginRegistrarRef registrar) {
  engine::adoptPlugin(registrar, new SystemVolumePlugin(engine::messengerFor(registrar)));
}
