#pragma once

#include "features/tvshow/channel_popup_menu.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QGridLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace korvane {

class FavoriteChannelCard;
class TevloraController;

// The favourite channels page (page 71): the stored favourites as picture cards, each with the channel
// menu and a heart that removes it, and "Clear All" behind a confirmation. Back leads to page 7.
class TevloraFavoriteScreen final : public QWidget {
  Q_OBJECT
 public:
  TevloraFavoriteScreen(TevloraController* tevlora, const ChannelMenuControllers& controllers,
                        QWidget* parent = nullptr);

  // Columns of cells at most 200 wide, 12 apart, in a width.
  [[nodiscard]] static int columnCountFor(int width);
  [[nodiscard]] QList<FavoriteChannelCard*> cards() const { return m_cards; }
  [[nodiscard]] QAbstractButton* clearAllButton() const { return m_clearAll; }
  [[nodiscard]] QAbstractButton* backButton() const { return m_back; }

  void _syncFavoriteData();
  void _showClearConfirmation();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* _buildModernAppBar();
  void _buildFavoriteGrid();
  FavoriteChannelCard* _buildFavoriteCard(const QStringList& row, QWidget* parent);
  void _layoutGrid();
  void _updateWatched();
  void _remove(const QStringList& row);

  QPointer<TevloraController> m_tevlora;
  ChannelMenuControllers m_c;
  QColor m_accent;
  QAbstractButton* m_back = nullptr;
  QAbstractButton* m_clearAll = nullptr;
  QVBoxLayout* m_bodyLayout = nullptr;
  QWidget* m_body = nullptr;
  QScrollArea* m_scroll = nullptr;
  QGridLayout* m_grid = nullptr;
  QList<FavoriteChannelCard*> m_cards;
  int m_columns = 0;
};

}  // namespace korvane
