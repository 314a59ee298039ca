/*
 * Declines each call on the channel and hands the plug-in object to the engine's registrar.
 */
#include "video_libraries_plugin.h"

#include "video_libraries/video_libraries_plugin.h"

VideoLibrariesPlugin::VideoLibrariesPlugin(engine::Messenger& messenger, QObject* parent) : QObject(parent) {
  // The handler captures nothing, so it does not depend on the plug-in's lifetime.
  messenger.setMethodHandler(QString::fromLatin1(kChannel),
                             [](const QString&, const QVariant&, const engine::MethodReply& reply) { reply.notImplemented(); });
}

extern "C" void VideoLibrariesPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar) {
  engine::adoptPlugin(registrar, new VideoLibrariesPlugin(engine::messengerFor(registrar)));
}
