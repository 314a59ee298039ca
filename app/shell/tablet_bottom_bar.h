#pragma once

#include "data/models/bottom_bar_button.h"
#include "data/models/equalizer_model.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QHBoxLayout;
class QScrollArea;

namespace korvane {

class BackdropBlur;
class ControlButton;
class EqualizerController;
class MyStorageController;
class ServerDataController;
class TabletMainController;
class WebsocketController;

// The floating bottom control bar of the main screen: the user's choice of playback buttons, in the order
// of the settings, in one centred row that scrolls sideways when it is too wide. The main screen places,
// slides and drags it; while it is slid away it takes no input.
class TabletBottomBar final : public QWidget {
  Q_OBJECT
 public:
  explicit TabletBottomBar(QWidget* parent = nullptr);

  static constexpr int kHeight = 80;

  // Sends the equalizer command of the model as it stands.
  void sendEQvalue();

  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void build();
  void addButton(const QString& id);
  ControlButton* plainButton(char16_t glyph, const QString& label, std::function<void()> onPressed,
                             bool accent = false);
  QWidget* playPauseButton();
  QWidget* stepControl(EqualizerLevel which);
  QWidget* audioTrackGroup();
  void addDivider(QHBoxLayout* row);
  void send(const QString& command);
  [[nodiscard]] bool featureMapHasSing() const;

  WebsocketController* m_link = nullptr;
  ServerDataController* m_data = nullptr;
  MyStorageController* m_storage = nullptr;
  TabletMainController* m_tablet = nullptr;
  EqualizerController* m_equalizer = nullptr;

  BackdropBlur* m_backdrop = nullptr;
  QScrollArea* m_scroll = nullptr;
  QWidget* m_row = nullptr;
  QHBoxLayout* m_rowLayout = nullptr;
  QColor m_accent;
  // What the row was built from, so that a settings refresh that changes neither rebuilds nothing.
  QList<BottomBarButton> m_builtButtons;
  QColor m_builtAccent;
  bool m_builtWithSing = false;
  bool m_built = false;
};

}  // namespace korvane
