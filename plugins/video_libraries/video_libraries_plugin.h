// Finds the media player library (libmpv) for the playback engine: "locate" answers the name or path of the
// first candidate that loads, or the error "not_found".
#pragma once

#include <QObject>
#include <QStringList>

#include <engine/channels.h>

class VideoLibrariesPlugin final : public QObject {
  Q_OBJECT

 public:
  static constexpr auto kChannel = "korvane/video_libraries";

  explicit VideoLibrariesPlugin(engine::Messenger& messenger, QObject* parent = nullptr);
  ~VideoLibrariesPlugin() override;

  // LIBMPV_LIBRARY_PATH first (when set), then the platform's names.
  [[nodiscard]] static QStringList candidates();
  // The first candidate that loads (kept loaded for the run); empty when none does, with the reasons in
  // *failures.
  [[nodiscard]] static QString locate(QStringList* failures = nullptr);

 private:
  engine::Messenger& m_messenger;
};
