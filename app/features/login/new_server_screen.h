#pragma once

#include <QWidget>

namespace korvane {

class MyStorageController;
class PlayerEditorPage;
class TabletMainController;
class WebsocketController;

// The page to type in a new player by hand.
class NewServerScreen final : public QWidget {
  Q_OBJECT
 public:
  NewServerScreen(WebsocketController* link, MyStorageController* storage, TabletMainController* tablet,
                  QWidget* parent = nullptr);

  // "Connect Player": stores the player (or reuses the saved one with the same address and port), makes it
  // the link's current player and connects.
  void handleSave();
  [[nodiscard]] PlayerEditorPage* page() const { return m_page; }

 private:
  WebsocketController* m_link;
  MyStorageController* m_storage;
  TabletMainController* m_tablet;
  PlayerEditorPage* m_page = nullptr;
};

}  // namespace korvane
