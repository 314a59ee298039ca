#pragma once

#include "features/tvshow/channel_popup_menu.h"
#include "shared/widgets/pressable.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QGridLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace korvane {

class TevloraController;
class ToolIconButton;

// One favourite channel's square picture card: the logo covering it (the packaged TV picture while it
// loads or when the entry has no web logo, a faint TV icon when it fails), the name along the bottom, a
// red heart that removes it and the watched label. A press elsewhere asks for the channel's menu;
// Enter or Space asks for it at the card's centre.
class FavoriteChannelCard final : public Pressable {
  Q_OBJECT
 public:
  FavoriteChannelCard(const QStringList& row, const QColor& accent, QWidget* parent = nullptr);

  void setWatched(bool watched, const QString& label);
  [[nodiscard]] const QStringList& row() const { return m_row; }
  [[nodiscard]] ToolIconButton* heartButton() const { return m_heart; }
  [[nodiscard]] QLabel* watchedChip() const { return m_watched; }
  enum class Picture { Loading, Logo, Fallback, Failed };
  [[nodiscard]] Picture picture() const { return m_picture; }

 signals:
  void menuRequested(QPoint globalPosition);
  void removeRequested();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QStringList m_row;
  QColor m_accent;
  Picture m_picture = Picture::Loading;
  QImage m_logo;
  ToolIconButton* m_heart;
  QLabel* m_watched;
  QLabel* m_name;
};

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
