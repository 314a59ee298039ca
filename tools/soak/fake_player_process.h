#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// The korvane-fake-player program run beside the soak, in chaos mode: its ports, the misdeeds it reports
// and the marked commands it received, read line by line from its standard output.
class FakePlayerProcess final : public QObject {
  Q_OBJECT
 public:
  explicit FakePlayerProcess(QObject* parent = nullptr);
  ~FakePlayerProcess() override;

  // Starts the program and waits for its address line; false (with errorString) when it does not come.
  // logFile: where its log goes, with every command word (empty: nowhere).
  bool start(const QString& program, const QStringList& arguments, int timeoutMs,
             const QString& logFile = {});
  void stop();

  [[nodiscard]] quint16 wsPort() const { return m_wsPort; }
  [[nodiscard]] quint16 webPort() const { return m_webPort; }
  [[nodiscard]] QString errorString() const { return m_error; }
  [[nodiscard]] bool isRunning() const { return m_process.state() == QProcess::Running; }
  [[nodiscard]] qint64 processId() const { return m_process.processId(); }

 signals:
  // The player did something wrong on purpose ("drop", "close", ...; "over" when the chaos has ended).
  void chaos(const QString& kind);
  // A received text frame with the mark.
  void marked(const QString& frame);
  // The program ended before stop().
  void ended(int exitCode);

 private:
  void readLines();
  void handleLine(const QString& line);

  QProcess m_process;
  QByteArray m_pending;
  quint16 m_wsPort = 0;
  quint16 m_webPort = 0;
  QString m_error;
  bool m_stopping = false;
};
