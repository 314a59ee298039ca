#pragma once

#include <QList>
#include <QPointer>
#include <QScrollArea>

class QTimer;

namespace korvane {

class DownloadItemGlassCard;
class WebsocketController;
class YtController;

// One stage of the download queue ("pending", "downloading", "downloaded" or "failed"): its cards in a
// grid of 4, 2 or 1 columns by width, or "No items in <STAGE>". Cards follow every poll reply in place
// (the one with the focus keeps it). A drag scrolls the stage; a pending card held for a long press can be
// dragged, or moved with Ctrl and an arrow key, to another place: the page only asks the player, and the order shown stays the player's.
class DownloadListStage final : public QScrollArea {
  Q_OBJECT
 public:
  DownloadListStage(const QString& stage, YtController* yt, WebsocketController* link,
                    QWidget* parent = nullptr);
  // A pressed pending card was held long enough: the moves that follow carry it.
  [[nodiscard]] bool isCardHeld() const { return m_held; }

  [[nodiscard]] static int columnsFor(double width);
  [[nodiscard]] const QString& stage() const { return m_stage; }
  [[nodiscard]] QList<DownloadItemGlassCard*> cards() const { return m_cards; }
  [[nodiscard]] bool isEmptyShown() const;
  [[nodiscard]] int columns() const { return m_columns; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void sync();
  void place();
  [[nodiscard]] QRect cellRect(int index) const;
  [[nodiscard]] int cellAt(QPoint contentPoint) const;
  void requestMove(DownloadItemGlassCard* card, int to);

  QString m_stage;
  QPointer<YtController> m_yt;
  QPointer<WebsocketController> m_link;
  QWidget* m_content;
  QWidget* m_empty;
  QList<DownloadItemGlassCard*> m_cards;
  int m_columns = 1;
  // A pending card being dragged.
  QPointer<DownloadItemGlassCard> m_dragged;
  QPoint m_pressAt;
  QPoint m_grabOffset;
  bool m_dragging = false;
  bool m_held = false;        // the pressed card was held for a long press: moves carry it
  QTimer* m_hold = nullptr;
  bool m_syncWaiting = false;
};

}  // namespace korvane
