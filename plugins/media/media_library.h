// The media library: everything of the plug-ins that needs QtMultimedia (the microphone capture and the
// device list), built as a module of its own and loaded when a plug-in first needs it, so that starting
// the application maps no multimedia code at all.
#pragma once

#include <QFunctionPointer>
#include <QString>

class AudioCapture;
class QObject;

namespace media {

// Its entry points, resolved by name.
inline constexpr const char* kCreateAudioCapture = "KrMediaCreateAudioCapture";
inline constexpr const char* kCreateDevicePresence = "KrMediaCreateDevicePresence";
inline constexpr const char* kCheckDevicePresence = "KrMediaCheckDevicePresence";

// An entry point of the media library, which is loaded from beside the calling plug-in at the first
// call; nullptr (with error set) when it cannot be loaded.
[[nodiscard]] QFunctionPointer resolve(const char* symbol, QString* error = nullptr);

}  // namespace media
