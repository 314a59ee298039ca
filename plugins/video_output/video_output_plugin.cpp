/*
 * Declines each call on its channel; the registration entry passes the plug-in to the engine.
 */
#include "video_output_plugin.h"

#include "video_output/video_output_plugin.h"

VideoOutputPlugin::VideoOutputPlugin(engine::Messenger& messenger, QObject* parent) : QObject(parent) {
  // Without captures, the handler stays valid even after the plug-in is destroyed.
  messenger.setMethodHandler(QString::fromLatin1(kChannel),
                             [](const QString&, const QVariant&, const engine::MethodReply& reply) { reply.notImplemented(); });
}

extern "C" void VideoOutputPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar) {
  engine::adoptPlugin(registrar, new VideoOutputPlugin(engine::messengerFor(registrar)));
}
