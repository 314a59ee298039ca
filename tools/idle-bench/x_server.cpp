/*
 * Runs a private Xvfb on a free display number and ends it with the object. A number counts as
 * free when neither its lock file nor its socket exists, and start() tries one after another until
 * a server is up.
 */
#include "x_server.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

XServer::~XServer() { stop(); }

bool XServer::start(const QString& screen) {
  for (int number = 140; number < 200; ++number) {
    if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) ||
        QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
      continue;
    }
    const QString display = QStringLiteral(":%1").arg(number);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    // Without -noreset the server would reset each time its last client leaves, which happens
    // between runs.
    m_process.start(QStringLiteral("Xvfb"),
                    {display, QStringLiteral("-screen"), QStringLiteral("0"), screen,
                     QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!m_process.waitForStarted(5000)) {
      // Gives up at once: a program that cannot be launched would fail for every number.
      m_error = QStringLiteral("Xvfb did not start: ") + m_process.errorString();
      return false;
    }
    // The server is ready once its socket exists; a taken number ends the process at once.
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running && !QFile::exists(socket)) {
      // Serves as a 50 ms pause that also notices the server's exit.
      m_process.waitForFinished(50);
    }
    if (m_process.state() == QProcess::Running && QFile::exists(socket)) {
      m_display = display;
      return true;
    }
    // Still running but without a socket after 10 s: it must end before m_process can start again.
    if (m_process.state() == QProcess::Running) {
      m_process.kill();
      m_process.waitForFinished(3000);
    }
  }
  m_error = QStringLiteral("no free X display between :140 and :199");
  return false;
}

void XServer::stop() {
  if (m_process.state() == QProcess::NotRunning) return;
  m_process.terminate();
  if (!m_process.waitForFinished(5000)) {
    m_process.kill();
    m_process.waitForFinished(3000);
  }
}
