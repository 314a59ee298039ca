#pragma once

#include <QWidget>

namespace korvane {

class Navigator;

// The root of the remote: the dark theme and the three named routes, starting on "/korvane".
class MyApp final : public QWidget {
  Q_OBJECT
 public:
  explicit MyApp(QWidget* parent = nullptr);
  [[nodiscard]] Navigator* navigator() const { return m_navigator; }

  // The one dark theme on the whole application; selections and links follow the theme colour.
  static void applyDarkTheme();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  Navigator* m_navigator = nullptr;
};

}  // namespace korvane
