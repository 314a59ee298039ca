/*
 * Holds the channel names as shared strings, each defined once for the whole program because the
 * variables are inline. A name must match the plug-in's spelling exactly.
 */
#pragma once

#include <QString>

// Names of the engine channels that the plug-ins serve.
namespace korvane::channels {

inline const QString kConnectivity = QStringLiteral("korvane/connectivity");
// Separate from the plain connectivity name; the recorder likewise has a second name ending in
// "/stream".
inline const QString kConnectivityChanges = QStringLiteral("korvane/connectivity/changes");
inline const QString kUrlOpener = QStringLiteral("korvane/url_opener");
inline const QString kSystemVolume = QStringLiteral("korvane/system_volume");
inline const QString kPermissions = QStringLiteral("korvane/permissions");
inline const QString kAudioRecorder = QStringLiteral("korvane/audio_recorder");
inline const QString kAudioRecorderStream = QStringLiteral("korvane/audio_recorder/stream");
inline const QString kWebView = QStringLiteral("korvane/web_view");
inline const QString kVideoLibraries = QStringLiteral("korvane/video_libraries");
inline const QString kVideoOutput = QStringLiteral("korvane/video_output");

}  // namespace korvane::channels
