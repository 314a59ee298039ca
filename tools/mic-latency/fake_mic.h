// Starts and stops scripts/fake-mic.sh: a private PulseAudio whose default source plays a 440 Hz sine
// (tests and the microphone benchmark). Every step has a time-out; the script's own watchdog stops the
// server when this process ends without stopping it.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class FakeMic {
 public:
  explicit FakeMic(QString script) : m_script(std::move(script)) {}
  ~FakeMic() { stop(); }
  FakeMic(const FakeMic&) = delete;
  FakeMic& operator=(const FakeMic&) = delete;

  // Starts the server and points this process's PulseAudio clients at it (before QtMultimedia connects).
  // On failure, error() says why.
  bool start() {
    if (!m_dir.isValid()) return fail(QStringLiteral("no temporary folder"));
    QProcess process;
    process.start(m_script, {QStringLiteral("start"), m_dir.path(),
                             QString::number(QCoreApplication::applicationPid())});
    if (!process.waitForFinished(30000)) {
      process.kill();
      process.waitForFinished(3000);
      run(QStringLiteral("stop"));
      return fail(QStringLiteral("fake-mic.sh did not finish in time"));
    }
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
      return fail(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    for (const QString& line : out.split(QLatin1Char('\n'))) {
      if (line.startsWith(QLatin1String("PULSE_SERVER="))) m_server = line.mid(13).trimmed();
    }
    if (m_server.isEmpty()) return fail(QStringLiteral("fake-mic.sh named no server"));
    m_running = true;
    qputenv("PULSE_SERVER", m_server.toLocal8Bit());
    return true;
  }

  void stop() {
    if (!m_running) return;
    m_running = false;
    run(QStringLiteral("stop"));
  }

  [[nodiscard]] const QString& error() const { return m_error; }

 private:
  bool fail(const QString& error) {
    m_error = error;
    return false;
  }
  void run(const QString& action) {
    QProcess process;
    process.start(m_script, {action, m_dir.path()});
    if (!process.waitForFinished(20000)) {
      process.kill();
      process.waitForFinished(3000);
    }
  }

  QString m_script;
  QTemporaryDir m_dir;
  QString m_server;
  QString m_error;
  bool m_running = false;
};
