// A stand-in application library for the host test: it records what the host handed over and what it
// found, then ends the run.
#include <engine/channels.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTimer>

namespace {

void record(const QString& line) {
  QFile file(qEnvironmentVariable("KR_TEST_APP_LOG"));
  if (file.open(QIODevice::Append | QIODevice::Text)) file.write(line.toUtf8() + "\n");
}

// Records the window's state once it is shown after the first frame, or after 10 s without it, and ends.
void reportOnceShown(QWidget* label) {
  auto* poll = new QTimer(label);
  QElapsedTimer since;
  since.start();
  QObject::connect(poll, &QTimer::timeout, label, [label, poll, since] {
    if (!label->window()->isVisible() && since.elapsed() < 10000) return;
    poll->stop();
    record(QString("visible-after-frame=") + (label->window()->isVisible() ? "1" : "0"));
    record("title=" + label->window()->windowTitle());
    engine::exitApplication(0);
  });
  poll->start(10);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int kr_app_main(int argc, const char** argv) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromUtf8(argv[i]);
  record("args=" + args.join('|') + "|count=" + QString::number(argc));
  auto* label = new QLabel("host test");
  label->resize(320, 200);
  engine::setRootWidget(label);
  record(QString("visible-at-entry=") + (label->window()->isVisible() ? "1" : "0"));
  // The plug-ins are registered before the entry point runs.
  engine::messenger().invokeMethod(QStringLiteral("korvane/connectivity"), "checkConnectivity", {},
                                   [label](const engine::MethodResult& result) {
                                     record(QString("connectivity=") + (result.ok ? "ok" : "missing"));
                                     reportOnceShown(label);
                                   });
  return 0;
}
