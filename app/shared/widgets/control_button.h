#pragma once

#include "shared/theme/control_look.h"
#include "shared/widgets/pressable.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <functional>

class QVariantAnimation;

namespace korvane {

// A hand-painted remote-control button: an icon and/or a short label on a round or rounded glass face,
// with a lit look (chips, switches) that can fade over a given time (the looks are the theme's). Its
// label, or the given name for an icon-only button, is its accessible name.
class ControlButton final : public Pressable {
  Q_OBJECT
 public:
  using Look = theme::ControlLook;
  using Shape = theme::ControlLook::Shape;
  using Arrangement = theme::ControlLook::Arrangement;

  ControlButton(char16_t glyph, const QString& text, Look look, std::function<void()> onPressed,
                QWidget* parent = nullptr);

  void setGlyph(char16_t glyph);
  [[nodiscard]] char16_t glyph() const { return m_glyph; }
  // A picture in place of the glyph, at the icon size: in the icon colour (tinted) or as it is.
  void setPicture(const QImage& picture, bool tinted);
  [[nodiscard]] const QImage& picture() const { return m_picture; }
  void setLabel(const QString& text);  // also the accessible name unless one was given
  void setLook(const Look& look);
  [[nodiscard]] const Look& look() const { return m_look; }
  void setLit(bool lit);
  [[nodiscard]] bool isLit() const { return m_lit; }
  // The name screen readers read for an icon-only button (also its tooltip).
  void setSpokenName(const QString& name);
  // Drawn dim; the button keeps its place and its focus but does nothing (a button without an action).
  void setInactive(bool inactive);
  [[nodiscard]] bool isInactive() const { return m_inactive; }

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  [[nodiscard]] QFont labelFont() const;
  [[nodiscard]] QSize contentSize() const;
  [[nodiscard]] QColor mixed(const QColor& plain, const QColor& lit) const;
  void paintIcon(QPainter& painter, const QRectF& area, const QColor& colour, qreal size) const;

  char16_t m_glyph;
  QImage m_picture;
  bool m_pictureTinted = false;
  mutable QImage m_tintCache;
  mutable QColor m_tintColour;
  Look m_look;
  std::function<void()> m_onPressed;
  bool m_lit = false;
  bool m_inactive = false;
  bool m_spokenNameGiven = false;
  qreal m_litLevel = 0.0;
  QVariantAnimation* m_fade = nullptr;
};

}  // namespace korvane
