#pragma once

#include "data/models/equalizer_model.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QPropertyAnimation;

namespace korvane {

class BandList;
class ControlButton;
class EqualizerController;
class GlassCard;
class MyStorageController;
class StepControl;
class TabletMainController;
class WebsocketController;

// The equalizer page: the player's 18 bands as vertical sliders, the tempo and key steppers and the
// player's two presets. It keeps no state: the model and the panel flag live in EqualizerController.
// Below 500 logical pixels of window height the steppers sit in a sliding panel behind a floating
// button; from 500 on in a fixed strip under the bands.
class EqualizerScreen final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kCompactBelowHeight = 500;
  static constexpr int kPanelHeight = 120;

  EqualizerScreen(WebsocketController* link, EqualizerController* equalizer, MyStorageController* storage,
                  TabletMainController* tablet, QWidget* parent = nullptr);

  [[nodiscard]] bool isCompact() const { return m_compact; }
  [[nodiscard]] BandList* bandList() const { return m_bands; }
  [[nodiscard]] QWidget* fixedStrip() const { return m_strip; }
  [[nodiscard]] GlassCard* slidingPanel() const { return m_panel; }
  [[nodiscard]] ControlButton* panelButton() const { return m_panelButton; }
  // Where the sliding panel rests for the panel flag (page coordinates of its top-left corner).
  [[nodiscard]] QPoint panelRestingPlace(bool open) const;

  // Sends the whole model as "seteq".
  void sendEQvalue();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* _buildAppBar();
  ControlButton* _buildAppBarButton(char16_t glyph, const QString& text, const QColor& iconColour,
                                    std::function<void()> onPressed);
  QWidget* _buildBottomControlPanel(QWidget* parent);
  QWidget* _buildStepControls(QWidget* parent);
  StepControl* _buildStepControl(EqualizerLevel which, const QString& caption, const QColor& colour,
                                 QWidget* parent);
  void _buildExpandablePanel();
  void _handleBandCommitted(int index, int level);
  void _handlePreset(bool karaoke);
  void fitSteppers();
  void chooseLayout();
  void placeOverlay(bool animate);
  void placePanelButton();
  void showPanelButton(bool open);
  // Keeps the strip (or the open panel) above the shell's floating bar where the bar lies over the
  // page's bottom.
  void keepClearOfBottomBar();

  WebsocketController* m_link;
  EqualizerController* m_equalizer;
  TabletMainController* m_tablet;
  QColor m_accent;
  BandList* m_bands = nullptr;
  QWidget* m_strip = nullptr;
  GlassCard* m_panel = nullptr;
  ControlButton* m_panelButton = nullptr;
  QPropertyAnimation* m_slide = nullptr;
  bool m_compact = false;
  bool m_layoutChosen = false;
  QPointer<QWidget> m_bottomBar;
  int m_barClearance = 0;
};

}  // namespace korvane
