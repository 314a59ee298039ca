#pragma once

#include <QLayout>
#include <QList>

namespace korvane {

// A layout that places its items left to right and wraps onto a new line when the next item does not
// fit, like words in a paragraph. The gap between items and the gap between lines are set apart; the
// height follows the width (heightForWidth), so it sits inside vertical layouts and scroll areas.
class FlowLayout final : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent = nullptr, int horizontalSpacing = 8, int verticalSpacing = 8);
  ~FlowLayout() override;

  void setHorizontalSpacing(int spacing);
  void setVerticalSpacing(int spacing);
  [[nodiscard]] int horizontalSpacing() const { return m_hSpacing; }
  [[nodiscard]] int verticalSpacing() const { return m_vSpacing; }

  void addItem(QLayoutItem* item) override;
  // Puts a widget at a position among the items (clamped to the ends).
  void insertWidget(int index, QWidget* widget);
  [[nodiscard]] int count() const override { return int(m_items.size()); }
  [[nodiscard]] QLayoutItem* itemAt(int index) const override;
  [[nodiscard]] QLayoutItem* takeAt(int index) override;

  [[nodiscard]] Qt::Orientations expandingDirections() const override { return {}; }
  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override;
  [[nodiscard]] QSize minimumSize() const override;
  [[nodiscard]] QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Lays the items out in rect (or only measures when apply is false); returns the height used.
  int place(const QRect& rect, bool apply) const;

  QList<QLayoutItem*> m_items;
  int m_hSpacing;
  int m_vSpacing;
};

}  // namespace korvane
