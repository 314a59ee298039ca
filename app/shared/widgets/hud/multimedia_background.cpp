/*
 * Moves a fixed set of slowly turning objects upwards and sends each one back in from below once
 * it has left the top. Positions do not depend on the widget's size, which is applied when boxes
 * and drawing are worked out. Painting picks missing colours, renders missing or unsuitable
 * sprites into the stored objects, and then draws copies of those that touch the repaint region.
 */
#include "shared/widgets/hud/multimedia_background.h"

#include "core/helpers/icons.h"
#include "shared/widgets/glyphs.h"

#include <QPaintEvent>
#include <QPainter>

#include <array>
#include <numbers>

namespace korvane {

namespace {

// Each entry is equally likely, so the icon listed twice comes up in 2 of 15 draws on average and
// the others in 1 of 15.
const std::array<char16_t, 15> kIcons = {
    icons::kPlayArrow,   icons::kPause,           icons::kStop,           glyphs::kMusicNote,
    glyphs::kAudiotrack, glyphs::kMovieFilter,    glyphs::kMic,           glyphs::kSpeakerGroup,
    glyphs::kVideocam,   glyphs::kStar,           glyphs::kHeadset,       glyphs::kSlowMotionVideo,
    glyphs::kFavorite,   glyphs::kFavoriteBorder, glyphs::kFavoriteBorder};

}  // namespace

MultimediaBackground::MultimediaBackground(const QColor& baseColour, bool isMultiColor,
                                           const QList<QColor>& colours, QWidget* parent)
    : AnimationLayer(baseColour, isMultiColor, colours, parent) {
  // The slowest layer: at most 0.0022 of the height per step (under 5 pixels per repaint on a 720-pixel
  // window at three steps a repaint), and turning at most 0.02 radians per step.
  setStepsPerRepaint(3);
  for (int i = 0; i < kObjects; ++i) {
    AnimatedEntertainmentObject object;
    object.x = draw();
    object.y = draw() * 1.5;
    object.size = draw() * 20 + 12;
    object.speed = draw() * 0.0015 + 0.0007;
    object.opacity = draw() * 0.2 + 0.1;
    object.rotation = draw() * 2 * std::numbers::pi;
    // Centred on zero, so objects turn either way: a draw of 0 gives -0.02, a draw of 1 gives
    // 0.02.
    object.rotationSpeed = (draw() - 0.5) * 0.04;
    // Three equal classes, 0 to 2; the min keeps a draw of exactly 1 from giving 3.
    object.shape = std::min(2, int(draw() * 3));
    _assignRandomIcon(object);
    m_objects.append(object);
  }
}

void MultimediaBackground::_assignRandomIcon(AnimatedEntertainmentObject& object) {
  // A draw of 0.5 gives 7.5, so index 7; the min holds a draw of 1 at the last entry.
  object.selectedIcon = kIcons[std::min(kIcons.size() - 1, size_t(draw() * kIcons.size()))];
}

void MultimediaBackground::move(AnimatedEntertainmentObject& object) {
  object.y -= object.speed * animSpeed();
  object.rotation += object.rotationSpeed * animSpeed();
  // Size, speed, shape and colour stay with the object on re-entry; only its column, height, icon
  // and sprite are replaced.
  if (object.y < -0.2) {
    object.y = 1.2;
    object.x = draw();
    _assignRandomIcon(object);
    object.sprite = {};  // the next drawing makes the new icon's
  }
}

void MultimediaBackground::advance() {
  for (AnimatedEntertainmentObject& object : m_objects) move(object);
}

QRect MultimediaBackground::inkBox(const AnimatedEntertainmentObject& object) const {
  return EntertainmentPainter::box(object, size()).toAlignedRect();
}

QRegion MultimediaBackground::inkRegion() const {
  QRegion region;
  const QRect area = rect();
  for (const AnimatedEntertainmentObject& object : m_objects) region += inkBox(object).intersected(area);
  return region;
}

void MultimediaBackground::paintEvent(QPaintEvent* event) {
  const qreal ratio = devicePixelRatioF();
  QList<AnimatedEntertainmentObject> touched;
  for (AnimatedEntertainmentObject& object : m_objects) {
    if (!object.colour.isValid()) object.colour = drawColour();
    if (!event->region().intersects(inkBox(object))) continue;
    if (!object.sprite.suits(ratio)) object.sprite = EntertainmentPainter::sprite(object, ratio);
    touched.append(object);
  }
  QPainter painter(this);
  EntertainmentPainter::paint(painter, size(), touched);
}

}  // namespace korvane
