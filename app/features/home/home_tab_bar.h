#pragma once

#include "shared/widgets/pressable.h"

#include <QColor>
#include <QList>
#include <QWidget>

namespace korvane {

class BackdropBlur;

// One tab of the home tab bar: icon over label; the chosen tab in the accent with an accent underline,
// the others in dim white.
class HomeTabButton final : public Pressable {
  Q_OBJECT
 public:
  HomeTabButton(char16_t icon, const QString& label, QWidget* parent = nullptr);

  void setChosen(bool chosen);
  [[nodiscard]] bool isChosen() const { return m_chosen; }
  void setAccent(const QColor& accent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  char16_t m_icon;
  QString m_label;
  QColor m_accent;
  bool m_chosen = false;
};

// The bar at the foot of the home page's tab layout (70 high): a blurred, rounded, translucent bar with
// the tabs "LIBRARY", "SOURCE" and "TOOLS".
class HomeTabBar final : public QWidget {
  Q_OBJECT
 public:
  explicit HomeTabBar(const QColor& accent, QWidget* parent = nullptr);

  [[nodiscard]] int currentIndex() const { return m_current; }
  void setCurrentIndex(int index);
  void setAccent(const QColor& accent);
  [[nodiscard]] const QList<HomeTabButton*>& tabs() const { return m_tabs; }

  static constexpr int kHeight = 70;

 signals:
  // The user picked a tab (tap or key).
  void tabPicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  [[nodiscard]] QRect barRect() const;

  QList<HomeTabButton*> m_tabs;
  BackdropBlur* m_blur;
  int m_current = 0;
};

}  // namespace korvane
