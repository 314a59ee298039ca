#include "shared/widgets/desktop_video_view.h"

#include "core/constants/channels.h"

#include <engine/channels.h>

#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

DesktopVideoView::DesktopVideoView(int videoOutputId, QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("korvane--DesktopVideoView { background: black; }"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (videoOutputId > 0)
    m_view = engine::messenger().createView(channels::kVideoOutput, QVariantMap{{"id", videoOutputId}}, this);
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
