/*
 * Connects the engine's messenger to the video output: method calls create and dispose
 * controllers, and a view factory builds a widget for a controller by its id. The id answered by
 * "create" is the link between the two, so a caller creates first, then opens the view with that
 * id, and disposes before it destroys the player.
 */
#include "video_output_plugin.h"

#include "mpv_functions.h"
#include "video_output_controller.h"
#include "video_output_view.h"

#include <QLabel>
#include <QLoggingCategory>

#include "video_output/video_output_plugin.h"

Q_LOGGING_CATEGORY(lcVideoOutput, "korvane.plugins.video_output")

VideoOutputPlugin::VideoOutputPlugin(engine::Messenger& messenger, QObject* parent)
    : QObject(parent), m_messenger(messenger) {
  m_messenger.setMethodHandler(
      QString::fromLatin1(kChannel),
      [this](const QString& method, const QVariant& arguments, const engine::MethodReply& reply) {
        handle(method, arguments, reply);
      });
  m_messenger.registerViewFactory(
      QString::fromLatin1(kViewType), [this](int, const QVariant& arguments, QWidget* parent) -> QWidget* {
        const QVariantMap args = arguments.toMap();
        // An unknown or missing id gives a view without a controller, which paints black.
        return new VideoOutputView(controller(args.value(QStringLiteral("id")).toInt()),
                                   args.value(QStringLiteral("icons")).toMap(), parent);
      });
}

VideoOutputPlugin::~VideoOutputPlugin() {
  // Both handlers capture this, so they are removed before anything is torn down.
  m_messenger.setMethodHandler(QString::fromLatin1(kChannel), {});
  m_messenger.registerViewFactory(QString::fromLatin1(kViewType), {});
  // Deleted here, not left to the parent's cleanup, which would run only after the members are
  // gone; an entry whose controller is already gone is null, and deleting it does nothing.
  for (const auto& c : std::as_const(m_controllers)) delete c.data();
}

void VideoOutputPlugin::handle(const QString& method, const QVariant& arguments,
                               const engine::MethodReply& reply) {
  const QVariantMap args = arguments.toMap();
  if (method == QLatin1String("create")) {
    // The player handle travels as an integer holding its address, so it must belong to a living
    // player in this process.
    const auto handle = reinterpret_cast<mpv_handle*>(args.value(QStringLiteral("handle")).toULongLong());
    const QString library = args.value(QStringLiteral("library")).toString();
    if (!handle || library.isEmpty()) {
      reply.error(QStringLiteral("bad_arguments"), QStringLiteral("create needs a handle and a library"));
      return;
    }
    QString error;
    // Either step may fail, and both write the reason into the same error string, which goes into
    // the reply.
    const MpvFunctions* mpv = MpvFunctions::forLibrary(library, &error);
    VideoOutputController* c = mpv ? VideoOutputController::create(mpv, handle, &error, this) : nullptr;
    if (!c) {
      qCWarning(lcVideoOutput) << "no video output:" << error;
      reply.error(QStringLiteral("create_failed"), error);
      return;
    }
    // Ids start at 1 and are not reused, so the 0 that a missing id converts to matches no
    // controller.
    const int id = m_nextId++;
    m_controllers.insert(id, c);
    reply.success(id);
  } else if (method == QLatin1String("dispose")) {
    // Synchronous: once this answers, the render context is gone and the player handle may be destroyed.
    delete m_controllers.take(args.value(QStringLiteral("id")).toInt()).data();
    // An unknown id also succeeds, so disposing twice is harmless.
    reply.success();
  } else {
    reply.notImplemented();
  }
}

extern "C" void VideoOutputPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar) {
  engine::adoptPlugin(registrar, new VideoOutputPlugin(engine::messengerFor(registrar)));
}
