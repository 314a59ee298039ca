// Whether the machine has a microphone or a camera, as QtMultimedia lists them. The sound server reports
// its inputs a moment after QtMultimedia first connects, so an empty list is only taken as final once
// that moment has passed.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>

#include <chrono>
#include <functional>

class QMediaDevices;
class QTimer;

class MediaDevicePresence final : public QObject {
  Q_OBJECT

 public:
  enum class Kind { Microphone, Camera };
  using Done = std::function<void(bool present)>;

  static constexpr std::chrono::milliseconds kSettleTime{1500};

  explicit MediaDevicePresence(QObject* parent = nullptr);
  // Answers still waiting hear "absent".
  ~MediaDevicePresence() override;

  // Answers at once when a device is there, otherwise once the device list has settled.
  void check(Kind kind, Done done);

 private:
  struct Pending {
    Kind kind;
    Done done;
  };
  [[nodiscard]] static bool presentNow(Kind kind);
  void answerPending(bool final);

  QMediaDevices* m_devices = nullptr;
  QElapsedTimer m_watchingSince;
  QTimer* m_settleTimer = nullptr;
  QList<Pending> m_pending;
};
