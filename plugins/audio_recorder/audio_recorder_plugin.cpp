#include "audio_recorder_plugin.h"

#include "audio_recorder/audio_recorder_plugin.h"

AudioRecorderPlugin::AudioRecorderPlugin(engine::Messenger& messenger, QObject* parent) : QObject(parent) {
  messenger.setMethodHandler(QString::fromLatin1(kChannel),
                             [](const QString&, const QVariant&, const engine::MethodReply& reply) { reply.notImplemented(); });
}

extern "C" void AudioRecorderPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar) {
  engine::adoptPlugin(registrar, new AudioRecorderPlugin(engine::messengerFor(registrar)));
}
