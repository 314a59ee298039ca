#pragma once

#include "features/home/home_tile.h"
#include "shared/widgets/pressable.h"

#include <QPixmap>

namespace korvane {

// A home tile drawn as a button: a small card (icon over title) in the grids, or a large library card
// (icon in a tinted circle over the name, on a dark card rimmed in the tile colour). A press runs the
// tile's action; the title is its accessible name.
class HomeTileButton final : public Pressable {
  Q_OBJECT
 public:
  enum class Form { Cell, LargeCard };

  HomeTileButton(const HomeTile& tile, Form form, QWidget* parent = nullptr);

  // Takes another tile's looks and action (the button stays, with its focus).
  void setTile(const HomeTile& tile);
  [[nodiscard]] const HomeTile& tile() const { return m_tile; }
  [[nodiscard]] Form form() const { return m_form; }

  static constexpr int kCardWidth = 180;
  static constexpr int kCardHeight = 190;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void paintCell(QPainter& painter);
  void paintLargeCard(QPainter& painter);

  HomeTile m_tile;
  Form m_form;
  // The tile as last drawn: the backdrop repaints the page under it often, the tile itself rarely changes.
  struct DrawnState {
    QSize size;
    qreal ratio = 0;
    bool down = false;
    bool hovered = false;
    bool focused = false;
    bool operator==(const DrawnState&) const = default;
  };
  QPixmap m_drawn;  // null: draw again
  DrawnState m_drawnState;
};

}  // namespace korvane

namespace korvane {

// Brings a row of buttons to a new list of tiles in place: a button whose key (its title and how many
// tiles before it bear the same title) is still listed takes the new tile and keeps its focus; the others
// are deleted; missing ones are made as children of parent. Returns the buttons in tile order.
[[nodiscard]] QList<HomeTileButton*> reconcileTileButtons(const QList<HomeTileButton*>& buttons,
                                                          const HomeTiles& tiles, HomeTileButton::Form form,
                                                          QWidget* parent);

}  // namespace korvane
