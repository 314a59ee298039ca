/*
 * Finds a libmpv that loads on this machine and replies with the name it was loaded by. Each
 * "locate" call walks the candidates in order and stops at the first that loads and has the needed
 * symbols; the reasons for passing over the others go to the log if none fits.
 */
#include "video_libraries_plugin.h"

#include <QLibrary>
#include <QLoggingCategory>
#include <QSysInfo>

#include "video_libraries/video_libraries_plugin.h"

Q_LOGGING_CATEGORY(lcVideoLibraries, "korvane.plugins.video_libraries")

VideoLibrariesPlugin::VideoLibrariesPlugin(engine::Messenger& messenger, QObject* parent)
    : QObject(parent), m_messenger(messenger) {
  // The handler captures nothing, because locate is static and needs no plug-in object.
  m_messenger.setMethodHandler(QString::fromLatin1(kChannel), [](const QString& method, const QVariant&,
                                                                 const engine::MethodReply& reply) {
    if (method != QLatin1String("locate")) {
      reply.notImplemented();
      return;
    }
    QStringList failures;
    const QString found = locate(&failures);
    if (found.isEmpty()) {
      qCWarning(lcVideoLibraries) << "no playback library loads:" << failures;
      reply.error(
          QStringLiteral("not_found"),
          QStringLiteral("The playback library (libmpv) could not be loaded; device playback is off."));
      return;
    }
    reply.success(found);
  });
}

VideoLibrariesPlugin::~VideoLibrariesPlugin() {
  // Removes the handler from the channel. The messenger is held by reference, so it must still
  // exist when the plug-in is destroyed.
  m_messenger.setMethodHandler(QString::fromLatin1(kChannel), {});
}

QStringList VideoLibrariesPlugin::candidates() {
  QStringList names;
  // A path from the environment is tried first, but the standard names stay in the list, so a
  // wrong path does not prevent finding an installed library.
  const QString fromEnv = qEnvironmentVariable("LIBMPV_LIBRARY_PATH");
  if (!fromEnv.isEmpty()) names << fromEnv;
  if (QSysInfo::kernelType() == QLatin1String("winnt")) {
    names << "libmpv-2.dll"
          << "mpv-2.dll"
          << "mpv-1.dll";
  } else {
    names << "libmpv.so.2"
          << "libmpv.so.1";
  }
  return names;
}

QString VideoLibrariesPlugin::locate(QStringList* failures) {
  for (const QString& name : candidates()) {
    // Destroying a QLibrary does not unload the file, which is why the match stays in memory after
    // this local object is gone.
    QLibrary library(name);
    // A library that loads must also be libmpv: a stray file of that name is passed over.
    if (library.load() && library.resolve("mpv_create") && library.resolve("mpv_render_context_create")) {
      qCInfo(lcVideoLibraries) << "playback library:" << name;
      return name;  // stays loaded: the player and the video output load the very same library
    }
    if (failures) failures->append(library.errorString());
    // A file that loaded but lacks a symbol is released before the next candidate is tried; if
    // loading itself failed there is nothing to unload.
    if (library.isLoaded()) library.unload();
  }
  return {};
}

extern "C" void VideoLibrariesPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar) {
  engine::adoptPlugin(registrar, new VideoLibrariesPlugin(engine::messengerFor(registrar)));
}
