#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

class QVBoxLayout;
class QLabel;
class QToolButton;

namespace korvane {

class TevloraController;
class VideoController;

// The stream page's sliding panel of TV groups and their channels, from the channel answer the TV browser
// got last. Choosing a group also chooses it in the TV browser; choosing a channel asks the page to play it.
class TvGroupsPanel final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 280;

  TvGroupsPanel(TevloraController* tevlora, VideoController* video, QColor accent, QWidget* parent = nullptr);

  [[nodiscard]] std::optional<int> selectedGroup() const { return m_selected; }
  void clearSelectedGroup();

 signals:
  // The close button was pressed.
  void closeRequested();
  // A channel row with a stream address was chosen.
  void channelChosen(const QString& url, const QString& name);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void rebuild();
  void buildGroupList();
  void buildChannelList();
  QWidget* row(char16_t glyph, const QColor& glyphColour, const QString& text, bool marked,
               QWidget* trailing);

  TevloraController* m_tevlora = nullptr;
  VideoController* m_video = nullptr;
  QColor m_accent;
  std::optional<int> m_selected;
  QToolButton* m_back = nullptr;
  QLabel* m_title = nullptr;
  QVBoxLayout* m_rows = nullptr;
  QWidget* m_body = nullptr;
  bool m_rebuildQueued = false;
};

}  // namespace korvane
