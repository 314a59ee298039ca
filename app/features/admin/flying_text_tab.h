#pragma once

#include "core/commands/admin_commands.h"
#include "features/admin/admin_link.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QVBoxLayout;

namespace korvane {

class ActionChip;
class AdminController;
struct FlyingTextData;

// The admin page's flying text: the player's three options as chips and its templates with their running
// marks. A template's mark changes only when the player reports it; an option changes at once when the
// link took its command.
class FlyingTextTab final : public QWidget {
  Q_OBJECT
 public:
  FlyingTextTab(AdminController* admin, AdminLink link, const QColor& accent, QWidget* parent = nullptr);

  [[nodiscard]] ActionChip* optionChip(cmd::FlyingTextOption option) const;
  [[nodiscard]] const QList<QCheckBox*>& templateBoxes() const { return m_boxes; }

  // Asks the player to store the configuration; "SYNCED WITH PLAYER" shows once the link took it.
  void _handleSaveFlyingText();

 private:
  QWidget* _buildToggleChip(const QString& label, cmd::FlyingTextOption option);
  void _updateFlyingTextSetting(cmd::FlyingTextOption option, bool on);
  void showData(const FlyingTextData& data);
  void rebuildTemplates(int count);

  AdminController* m_admin;
  AdminLink m_link;
  QColor m_accent;
  QList<ActionChip*> m_chips;  // in the order of cmd::FlyingTextOption
  QWidget* m_list = nullptr;
  QVBoxLayout* m_listLayout = nullptr;
  QList<QWidget*> m_rows;
  QList<QCheckBox*> m_boxes;
  QList<QLabel*> m_titles;
  QList<QLabel*> m_texts;
};

}  // namespace korvane
