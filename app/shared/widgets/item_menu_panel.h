#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QVBoxLayout;

namespace korvane {

// One entry of an item menu: the value its choice reports, its accessible name, and the view drawn in it
// (a menu icon row). An entry without a value is a divider.
struct MenuEntry {
  QString value;
  QString label;
  std::function<QWidget*(QWidget* parent)> view;

  [[nodiscard]] static MenuEntry divider() { return {}; }
};

// The popup of an item's menu: a dark rounded panel of entries 48 high, closed by a choice, a press
// outside or Escape. The arrows move between the entries; Enter or Space chooses. Deleted when closed.
class ItemMenuPanel final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kEntryHeight = 48;
  static constexpr int kWidth = 260;

  explicit ItemMenuPanel(const QList<MenuEntry>& entries, QWidget* parent = nullptr);

  // Shows the panel with its top-left corner at a global position, kept inside its window.
  void openAt(const QPoint& globalTopLeft);
  // Replaces an entry's view and name (labels that follow a value while the menu is open).
  void updateEntry(const MenuEntry& entry);
  [[nodiscard]] QAbstractButton* entryButton(const QString& value) const;
  [[nodiscard]] QStringList values() const;

 signals:
  // An entry was chosen; the panel closes right after.
  void chosen(const QString& value);
  // The panel closed without a choice.
  void dismissed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QVBoxLayout* m_layout;
  QList<QAbstractButton*> m_buttons;
  bool m_chosen = false;
};

}  // namespace korvane
