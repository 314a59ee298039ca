// The system volume through PulseAudio's command-line client (also served by PipeWire's PulseAudio
// layer): one pactl run per request, one at a time, on the default sink.
#pragma once

#include <QObject>
#include <QQueue>
#include <QStringList>

#include "volume_backend.h"

class QProcess;

class PactlVolumeBackend final : public QObject, public VolumeBackend {
  Q_OBJECT

 public:
  static constexpr int kTimeoutMs = 3000;

  explicit PactlVolumeBackend(QObject* parent = nullptr);
  ~PactlVolumeBackend() override;

  void volume(Done done) override;
  void setVolume(double level, Done done) override;
  void muted(Done done) override;
  void setMuted(bool muted, Done done) override;

  // Reads the level from the output of "pactl get-sink-volume": the mean of the channels' raw values,
  // relative to the normal volume and capped at 1.0; negative when the text holds no level.
  [[nodiscard]] static double parseVolume(const QString& output);
  // Reads "Mute: yes" or "Mute: no"; 1, 0, or -1 when the text holds neither.
  [[nodiscard]] static int parseMute(const QString& output);

 private:
  using Parser = std::function<engine::MethodResult(const QString& output)>;
  struct Request {
    QStringList arguments;
    Parser parse;
    Done done;
  };

  void enqueue(QStringList arguments, Parser parse, Done done);
  void startNext();
  void finishCurrent(const engine::MethodResult& result);

  QQueue<Request> m_queue;
  QProcess* m_process = nullptr;
  Done m_currentDone;
};
