#pragma once

#include "shared/widgets/pressable.h"

#include <QColor>

#include <functional>

namespace korvane {

class SmallSpinner;

// A pill button filled with an accent colour: an icon and a bold label, centred. While busy it shows a
// small spinner and the busy label in muted colours and cannot be pressed. The label is its accessible name.
class FilledButton final : public Pressable {
  Q_OBJECT
 public:
  FilledButton(char16_t glyph, const QString& label, const QColor& colour, std::function<void()> onPressed,
               QWidget* parent = nullptr);

  void setColour(const QColor& colour);
  void setBusy(bool busy, const QString& busyLabel = {});
  [[nodiscard]] bool isBusy() const { return m_busy; }
  [[nodiscard]] QString label() const { return m_label; }

  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  char16_t m_glyph;
  QString m_label;
  QString m_busyLabel;
  QColor m_colour;
  bool m_busy = false;
  SmallSpinner* m_spinner;
  std::function<void()> m_onPressed;
};

}  // namespace korvane
