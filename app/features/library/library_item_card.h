#pragma once

#include "data/models/library_row.h"
#include "shared/widgets/pressable.h"

#include <QColor>

namespace korvane {

// One library of the library list: a round accent badge with the list's icon, the library's name, the
// list's kinds of media, and a forward arrow. Icon and second line follow the list the card is in.
class LibraryItemCard final : public Pressable {
  Q_OBJECT
 public:
  LibraryItemCard(const LibraryRow& row, bool videoList, const QColor& accent, QWidget* parent = nullptr);

  [[nodiscard]] const LibraryRow& row() const { return m_row; }
  [[nodiscard]] QString subtitle() const;
  [[nodiscard]] QSize sizeHint() const override { return {400, 76}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  LibraryRow m_row;
  bool m_video;
  QColor m_accent;
};

}  // namespace korvane
