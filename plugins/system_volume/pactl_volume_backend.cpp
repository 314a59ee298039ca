/*
 * Queues volume and mute requests and runs pactl for them one at a time. Each public call packs
 * its arguments, a parser for the output and the caller's callback into a request; startNext
 * launches the process, and finishCurrent delivers the result and moves on to the next. m_process
 * doubles as the busy mark, and m_currentDone holds the callback of the request taken from the
 * queue. Failures of any step reach the caller as an "unavailable" error.
 */
#include "pactl_volume_backend.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcPactl, "korvane.plugins.system_volume")

namespace {

// PulseAudio's normal (100 %) volume in raw units.
constexpr double kNormalVolume = 65536.0;
const QString kDefaultSink = QStringLiteral("@DEFAULT_SINK@");

engine::MethodResult unavailable(const QString& why) {
  return engine::MethodResult::error(QStringLiteral("unavailable"), why);
}

}  // namespace

PactlVolumeBackend::PactlVolumeBackend(QObject* parent) : QObject(parent) {}

PactlVolumeBackend::~PactlVolumeBackend() {
  if (m_process) {
    // Disconnecting comes first: otherwise the finished signal of the killed process would reach
    // the handler and start the next queued request during destruction.
    m_process->disconnect(this);
    m_process->kill();
    m_process->waitForFinished(500);
  }
  // Nobody is left to serve what is still waiting: answer it rather than leave the callers hanging.
  Done current = std::move(m_currentDone);
  if (current) current(unavailable(QStringLiteral("the volume service has ended")));
  while (!m_queue.isEmpty()) {
    Request request = m_queue.dequeue();
    if (request.done) request.done(unavailable(QStringLiteral("the volume service has ended")));
  }
}

double PactlVolumeBackend::parseVolume(const QString& output) {
  // "Volume: front-left: 32768 /  50% / -18.06 dB,   front-right: 32768 /  50% / -18.06 dB"
  static const QRegularExpression channel(QStringLiteral(R"((\d+)\s*/\s*\d+%)"));
  // Channels are averaged: raw values 32768 and 65536 give 49152, which is 0.75 of the normal
  // volume. A single channel at 98304 (150%) would give 1.5 and is capped at 1.0.
  double sum = 0;
  int count = 0;
  for (auto it = channel.globalMatch(output); it.hasNext();) {
    bool ok = false;
    const double raw = it.next().captured(1).toDouble(&ok);
    if (!ok) continue;
    sum += raw;
    ++count;
  }
  // The negative value lies outside the range of levels, so that unreadable output is not mistaken
  // for a silent 0.0.
  if (count == 0) return -1;
  return std::clamp(sum / count / kNormalVolume, 0.0, 1.0);
}

int PactlVolumeBackend::parseMute(const QString& output) {
  static const QRegularExpression mute(QStringLiteral(R"(Mute:\s*(yes|no)\b)"));
  const auto match = mute.match(output);
  if (!match.hasMatch()) return -1;
  return match.captured(1) == QLatin1String("yes") ? 1 : 0;
}

void PactlVolumeBackend::volume(Done done) {
  enqueue(
      {QStringLiteral("get-sink-volume"), kDefaultSink},
      [](const QString& output) {
        const double level = parseVolume(output);
        return level < 0 ? unavailable(QStringLiteral("the sound server gave no volume"))
                         : engine::MethodResult::success(level);
      },
      std::move(done));
}

// A level of 0.25 goes out as 16384 and 1.0 as 65536; anything outside the range is clamped first,
// so this call never amplifies beyond normal volume.
void PactlVolumeBackend::setVolume(double level, Done done) {
  // The level goes out as a raw integer volume that we format ourselves.
  const int raw = static_cast<int>(std::lround(std::clamp(level, 0.0, 1.0) * kNormalVolume));
  // pactl prints nothing of interest on a change, so a normal exit with code 0 is the whole
  // success and the result carries no value.
  enqueue(
      {QStringLiteral("set-sink-volume"), kDefaultSink, QString::number(raw)},
      [](const QString&) { return engine::MethodResult::success(); }, std::move(done));
}

void PactlVolumeBackend::muted(Done done) {
  enqueue(
      {QStringLiteral("get-sink-mute"), kDefaultSink},
      [](const QString& output) {
        const int muted = parseMute(output);
        return muted < 0 ? unavailable(QStringLiteral("the sound server gave no mute state"))
                         : engine::MethodResult::success(muted == 1);
      },
      std::move(done));
}

void PactlVolumeBackend::setMuted(bool muted, Done done) {
  enqueue(
      {QStringLiteral("set-sink-mute"), kDefaultSink, muted ? QStringLiteral("1") : QStringLiteral("0")},
      [](const QString&) { return engine::MethodResult::success(); }, std::move(done));
}

void PactlVolumeBackend::enqueue(QStringList arguments, Parser parse, Done done) {
  m_queue.enqueue({std::move(arguments), std::move(parse), std::move(done)});
  startNext();
}

// Requests run one after the other, so that a read that follows a change sees the change.
void PactlVolumeBackend::startNext() {
  // Does nothing while a process is running; finishCurrent calls again once it is done, so a
  // queued request is not forgotten.
  if (m_process || m_queue.isEmpty()) return;
  Request request = m_queue.dequeue();
  m_currentDone = std::move(request.done);

  const QString program = QStandardPaths::findExecutable(QStringLiteral("pactl"));
  if (program.isEmpty()) {
    // No process exists yet at this point. finishCurrent goes straight on to the next request, so
    // with pactl missing the whole queue is answered within this call.
    finishCurrent(unavailable(QStringLiteral("pactl is not installed")));
    return;
  }

  m_process = new QProcess(this);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));  // the parsers read the English texts
  m_process->setProcessEnvironment(environment);
  m_process->setProgram(program);
  m_process->setArguments(request.arguments);

  // The handlers compare this pointer with m_process, so that a late signal from an earlier run
  // cannot finish the request that is current by then.
  QProcess* process = m_process;
  Parser parse = std::move(request.parse);
  // Only a failed start is handled here, because no finished signal follows it. Other errors, such
  // as a crash, also end in finished, and reacting to both would complete two requests for one
  // run.
  connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart && process == m_process)
      finishCurrent(unavailable(QStringLiteral("pactl could not be started")));
  });
  connect(process, &QProcess::finished, this,
          [this, process, parse = std::move(parse)](int exitCode, QProcess::ExitStatus status) {
            if (process != m_process) return;
            // A run killed by the timeout arrives here too, as a crash exit. The first line of the
            // error output goes to the log only; the caller gets a general message.
            if (status != QProcess::NormalExit || exitCode != 0) {
              const QString reason =
                  QString::fromLocal8Bit(process->readAllStandardError()).trimmed().section('\n', 0, 0);
              qCInfo(lcPactl) << "pactl" << process->arguments().value(0) << "failed:" << exitCode << reason;
              finishCurrent(unavailable(QStringLiteral("no audio server answered")));
              return;
            }
            finishCurrent(parse(QString::fromLocal8Bit(process->readAllStandardOutput())));
          });
  // The process is the timer's context object, so the kill is dropped if the process has been
  // deleted before the time is up.
  QTimer::singleShot(kTimeoutMs, process, [process] { process->kill(); });
  process->start(QIODevice::ReadOnly);
}

void PactlVolumeBackend::finishCurrent(const engine::MethodResult& result) {
  if (m_process) {
    m_process->disconnect(this);
    // finishCurrent can be running inside a signal of this very process, so the object must
    // outlive the call and is deleted from the event loop.
    m_process->deleteLater();
    m_process = nullptr;
  }
  // Callback and process are cleared before the callback runs, since it may enqueue a new request.
  // That request can start at once, and the startNext below then finds the backend busy and
  // returns.
  Done done = std::move(m_currentDone);
  m_currentDone = nullptr;
  if (done) done(result);
  startNext();
}
