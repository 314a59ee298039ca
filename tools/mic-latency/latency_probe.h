// Runs the audio recorder plug-in into a WebSocket link on 127.0.0.1 and times every chunk: from the
// plug-in's chunkEmitted to the frame having been written to the socket (QWebSocket::bytesWritten) and to
// the server having received it.
#pragma once

#include <QList>
#include <QObject>
#include <QWebSocket>
#include <QWebSocketServer>

#include <deque>
#include <functional>
#include <memory>

#include <engine/channels.h>

class AudioRecorderPlugin;

class LatencyProbe final : public QObject {
  Q_OBJECT

 public:
  struct Result {
    QList<qint64> writtenNs;   // chunkEmitted -> bytesWritten covered the whole frame
    QList<qint64> receivedNs;  // chunkEmitted -> the server's binaryMessageReceived
    QList<int> burstSizes;     // chunks cut from one capture read
    qint64 framesSent = 0;
    qint64 wireBytesExpected = 0;
    qint64 wireBytesWritten = 0;
  };

  explicit LatencyProbe(QObject* parent = nullptr);
  ~LatencyProbe() override;

  // Runs the event loop until the condition holds or the time is up; tells whether it holds.
  static bool waitFor(const std::function<bool()>& condition, int timeoutMs);

  // Connects the client to the server; false (with error) when that fails within the time-out.
  bool connectLink(QString& error);
  // Starts the recorder; false (with error) when it does not start.
  bool startRecording(QString& error);
  void stopRecording();
  [[nodiscard]] const Result& result() const { return m_result; }

 private:
  struct InFlight {
    qint64 emittedNs;
    qint64 wireEnd;  // where the frame ends in the count of bytes written
  };
  void chunkEmitted(qint64 steadyClockNs, int bytes);
  void sendChunk(const QByteArray& chunk);
  void bytesWritten(qint64 bytes);
  void frameReceived();

  QWebSocketServer m_server;
  QWebSocket m_client;
  QWebSocket* m_peer = nullptr;
  std::unique_ptr<AudioRecorderPlugin> m_plugin;
  engine::Subscription m_subscription;
  std::deque<qint64> m_emitted;      // chunkEmitted times not yet handed to the socket
  std::deque<InFlight> m_unwritten;  // sent, not yet fully written
  std::deque<qint64> m_unreceived;   // sent, not yet received by the server
  qint64 m_lastEmittedNs = 0;
  bool m_counting = false;
  Result m_result;
};
