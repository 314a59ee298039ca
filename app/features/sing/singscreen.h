#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QLabel;
class QVariantAnimation;

class QBoxLayout;
class QHBoxLayout;
class QLabel;

namespace korvane {

class ControlButton;
class GainMeter;
class MicButton;
class MicVisualizer;
class MyStorageController;
class PulseIcon;
class TabletMainController;
class WebsocketController;

// The voice-on-air page: switches the link's microphone stream on and off, steps its gain in tenths
// and shows the state, the gain meter and a visualiser of the microphone level. It keeps no state of its
// own beyond what a start or stop under way needs: the flag, the gain and the level live in the link.
// When the page goes while the microphone is on air or a start is under way, it stops the stream.
class SingScreen final : public QWidget {
  Q_OBJECT
 public:
  SingScreen(WebsocketController* link, MyStorageController* storage, TabletMainController* tablet,
             QWidget* parent = nullptr);
  ~SingScreen() override;

  [[nodiscard]] MicButton* micButton() const { return m_micButton; }
  [[nodiscard]] ControlButton* gainDownButton() const { return m_gainDown; }
  [[nodiscard]] ControlButton* gainUpButton() const { return m_gainUp; }
  [[nodiscard]] QString gainText() const;
  [[nodiscard]] GainMeter* meter() const { return m_meter; }
  [[nodiscard]] MicVisualizer* visualizer() const { return m_visualizer; }
  [[nodiscard]] QString statusText() const;       // the chip: "LIVE ON AIR" or "READY TO STREAM"
  [[nodiscard]] QString titleStatusText() const;  // under the title
  [[nodiscard]] bool isNoticeShown() const;
  [[nodiscard]] bool areBarActionsShown() const;
  // True while a start or a stop of the microphone is under way (the button waits for it).
  [[nodiscard]] bool isBusy() const { return m_busy; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // From this page width on, the microphone button stands in a column beside the rest.
  static constexpr int kTwoColumnWidth = 760;
  static constexpr int kRoomUnderBar = 110;
  // Gives the notice's text a width and the height its wrapped lines need at it.
  void fitNotice(int width);

 private:
  QWidget* _buildAppBar();
  QWidget* _buildActionIcon(char16_t glyph, const QString& name, std::function<void()> onPressed);
  QWidget* _buildGlassWidget(QWidget* child);
  QWidget* _buildGainController();
  ControlButton* _buildAdjustButton(char16_t glyph, const QString& name, int direction);
  QWidget* _buildStatusIndicator();
  QWidget* _buildMicUsageNotice();
  QWidget* _buildConnectionStatus();
  void _handleGainStep(int direction);
  void _handleMicTap();
  void showState();
  void showGain();
  void showPulse(qreal t);

  QPointer<WebsocketController> m_link;
  TabletMainController* m_tablet;
  QColor m_accent;
  bool m_busy = false;
  bool m_startPending = false;

  QVariantAnimation* m_pulseController = nullptr;
  QElapsedTimer m_pulseFrame;
  QLabel* m_titleStatus = nullptr;
  PulseIcon* m_waveLeft = nullptr;
  PulseIcon* m_waveRight = nullptr;
  QWidget* m_barActions = nullptr;
  QWidget* m_barLeading = nullptr;
  QBoxLayout* m_columns = nullptr;
  QHBoxLayout* m_gainRow = nullptr;
  QLabel* m_noticeText = nullptr;
  QLabel* m_gainText = nullptr;
  GainMeter* m_meter = nullptr;
  ControlButton* m_gainDown = nullptr;
  ControlButton* m_gainUp = nullptr;
  MicVisualizer* m_visualizer = nullptr;
  QWidget* m_chip = nullptr;
  QLabel* m_chipDot = nullptr;
  QLabel* m_chipText = nullptr;
  QWidget* m_notice = nullptr;
  MicButton* m_micButton = nullptr;
};

}  // namespace korvane
