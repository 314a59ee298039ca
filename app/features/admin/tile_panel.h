#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace korvane {

class GlassIconButton;
class GlassPanelHeader;
class PanelGrid;
class PanelTile;

// The frame the audio-output and Wi-Fi tabs share: a glass card with the header (its subtitle the status,
// one refresh button that turns into a spinner while busy, the home button) over a body that is a
// loading state, an empty state or a grid of tiles (at most 400 wide, 75 high).
class TilePanel final : public QWidget {
  Q_OBJECT
 public:
  struct Look {
    char16_t icon = 0;
    QColor iconColour;
    QColor badgeColour;
    QString title;
    QString refreshName;  // the refresh button's accessible name
    QColor accent;        // spinner, loading state and empty-state button
  };
  TilePanel(const Look& look, std::function<void()> onRefresh, QWidget* parent = nullptr);

  [[nodiscard]] GlassPanelHeader* header() const { return m_header; }
  [[nodiscard]] GlassIconButton* refreshButton() const { return m_refresh; }
  [[nodiscard]] QList<PanelTile*> tiles() const;
  // "loading", "tiles" or "empty".
  [[nodiscard]] QString bodyState() const { return m_bodyState; }

  void setSubtitle(const QString& text);
  // Busy: a spinner in place of the refresh icon, and the button disabled.
  void setBusy(bool busy);
  void showLoading(const QString& message);
  void showEmpty(char16_t icon, const QString& message, const QString& buttonLabel, char16_t buttonIcon);
  // The tiles replace the body (owned by the panel from now on).
  void showTiles(const QList<PanelTile*>& tiles);

  static constexpr int kTileWidth = 400;
  static constexpr int kTileHeight = 75;

 private:
  void replaceBody(QWidget* body, const QString& state);

  Look m_look;
  std::function<void()> m_onRefresh;
  GlassPanelHeader* m_header = nullptr;
  GlassIconButton* m_refresh = nullptr;
  QWidget* m_bodyHost = nullptr;
  QWidget* m_body = nullptr;
  PanelGrid* m_grid = nullptr;
  QString m_bodyState;
};

}  // namespace korvane
