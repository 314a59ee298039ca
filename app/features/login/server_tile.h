#pragma once

#include "data/models/server_item.h"
#include "shared/widgets/pressable.h"

#include <QColor>

#include <functional>

namespace korvane {

class GlassIconButton;

// One saved player on the connection page: monitor icon, name, address and port, the network status, a
// version-warning button when the player is too old and a menu with "Edit Player" and "Delete Player".
// Only a player in the device's network can be tapped; others are dimmed.
class ServerTile final : public Pressable {
  Q_OBJECT
 public:
  struct Actions {
    std::function<void()> onTap;
    std::function<void()> onWarning;
    std::function<void()> onEdit;
    std::function<void()> onDelete;
  };

  ServerTile(ServerItemPtr record, Actions actions, QWidget* parent = nullptr);

  [[nodiscard]] const ServerItemPtr& record() const { return m_record; }
  // Re-reads the record and the page state it is drawn with.
  void refresh(bool isCurrent, const QColor& accent);

  [[nodiscard]] QString statusText() const;
  [[nodiscard]] GlassIconButton* warningButton() const { return m_warning; }
  [[nodiscard]] GlassIconButton* menuButton() const { return m_menu; }

  static constexpr int kMaxWidth = 250;
  static constexpr qreal kAspect = 0.85;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void openMenu();

  ServerItemPtr m_record;
  Actions m_actions;
  bool m_isCurrent = false;
  QColor m_accent;
  GlassIconButton* m_warning;
  GlassIconButton* m_menu;
};

}  // namespace korvane
