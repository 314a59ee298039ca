#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QTimer>

#include <functional>

class FakePlayer;

// Makes a fake player misbehave the way a real network and a real player can, at random moments drawn
// from a seeded generator (the same seed, the same sequence of kinds and gaps): connections dropped without
// a close frame, normal closes, upgrades refused for a while, silence while playing, malformed frames,
// frames with wrong-typed values and frames over the remote's 64 MB limit. Each misdeed is reported once
// by its kind ("drop", "close", "refuse", "silence", "malformed", "wrongtyped", "huge") as it happens.
class FakeChaos final : public QObject {
  Q_OBJECT

 public:
  using Report = std::function<void(const QString& kind)>;

  // durationMs <= 0: no end. After the end the player behaves again: answering, upgrades accepted.
  FakeChaos(FakePlayer& player, quint32 seed, qint64 durationMs, Report report, QObject* parent = nullptr);

  void start();
  [[nodiscard]] bool isOver() const { return m_over; }

 private:
  enum class Kind { Drop, Close, Refuse, Silence, Malformed, WrongTyped, Huge };

  void scheduleNext(int minMs, int maxMs);
  void act();
  [[nodiscard]] Kind pickKind();
  void endEpisode();
  void finish();
  [[nodiscard]] bool timeIsUp() const;
  [[nodiscard]] QString malformedFrame();
  [[nodiscard]] QString wrongTypedFrame();
  static QString nameOf(Kind kind);

  FakePlayer& m_player;
  QRandomGenerator m_random;
  qint64 m_durationMs;
  Report m_report;
  QElapsedTimer m_clock;
  QTimer m_next;
  QTimer m_episodeEnd;
  QTimer m_recordsTrim;
  bool m_inEpisode = false;
  bool m_over = false;
};
