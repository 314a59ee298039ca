#pragma once

#include "fake_catalog.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

// The simulated transport of the stand-in player: queue, play state, position, volume, audio track and
// channel. Every change is pushed as the state message the remote reads ("playstatechanged", ...).
class FakePlayback final : public QObject {
  Q_OBJECT

 public:
  using Push = std::function<void(const fake::Json& frame)>;

  FakePlayback(FakeCatalog& catalog, Push push, QObject* parent = nullptr);

  void setPositionIntervalMs(int ms);
  [[nodiscard]] int positionIntervalMs() const { return m_timer.interval(); }

  // One "{'send':{'cmd':...}}" command; returns false for a command it does not know.
  bool command(const QString& cmd, const fake::Json& option);
  void addToQueue(const FakeCatalog::Item& item, bool next);
  // Appends items, or (replace) makes them the whole queue and plays the first.
  void addItems(const std::vector<FakeCatalog::Item>& items, bool replace);
  void playItem(const FakeCatalog::Item& item);
  void playRow(int row);
  void removeRow(int row);
  void moveRow(int from, int to);
  void stopAll();

  [[nodiscard]] fake::Json queueAnswer() const;
  [[nodiscard]] const std::vector<FakeCatalog::Item>& queue() const { return m_queue; }
  [[nodiscard]] QString playState() const { return m_playState; }
  [[nodiscard]] double position() const { return m_position; }
  [[nodiscard]] double duration() const { return m_duration; }
  [[nodiscard]] int currentIndex() const { return m_index; }
  [[nodiscard]] int volume() const { return m_volume; }
  [[nodiscard]] bool isMuted() const { return m_muted; }

 private:
  void startCurrent();
  void setPlayState(const QString& state);
  void seekBy(double seconds);
  void tick();
  void pushQueue();

  FakeCatalog& m_catalog;
  Push m_push;
  QTimer m_timer;
  std::vector<FakeCatalog::Item> m_queue;
  int m_index = 0;
  QString m_playState = QStringLiteral("stop");
  double m_position = 0.0;
  double m_duration = 0.0;
  int m_volume = 50;
  bool m_muted = false;
  bool m_randomMode = false;
  bool m_originalRatio = false;
  QString m_repeat = QStringLiteral("None");
  QString m_channel = QStringLiteral("S");
  int m_audioTrack = 1;
  int m_audioTracks = 2;
  int m_savedCount = 0;
};
