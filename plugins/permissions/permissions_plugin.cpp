#include "permissions_plugin.h"

#include "permissions/permissions_plugin.h"

PermissionsPlugin::PermissionsPlugin(engine::Messenger& messenger, QObject* parent) : QObject(parent) {
  messenger.setMethodHandler(QString::fromLatin1(kChannel),
                             [](const QString&, const QVariant&, const engine::MethodReply& reply) { reply.notImplemented(); });
}

extern "C" void PermissionsPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar) {
  engine::adoptPlugin(registrar, new PermissionsPlugin(engine::messengerFor(registrar)));
}
