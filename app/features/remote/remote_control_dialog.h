#pragma once

#include "data/models/equalizer_model.h"

#include <QColor>
#include <QDialog>

class QLabel;
class QHBoxLayout;
class QVBoxLayout;

namespace korvane {

class ControlButton;
class EqualizerController;
class MyStorageController;
class ProgressRing;
class ServerDataController;
class StepControl;
class TabletMainController;
class WebsocketController;

// The remote-control panel, opened as a modal dialog by the home menu and the remote buttons of the pages.
// It keeps no state: every part shows the shared controllers' values live and every control sends a
// command or changes a shared value.
class RemoteControlDialog final : public QDialog {
  Q_OBJECT
 public:
  explicit RemoteControlDialog(QWidget* parent = nullptr);
  // Opens a new panel through the overlay service.
  static void showPanel();

  // Whole seconds (the fraction dropped) as mm:ss below one hour, hh:mm:ss from one hour on.
  [[nodiscard]] static QString printDuration(double seconds);
  // Sends the equalizer command of the model as it stands.
  void sendEQvalue();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void build();
  QWidget* _buildHeader();
  QWidget* _buildTopNavSection();
  QWidget* _buildHardwareSmallBtn(char16_t glyph, const QString& label, const QColor& colour,
                                  std::function<void()> onPressed);
  QWidget* _buildMainPlaybackCircle();
  QWidget* _buildPlayPauseCenter(int diameter);
  QWidget* _buildLCDInfoDisplay();
  QWidget* _buildLCDLabel(const QString& title, QLabel* value);
  QWidget* _buildVolumeSection();
  QWidget* _buildPlaybackControlRow();
  ControlButton* _buildRoundBtn(char16_t glyph, const QString& name, const QString& command);
  ControlButton* _buildStopBtn();
  QWidget* _buildFunctionGrid();
  ControlButton* _buildGlassTile(char16_t glyph, const QString& label, const QString& command);
  ControlButton* _buildChannelBtn(char16_t glyph, const QString& label, const QString& lit,
                                  const QString& command);
  QWidget* _buildAudioTrackSection();
  void _buildTrackChips(int count);
  QWidget* _buildBottomControlPanel();
  StepControl* _buildStepControl(EqualizerLevel which, const QString& caption, const QColor& colour,
                                 int width, QWidget* parent);
  QLabel* lcdValue(const QString& objectName);
  void send(const QString& command);
  void refreshFeatureMap();

  ServerDataController* m_data = nullptr;
  MyStorageController* m_storage = nullptr;
  TabletMainController* m_tablet = nullptr;
  WebsocketController* m_link = nullptr;
  EqualizerController* m_equalizer = nullptr;

  QColor m_accent;
  int m_referenceWidth = 450;
  // Side margin of the body and the width left inside it for the rows.
  int m_bodyMargin = 16;
  int m_innerWidth = 450 - 2 * 16;
  QWidget* m_randomLine = nullptr;
  QWidget* m_singBox = nullptr;
  QWidget* m_trackChips = nullptr;
  QVBoxLayout* m_trackRows = nullptr;
  QList<ControlButton*> m_chips;
  StepControl* m_tempoStepper = nullptr;
  bool m_shownRandomMode = false;
};

}  // namespace korvane
