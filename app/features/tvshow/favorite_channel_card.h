#pragma once

#include "shared/widgets/pressable.h"

#include <QColor>
#include <QImage>
#include <QStringList>

class QLabel;

namespace korvane {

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

}  // namespace korvane
