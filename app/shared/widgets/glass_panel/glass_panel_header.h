#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class QLabel;

namespace korvane {

class GlassHomeButton;

// The header row of a glass panel: the icon in a round badge, the title in bold white over a dimmer
// subtitle, free space, the action views 8 apart, a gap of 8 when there is at least one action, and last
// a home button. The flag is accepted from callers and has no effect.
class GlassPanelHeader final : public QWidget {
  Q_OBJECT
 public:
  GlassPanelHeader(char16_t icon, const QColor& iconColour, const QColor& badgeColour, const QString& title,
                   const QString& subtitle, const QList<QWidget*>& actions = {}, bool flag = true,
                   qreal homeIconSize = 20, QWidget* parent = nullptr);

  [[nodiscard]] GlassHomeButton* homeButton() const { return m_home; }
  [[nodiscard]] QLabel* titleLabel() const { return m_title; }
  [[nodiscard]] QLabel* subtitleLabel() const { return m_subtitle; }

  static constexpr int kActionSpacing = 8;

 private:
  QLabel* m_title;
  QLabel* m_subtitle;
  GlassHomeButton* m_home;
};

}  // namespace korvane
