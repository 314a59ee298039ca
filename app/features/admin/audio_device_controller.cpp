#include "features/admin/audio_device_controller.h"

#include "core/commands/admin_commands.h"
#include "core/helpers/timings.h"

#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcAudioDevice, "korvane.admin.audio")

namespace korvane {

namespace {
const QString kNotConnected = QStringLiteral("Not connected to the player");
}  // namespace

AudioDeviceController::AudioDeviceController() : m_answerTimer(new QTimer(this)) {
  m_answerTimer->setSingleShot(true);
  connect(m_answerTimer, &QTimer::timeout, this, &AudioDeviceController::onNoAnswer);
}

void AudioDeviceController::fetchAudioDevices(const ReportingSendFunction& send) {
  const bool wasLoading = m_isLoading.get();
  m_isLoading.set(true);
  m_statusMessage.set(QStringLiteral("Fetching audio devices..."));
  if (!send || !send(cmd::getAudioDevicesRequest())) {
    m_isLoading.set(wasLoading);
    m_statusMessage.set(kNotConnected);
    return;
  }
  // Without an answer the panel would wait for good with its refresh button disabled.
  m_answerTimer->start(Timings::current().adminListTimeoutMs);
}

void AudioDeviceController::selectDevice(const QString& value, const ReportingSendFunction& send) {
  if (value == m_currentDevice.get()) return;
  const QString before = m_currentDevice.get();
  m_currentDevice.set(value);
  m_statusMessage.set(QStringLiteral("Switching audio output..."));
  if (!send || !send(cmd::setAudioDeviceRequest(value))) {
    m_currentDevice.set(before);
    m_statusMessage.set(kNotConnected);
  }
}

void AudioDeviceController::onNoAnswer() {
  if (!m_isLoading.get()) return;
  qCInfo(lcAudioDevice).noquote() << "[AudioDeviceController] no device list from the player";
  m_isLoading.set(false);
  m_statusMessage.set(QStringLiteral("No answer from the player"));
}

void AudioDeviceController::updateAudioDevicesData(const Json& map) {
  m_answerTimer->stop();
  QString error;
  if (!applyDevicesData(map, &error)) {
    qCWarning(lcAudioDevice).noquote() << QStringLiteral("[AudioDeviceController] Parse Error: ") + error;
    m_isLoading.set(false);
  }
}

bool AudioDeviceController::applyDevicesData(const Json& map, QString* error) {
  if (!map.is_object()) {
    *error = QStringLiteral("the device payload must be an object");
    return false;
  }
  const auto current = map.find("current_output_device");
  // An absent or null part means no change, so a payload may carry only one of the two.
  if (current != map.end() && !current->is_null()) {
    if (!current->is_string()) {
      *error = QStringLiteral("\"current_output_device\" must be a text");
      return false;
    }
    m_currentDevice.set(toQString(current->get<std::string>()));
  }
  const auto list = map.find("audio_output_devices");
  if (list != map.end() && !list->is_null()) {
    if (!list->is_array()) {
      *error = QStringLiteral("\"audio_output_devices\" must be a list");
      return false;
    }
    // Collected in a local list first: one bad entry rejects the whole list and the previous
    // devices stay, though a current device applied above is kept.
    QList<AudioDeviceInfo> devices;
    for (const Json& entry : *list) {
      const auto info = AudioDeviceInfo::fromJson(entry);
      if (!info) {
        *error = QStringLiteral("an audio output device must be an object");
        return false;
      }
      devices.append(*info);
    }
    m_devices.set(std::move(devices));
  }
  m_isLoading.set(false);
  // Counts the devices held, not those received: with 3 known devices, a payload without a list
  // still reports 3.
  m_statusMessage.set(QStringLiteral("%1 devices available").arg(m_devices.get().size()));
  return true;
}

}  // namespace korvane
