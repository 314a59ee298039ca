#pragma once

#include "shared/widgets/hud/hud_backdrop_config.h"

#include <QImage>
#include <QWidget>

namespace korvane {

class AnimationLayer;

// The backdrop of the main screen, from back to front: the wallpaper (blurred, darkened), one animation
// layer chosen in the settings, the technical border frame, and the content, inset by 15 at the top and
// the bottom. Layers and frame let every touch pass through. Nothing animated and no frame on the
// online-video player page.
class AiHudFrame final : public QWidget {
  Q_OBJECT
 public:
  explicit AiHudFrame(QWidget* content, QWidget* parent = nullptr);

  // Applies the settings and page; the running layer keeps its particles while its key stays the same.
  void setConfig(const HudBackdropConfig& config);
  [[nodiscard]] const HudBackdropConfig& config() const { return m_config; }

  [[nodiscard]] QWidget* content() const { return m_content; }
  // The running animation layer, or nullptr when none is drawn.
  [[nodiscard]] AnimationLayer* animationLayer() const { return m_layer; }
  [[nodiscard]] bool isBorderFrameShown() const;
  // True while the wallpaper comes from the settings (false: the shipped default image).
  [[nodiscard]] bool hasCustomWallpaper() const { return m_customWallpaper; }
  // How many times the wallpaper has been drawn, blurred and scaled to the frame's size: once per
  // wallpaper and size, whatever is repainted over it.
  [[nodiscard]] int wallpaperRenderCount() const { return m_wallpaperRenders; }

  // "<aniType>_<true|false>_<base colour as ARGB decimal>": a new key starts a fresh layer.
  [[nodiscard]] static QString layerKeyFor(const HudBackdropConfig& config);
  [[nodiscard]] static QColor baseColourFor(const HudBackdropConfig& config);

  static constexpr int kContentInset = 15;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void _buildBackgroundImageOnly();
  void _buildAnimationLayer();
  void placeChildren();
  void renderWallpaper();

  HudBackdropConfig m_config;
  QWidget* m_content;
  QWidget* m_frame;
  AnimationLayer* m_layer = nullptr;
  QString m_layerKey;
  QString m_wallpaperData;
  QImage m_wallpaper;  // decoded wallpaper, null for the shipped default
  bool m_customWallpaper = false;
  bool m_wallpaperBuilt = false;
  QImage m_rendered;  // the wallpaper as drawn: covering, blurred, tinted, at the frame's size
  bool m_renderedValid = false;
  int m_wallpaperRenders = 0;
};

}  // namespace korvane
