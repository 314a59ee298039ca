#pragma once

#include "shared/widgets/pressable.h"

#include <QColor>

class QVariantAnimation;

namespace korvane {

class SmallSpinner;

// A button of the settings page: filled with the accent and black text (SAVE CHANGES, UNLOCK NOW), or a
// text in the accent (the dialogs' buttons, GO BACK HOME). A filled one that is disabled turns faint, the
// change fading over 250 ms; while busy it shows a small black spinner in place of its text and cannot be
// pressed. The label is its accessible name.
class SettingsButton final : public Pressable {
  Q_OBJECT
 public:
  enum class Style { Filled, Text };

  SettingsButton(const QString& label, Style style, const QColor& accent, QWidget* parent = nullptr);

  void setAccent(const QColor& accent);
  void setBusy(bool busy);
  [[nodiscard]] bool isBusy() const { return m_busy; }
  [[nodiscard]] QString label() const { return m_label; }
  [[nodiscard]] SmallSpinner* spinner() const { return m_spinner; }

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

  static constexpr int kFadeMs = 250;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  [[nodiscard]] bool looksEnabled() const { return isEnabled() || m_busy; }

  QString m_label;
  Style m_style;
  QColor m_accent;
  bool m_busy = false;
  qreal m_enabledLevel = 1.0;  // 1: the enabled look, 0: the faint one
  QVariantAnimation* m_fade;
  SmallSpinner* m_spinner;
};

}  // namespace korvane
