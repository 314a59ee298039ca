// The singing page on air against a fake player on 127.0.0.1, fed by the real audio recorder plug-in:
// times every chunk from the recorder (chunkEmitted) and from the capture of its last sample (the input's
// own clock against the steady clock) to its binary frame reaching the player, and the process's CPU
// time over the run, with the page shown or with the stream alone.
#pragma once

#include <QList>
#include <QObject>
#include <QTemporaryDir>

#include <deque>
#include <memory>

class AudioRecorderPlugin;
class FakePlayer;
class QWidget;

namespace korvane {
class MyStorageController;
class WebsocketController;
namespace testing {
class FakeConnectivity;
}
}  // namespace korvane

class PageProbe final : public QObject {
  Q_OBJECT

 public:
  struct Result {
    QList<qint64> chunkToFrameNs;     // chunkEmitted -> the player received the frame
    QList<qint64> capturedToFrameNs;  // the chunk's last sample captured -> the player received the frame
    double cpuPercent = 0;            // of one core, over the measured time
    double seconds = 0;
    bool clockKnown = false;      // the input told its own clock
    double deliveredSeconds = 0;  // sound the recorder handed over during the measured time
    double inputSeconds = 0;      // sound the input took in meanwhile, by its own clock
  };

  PageProbe();
  ~PageProbe() override;

  // The app's services, the fake player and the link to it, the recorder; false (with error) on failure.
  bool setUp(QString& error);
  // Goes on air (through the page's button when withPage, else by starting the stream alone), lets
  // warmUpMs pass, measures for seconds, then goes off air.
  bool run(bool withPage, int seconds, int warmUpMs, Result& result, QString& error);

 private:
  struct Sent {
    qint64 emittedNs;
    qint64 audioEndUs;  // where the chunk ends in the stream, by its sample count
  };
  struct Arrived {
    qint64 receivedNs;
    qint64 audioEndUs;
  };
  void chunkEmitted(qint64 steadyClockNs, int bytes);
  void captureRead(qint64 steadyClockNs, qint64 processedUSecs);
  void frameReceived();

  QTemporaryDir m_dir;
  std::unique_ptr<korvane::testing::FakeConnectivity> m_connectivity;
  std::unique_ptr<FakePlayer> m_player;
  std::unique_ptr<AudioRecorderPlugin> m_recorder;
  korvane::MyStorageController* m_storage = nullptr;
  korvane::WebsocketController* m_link = nullptr;
  std::deque<Sent> m_inFlight;
  qint64 m_streamBytes = 0;
  qint64 m_lastProcessedUs = -1;
  QList<qint64> m_origins;  // estimates of the steady time of the stream's first sample, one per capture read
  QList<Arrived> m_arrived;
  bool m_measuring = false;
  Result* m_result = nullptr;
};
