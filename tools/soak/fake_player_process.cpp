/*
 * Runs the fake player as a child process and turns the lines it prints into signals and two port
 * numbers. start() blocks until the address line has supplied the ports; after that, output is
 * handled as the event loop delivers it. Both ways go through readLines(), which cuts the bytes
 * into lines, and handleLine(), which sorts them by prefix. A web socket port of 0 means that no
 * address has been seen yet.
 */
#include "fake_player_process.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

FakePlayerProcess::FakePlayerProcess(QObject* parent) : QObject(parent) {
  m_process.setProcessChannelMode(QProcess::SeparateChannels);
  connect(&m_process, &QProcess::readyReadStandardOutput, this, &FakePlayerProcess::readLines);
  connect(&m_process, &QProcess::finished, this, [this](int code) {
    if (!m_stopping) emit ended(code);
  });
}

FakePlayerProcess::~FakePlayerProcess() { stop(); }

// The timeout applies to the launch and again to the address line, so a call with 10000 can block
// for nearly 20 s.
bool FakePlayerProcess::start(const QString& program, const QStringList& arguments, int timeoutMs,
                              const QString& logFile) {
  // Only the player's standard output is read; its log goes to the file, if any.
  if (logFile.isEmpty()) {
    m_process.setStandardErrorFile(QProcess::nullDevice());
  } else {
    m_process.setStandardErrorFile(logFile);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("korvane.fakeplayer.debug=true"));
    m_process.setProcessEnvironment(env);
  }
  m_process.start(program, arguments);
  if (!m_process.waitForStarted(timeoutMs)) {
    m_error = QStringLiteral("%1 did not start: %2").arg(program, m_process.errorString());
    return false;
  }
  // Loops because one read may bring only part of the address line or a different line. An exit of
  // the program ends the wait early.
  for (QDeadlineTimer limit(timeoutMs); m_wsPort == 0 && !limit.hasExpired();) {
    if (m_process.state() != QProcess::Running) break;
    m_process.waitForReadyRead(int(qMax<qint64>(1, limit.remainingTime())));
    readLines();
  }
  if (m_wsPort == 0) {
    m_error = QStringLiteral("%1 printed no address").arg(program);
    stop();
    return false;
  }
  return true;
}

void FakePlayerProcess::stop() {
  if (m_process.state() == QProcess::NotRunning) return;
  // Set before terminating, because the finished signal can arrive inside waitForFinished() and
  // would otherwise be passed on as an unexpected end.
  m_stopping = true;
  m_process.terminate();  // by its process id
  if (!m_process.waitForFinished(5000)) {
    m_process.kill();
    m_process.waitForFinished(5000);
  }
}

void FakePlayerProcess::readLines() {
  m_pending.append(m_process.readAllStandardOutput());
  qsizetype end = 0;
  // A read can stop in the middle of a line, so the unfinished tail stays for the next one: "chaos
  // dr" followed by "op\nmar" handles "chaos drop" and keeps "mar".
  while ((end = m_pending.indexOf('\n')) >= 0) {
    const QString line = QString::fromUtf8(m_pending.left(end));
    m_pending.remove(0, end + 1);
    handleLine(line);
  }
}

void FakePlayerProcess::handleLine(const QString& line) {
  if (line.startsWith(QLatin1String("chaos "))) {
    emit chaos(line.mid(6).trimmed());
  } else if (line.startsWith(QLatin1String("marked "))) {
    emit marked(line.mid(7));
  } else if (m_wsPort == 0) {
    // "<name>: ws://127.0.0.1:<port>  web http://127.0.0.1:<port>"
    static const QRegularExpression address(
        QStringLiteral("ws://[^:\\s]+:(\\d+)\\s+web\\s+http://[^:\\s]+:(\\d+)"));
    const QRegularExpressionMatch match = address.match(line);
    if (match.hasMatch()) {
      m_wsPort = quint16(match.captured(1).toUInt());
      m_webPort = quint16(match.captured(2).toUInt());
    }
  }
}
