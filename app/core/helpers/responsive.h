#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace korvane {

enum class WidthClass { Mobile, Tablet, Desktop };

// The three width classes every screen uses: mobile below 650, tablet from 650, desktop from 1100
// logical pixels. The widget form shows one of three children by its own width; a child is built only
// when its class is first needed and kept afterwards.
class Responsive final : public QWidget {
  Q_OBJECT
 public:
  using Builder = std::function<QWidget*(QWidget* parent)>;
  Responsive(Builder mobile, Builder tablet, Builder desktop, QWidget* parent = nullptr);

  [[nodiscard]] static WidthClass classFor(double width);
  [[nodiscard]] static bool isMobile(double width) { return classFor(width) == WidthClass::Mobile; }
  [[nodiscard]] static bool isTablet(double width) { return classFor(width) == WidthClass::Tablet; }
  [[nodiscard]] static bool isDesktop(double width) { return classFor(width) == WidthClass::Desktop; }
  // The tests on the width of the window that holds the widget.
  [[nodiscard]] static WidthClass classOf(const QWidget* widget);

  [[nodiscard]] WidthClass current() const { return m_current; }
  [[nodiscard]] QWidget* currentChild() const;

 signals:
  // The width class changed (the shown child changed).
  void classChanged(korvane::WidthClass widthClass);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void apply();
  Builder m_builders[3];
  QPointer<QWidget> m_children[3];
  WidthClass m_current = WidthClass::Mobile;
  bool m_built = false;
};

}  // namespace korvane
