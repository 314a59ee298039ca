#pragma once

#include "shared/widgets/drawer.h"
#include "shared/widgets/drawer_row.h"

#include <QScrollArea>

class QVBoxLayout;

namespace korvane {

// The scrolling list behind the drawer and the icon rail: one row per entry, a thin line per divider.
// The entries are worked out again whenever the settings change and after the player's feature map was
// replaced; the rows are replaced only when the list differs. The page index and the drawer flag only
// relight and fade existing rows; the theme colour recolours them.
class DrawerMenu final : public QScrollArea {
  Q_OBJECT
 public:
  DrawerMenu(DrawerRow::Form form, DrawerMenuSource source, QWidget* parent = nullptr);

  [[nodiscard]] QList<DrawerRow*> rows() const { return m_rows; }
  [[nodiscard]] DrawerRow* rowFor(const QString& label) const;
  [[nodiscard]] QStringList labels() const;  // the entries in order, "|" for a divider

  // Works the entry list out again (rebuilding the rows when it changed).
  void refreshEntries();

  static constexpr int kRailWidth = 70;

 private:
  void rebuild(const QList<DrawerMenuEntry>& entries);
  void relight();
  [[nodiscard]] int pageIndex() const;

  DrawerRow::Form m_form;
  DrawerMenuSource m_source;
  QWidget* m_content;
  QVBoxLayout* m_layout;
  QList<DrawerRow*> m_rows;
  QStringList m_signature;
};

}  // namespace korvane
