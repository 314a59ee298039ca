#pragma once

#include "shared/widgets/pressable.h"

#include <QColor>

namespace korvane {

// One key of the on-screen keyboard: the player's key text shown in capitals. A blank key is named
// "Space".
class KeyboardKey final : public Pressable {
  Q_OBJECT
 public:
  KeyboardKey(const QString& key, const QColor& accent, QWidget* parent = nullptr);

  [[nodiscard]] const QString& key() const { return m_key; }
  [[nodiscard]] QString shownText() const { return m_key.toUpper(); }
  void setAccent(const QColor& accent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_key;
  QColor m_accent;
};

// One tab of the on-screen keyboard: a layout's name; the chosen tab on an accent pill.
class KeyboardTab final : public Pressable {
  Q_OBJECT
 public:
  KeyboardTab(const QString& label, const QColor& accent, QWidget* parent = nullptr);

  void setChosen(bool chosen);
  [[nodiscard]] bool isChosen() const { return m_chosen; }
  void setAccent(const QColor& accent);
  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_label;
  QColor m_accent;
  bool m_chosen = false;
};

}  // namespace korvane
