// The entry points of the media library (see media_library.h).
#include "audio_capture.h"
#include "media_device_presence.h"
#include "qt_audio_capture.h"

#include <engine/plugin_export.h>

extern "C" {

// A capture of the system's default audio input; the caller owns it.
KR_PLUGIN_EXPORT AudioCapture* KrMediaCreateAudioCapture(QObject* parent) {
  return new QtAudioCapture(parent);
}

// The watcher of the machine's microphones and cameras, owned by parent.
KR_PLUGIN_EXPORT QObject* KrMediaCreateDevicePresence(QObject* parent) {
  return new MediaDevicePresence(parent);
}

// Asks presence (made by KrMediaCreateDevicePresence) whether a device of the kind exists.
KR_PLUGIN_EXPORT void KrMediaCheckDevicePresence(QObject* presence, MediaDevicePresence::Kind kind,
                                                 MediaDevicePresence::Done done) {
  static_cast<MediaDevicePresence*>(presence)->check(kind, std::move(done));
}

}  // extern "C"
