#pragma once

#include "shared/widgets/pressable.h"

#include <QColor>

class QVariantAnimation;

namespace korvane {

// One screen transition of the interaction tab: a radio mark (a check on every card while auto-cycling),
// the label and, in portrait, the description in at most two lines. A highlighted card (the selected one,
// or every card while auto-cycling) takes the theme colour; the change fades.
class TransitionCard final : public Pressable {
  Q_OBJECT
 public:
  enum class Shape { Portrait, Landscape };
  static constexpr int kPortraitWidth = 160;

  TransitionCard(const QString& name, const QString& description, const QColor& accent,
                 QWidget* parent = nullptr);

  // The label of a transition name: upper case, every "_" a blank.
  [[nodiscard]] static QString labelFor(const QString& name);

  void setShape(Shape shape);
  [[nodiscard]] Shape shape() const { return m_shape; }
  // selected: this is the chosen transition; autoCycle: every card is lit and shows a check.
  void setState(bool selected, bool autoCycle);
  [[nodiscard]] bool isHighlighted() const { return m_highlighted; }
  [[nodiscard]] bool isDescriptionShown() const { return m_shape == Shape::Portrait; }
  [[nodiscard]] const QString& name() const { return m_name; }
  [[nodiscard]] const QString& description() const { return m_description; }
  [[nodiscard]] char16_t markGlyph() const;

  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_name;
  QString m_description;
  QColor m_accent;
  Shape m_shape = Shape::Portrait;
  bool m_selected = false;
  bool m_autoCycle = false;
  bool m_highlighted = false;
  qreal m_level = 0;  // 0 dim .. 1 highlighted
  QVariantAnimation* m_fade;
};

}  // namespace korvane
