#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace korvane {

class CollectionCard;
class PlaylisCollectionDetailController;
class ServerDataController;
class TabletMainController;

// The player's saved collections, one card each; a tap opens the collection's items (page 11).
class PlaylistCollectionScreen final : public QWidget {
  Q_OBJECT
 public:
  PlaylistCollectionScreen(ServerDataController* data, PlaylisCollectionDetailController* detail,
                           TabletMainController* tablet, QWidget* parent = nullptr);

  [[nodiscard]] QList<CollectionCard*> cards() const;
  [[nodiscard]] bool isShowingEmptyState() const;

 private:
  QWidget* _buildTitleBar();
  void _buildCards();
  void _openCollection(const QString& name);

  QPointer<ServerDataController> m_data;
  QPointer<PlaylisCollectionDetailController> m_detail;
  QPointer<TabletMainController> m_tablet;
  QColor m_accent;
  QWidget* m_empty = nullptr;
  QScrollArea* m_scroll = nullptr;
  QVBoxLayout* m_list = nullptr;
};

// The scrolled column of cards of the collection pages, named; list is set to the column's layout.
[[nodiscard]] QScrollArea* collectionScrollList(const QString& name, QWidget* parent, QVBoxLayout** list);

// Takes every card and the closing stretch out of the column, for the cards to be built anew.
void clearCollectionList(QVBoxLayout* list);

// A dim icon above a message: the collection pages' empty state.
[[nodiscard]] QWidget* collectionEmptyState(char16_t glyph, const QString& message, const QString& name,
                                            QWidget* parent);

}  // namespace korvane
