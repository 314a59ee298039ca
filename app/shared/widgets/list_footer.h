#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace korvane {

class SmallSpinner;

// The footer of a paged list (50 high, dark, a line in the accent along its top): a count text at the
// left, or a small spinner and "Loading more..." while more is on its way, and the page text at the right.
class ListFooter final : public QWidget {
  Q_OBJECT
 public:
  explicit ListFooter(const QColor& accent, QWidget* parent = nullptr);

  void setCountText(const QString& text);
  void setLoading(bool loading);
  void setPageText(const QString& text);

  [[nodiscard]] QString leftText() const;
  [[nodiscard]] QString pageText() const;
  [[nodiscard]] bool isLoading() const { return m_loading; }

  static constexpr int kHeight = 50;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_accent;
  SmallSpinner* m_spinner;
  QLabel* m_left;
  QLabel* m_page;
  QString m_count;
  bool m_loading = false;
};

}  // namespace korvane
