#pragma once

#include "data/models/artist_record.h"
#include "shared/widgets/list_end.h"

#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <QListView>

#include <functional>

class QVariantAnimation;

namespace korvane {

// The artist records of the artists page as an item model; the chosen mark is asked of the page.
class ArtistsModel final : public QAbstractListModel {
  Q_OBJECT
 public:
  using IsChosen = std::function<bool(const ArtistRecord& artist)>;
  explicit ArtistsModel(IsChosen isChosen, QObject* parent = nullptr);

  // New records: appended ones are announced as an insertion, anything else as a reset.
  void setArtists(const QList<ArtistPtr>& artists);
  [[nodiscard]] ArtistPtr artistAt(int row) const { return m_artists.value(row); }
  [[nodiscard]] bool isChosen(int row) const;
  // The chosen marks changed: every card draws again.
  void refreshMarks();

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

 private:
  IsChosen m_isChosen;
  QList<ArtistPtr> m_artists;
};

// The grid of artist cards, virtualised: the photo at the left, the name at the right, the chosen ones
// in the accent. Columns follow the window's width (4 above 1200, 3 above 900, 2 above 600, else 1).
// A tap, Enter or Space on a card reports it; so does a scroll that reaches the end.
class ArtistCardsView final : public QListView {
  Q_OBJECT
 public:
  ArtistCardsView(ArtistsModel* model, const QColor& accent, QWidget* parent = nullptr);

  [[nodiscard]] static int _getCrossAxisCount(int screenWidth);
  [[nodiscard]] int columnCount() const { return m_columns; }
  [[nodiscard]] QRect cardRect(int row) const;
  [[nodiscard]] QColor accent() const { return m_accent; }
  [[nodiscard]] ArtistsModel* artists() const { return m_model; }
  [[nodiscard]] QSize cardGap() const { return {10, 10}; }
  // How far the card of row is in its chosen look: 0 plain, 1 chosen, in between while it changes.
  [[nodiscard]] qreal chosenLevel(int row) const;
  [[nodiscard]] bool isChangingLook() const;

  static constexpr int kNearEndPx = ListEnd::kNearEndPx;
  static constexpr int kLookChangeMs = 300;

 signals:
  void tapped(int row);
  void nearEnd();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void updateGeometries() override;
  bool viewportEvent(QEvent* event) override;

 private:
  void relayout();
  [[nodiscard]] bool isAtEnd() const;
  // Notes the chosen marks; with animate, the cards whose mark changed move to their new look.
  void takeMarks(bool animate);

  struct LookChange {
    qreal from = 0;
    qreal to = 0;
  };

  ArtistsModel* m_model;
  QHash<const ArtistRecord*, bool> m_marks;  // the chosen mark each card was last drawn for
  QHash<const ArtistRecord*, LookChange> m_changes;
  QVariantAnimation* m_lookChange;
  QColor m_accent;
  int m_columns = 1;
  QPersistentModelIndex m_pressed;
  ListEnd* m_end = nullptr;
};

}  // namespace korvane
