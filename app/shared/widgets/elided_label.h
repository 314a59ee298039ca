#pragma once

#include <QLabel>

namespace korvane {

// A plain-text label of at most a number of lines: text that does not fit ends with an ellipsis on the
// last line. Like plainTextLabel, markup in the text is never read as rich text.
class ElidedLabel final : public QLabel {
  Q_OBJECT
 public:
  explicit ElidedLabel(int maxLines, QWidget* parent = nullptr);

  void setFullText(const QString& text);
  [[nodiscard]] const QString& fullText() const { return m_full; }
  [[nodiscard]] QSize minimumSizeHint() const override;

  // The text as it fits into width with at most maxLines lines.
  [[nodiscard]] static QString elided(const QString& text, const QFont& font, int width, int maxLines);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void refit();

  int m_maxLines;
  QString m_full;
};

}  // namespace korvane
