#pragma once

#include <QWidget>

namespace korvane {

class MyStorageController;
class PlayerEditorPage;
class TabletMainController;

// The page to edit a known player.
class EditServerScreen final : public QWidget {
  Q_OBJECT
 public:
  EditServerScreen(MyStorageController* storage, TabletMainController* tablet, QWidget* parent = nullptr);

  // "Update Player": the saved player with the edited identity takes the typed name, address and port.
  void handleUpdate();
  [[nodiscard]] PlayerEditorPage* page() const { return m_page; }

 private:
  MyStorageController* m_storage;
  TabletMainController* m_tablet;
  PlayerEditorPage* m_page = nullptr;
};

}  // namespace korvane
