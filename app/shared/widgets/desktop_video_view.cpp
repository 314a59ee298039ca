#include "shared/widgets/desktop_video_view.h"

#include "core/constants/channels.h"
#include "core/helpers/icons.h"

#include <engine/channels.h>

#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr char16_t kFullscreen = 0xe5d0;
constexpr char16_t kFullscreenExit = 0xe5d1;

// The playback controls' pictures, white from the app's icon font (the style's own are small and dark).
QVariantMap controlIcons() {
  const auto white = [](char16_t glyph, int px) {
    return QVariant::fromValue(icons::icon(glyph, Qt::white, px));
  };
  return {{"previous", white(icons::kSkipPrevious, 36)}, {"next", white(icons::kSkipNext, 36)},
          {"play", white(icons::kPlayArrow, 48)},        {"pause", white(icons::kPause, 48)},
          {"fullScreen", white(kFullscreen, 24)},        {"exitFullScreen", white(kFullscreenExit, 24)}};
}

}  // namespace

DesktopVideoView::DesktopVideoView(int videoOutputId, QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("korvane--DesktopVideoView { background: black; }"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (videoOutputId > 0)
    m_view = engine::messenger().createView(
        channels::kVideoOutput, QVariantMap{{"id", videoOutputId}, {"icons", controlIcons()}}, this);
  if (m_view) {
    layout->addWidget(m_view);
    setFocusProxy(m_view);
    return;
  }
  auto* text = new QLabel(QStringLiteral("No video output"), this);
  text->setAlignment(Qt::AlignCenter);
  text->setStyleSheet(QStringLiteral("color: white; font-size: 16px;"));
  layout->addWidget(text);
}

}  // namespace korvane
