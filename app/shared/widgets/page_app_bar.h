#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class QToolButton;

namespace korvane {

// A page's own app bar: a back arrow and the title, both in the accent colour, 56 high.
class PageAppBar final : public QWidget {
  Q_OBJECT
 public:
  PageAppBar(const QString& title, const QColor& accent, std::function<void()> onBack,
             QWidget* parent = nullptr);

  [[nodiscard]] QToolButton* backButton() const { return m_back; }

 private:
  QToolButton* m_back;
};

}  // namespace korvane
