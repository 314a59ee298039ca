#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

namespace korvane {

class Pressable;

// A small rounded pill with a text, shown literally (it may be anything a user typed or a player sent),
// and optionally a delete mark at its end: a button of its own, reachable by Tab and named "Remove <text>",
// that fires deleteRequested. The chip's outline and delete mark take the accent colour.
class Chip final : public QWidget {
  Q_OBJECT
 public:
  enum class Deletable { No, Yes };

  explicit Chip(const QString& text, Deletable deletable = Deletable::No,
                const QColor& accent = QColor(0xFF00BCD4), QWidget* parent = nullptr);

  [[nodiscard]] QString text() const { return m_text; }
  void setAccent(const QColor& accent);
  // The delete mark; nullptr when the chip has none.
  [[nodiscard]] Pressable* deleteButton() const { return m_delete; }

 signals:
  // The delete mark was pressed.
  void deleteRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_text;
  QColor m_accent;
  QLabel* m_label;
  Pressable* m_delete = nullptr;
};

}  // namespace korvane
