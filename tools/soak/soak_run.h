#pragma once

#include "fake_player_process.h"

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

class QEventLoop;
class QWidget;

namespace korvane {

class WebsocketController;

struct SoakOptions {
  int minutes = 10;
  quint32 seed = 1;
  int warmupMinutes = 5;
  int reportEveryMinutes = 5;
  // The heap may grow at most this fast after the warm-up (MB per hour, the slope of a least-squares line
  // over the samples after it); see soak_run.cpp for why this figure.
  double heapSlopeLimitMbPerHour = 3.0;
  // A run shorter than this after its warm-up reports its slope but does not judge it: a few minutes of
  // samples cannot tell a leak from a cache that is still filling.
  int judgeAfterMinutes = 10;
  QString fakePlayerProgram;
  // Where the remote's log (info lines and up, time-stamped) and the fake player's go; empty: warnings on
  // standard error only.
  QString logDirectory;
};

// One soak run: the app's services and main screen against a fake player in chaos mode. While the link is
// up it sends numbered commands; it steps through the pages of the page table and switches the microphone;
// it samples the resident memory and watches the UI thread. At the end it waits for the link to settle and
// prints the figures: memory, reconnects, commands handed over against commands received (every lost one
// with the link's state at that moment), the chaos by kind and the warnings beyond the expected ones.
class SoakRun final : public QObject {
  Q_OBJECT
 public:
  explicit SoakRun(SoakOptions options, QObject* parent = nullptr);
  ~SoakRun() override;

  // Runs to the end; the exit code: 0 for a clean run, 1 when the run found a fault (lost command,
  // unexpected warning, crash of the fake player, a stalled UI thread, the link not coming back), 2 when
  // it could not start.
  int run();

 private:
  struct Sent {
    qint64 atMs = 0;
    QString linkState;
  };
  struct LinkEvent {
    qint64 atMs = 0;
    bool up = false;
  };
  struct ChaosEvent {
    qint64 atMs = 0;
    QString kind;
  };

  bool setUp();
  void connectLink();
  [[nodiscard]] WebsocketController* link() const;
  void sendMark();
  void stepPage();
  void switchMicrophone();
  void sampleMemory();
  void printMemory(const char* when);
  void onMarked(const QString& frame);
  void onChaos(const QString& kind);
  void beginSettling();
  void settleTick();
  void finish();
  [[nodiscard]] QString describeLink() const;
  [[nodiscard]] QString clock(qint64 ms) const;
  [[nodiscard]] int report() const;
  void onLogLine(int type, const QString& category, const QString& line);

  SoakOptions m_options;
  QElapsedTimer m_clock;
  QEventLoop* m_loop = nullptr;
  std::unique_ptr<FakePlayerProcess> m_fake;
  QPointer<WebsocketController> m_link;
  QWidget* m_root = nullptr;

  QTimer m_markTimer;
  QTimer m_pageTimer;
  QTimer m_micTimer;
  QTimer m_memoryTimer;
  QTimer m_endTimer;
  QTimer m_settleTimer;
  QTimer m_heartbeat;

  int m_nextMark = 1;
  // The run's own bookkeeping stays small whatever its length: a bit per mark, and the link state only of
  // the commands handed over and not received yet.
  void handOver(WebsocketController* link, int mark);
  std::vector<bool> m_handedMarks;
  std::vector<bool> m_receivedMarks;
  std::map<int, Sent> m_pending;
  int m_handedCount = 0;
  int m_receivedCount = 0;
  int m_duplicates = 0;
  int m_unexpectedArrivals = 0;
  int m_notHanded = 0;
  int m_finalMark = 0;
  bool m_settling = false;
  bool m_settled = false;
  qint64 m_settleStartMs = 0;
  bool m_chaosOver = false;
  bool m_fakeEnded = false;

  std::vector<LinkEvent> m_linkEvents;
  std::vector<ChaosEvent> m_chaosEvents;
  QMap<QString, int> m_chaosCounts;
  int m_linkUps = 0;
  qint64 m_lastUpMs = -1;

  int m_pageRow = 0;
  int m_pagesShown = 0;
  int m_micSwitches = 0;
  int m_micStarts = 0;

  struct MemorySample {
    qint64 atMs = 0;
    qint64 residentKb = 0;
    qint64 heapKb = 0;
    // Where the resident size lies: what the allocator holds from the system (in use or free inside it),
    // and the resident pages by kind (anonymous, mapped files, shared memory).
    qint64 mallocHeldKb = 0;
    qint64 anonKb = 0;
    qint64 fileKb = 0;
    qint64 shmemKb = 0;
  };
  [[nodiscard]] static MemorySample takeSample(qint64 atMs);
  std::vector<MemorySample> m_memory;
  qint64 m_warmupRssKb = -1;
  qint64 m_warmupHeapKb = -1;
  qint64 m_warmupAtMs = 0;
  int m_nextReportMinute = 0;

  int m_logObserver = 0;
  QMap<QString, int> m_expectedWarnings;
  QMap<QString, int> m_unexpectedWarnings;

  // The UI thread's last sign of life, read by a watchdog thread.
  std::atomic<qint64> m_aliveAtMs{0};
  std::atomic<qint64> m_longestStallMs{0};
  std::atomic<bool> m_watching{false};
  std::thread m_watchdog;
};

}  // namespace korvane
