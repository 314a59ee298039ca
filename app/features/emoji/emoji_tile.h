#pragma once

#include "shared/widgets/pressable.h"
#include "shared/widgets/thumb_image_cache.h"

namespace korvane {

// One of the player's emoji images on the emoji page: the picture scaled to fit its square glass tile,
// decoded once through the shared picture cache when first drawn; a plain placeholder when the player's
// text is no readable picture.
class EmojiTile final : public Pressable {
  Q_OBJECT
 public:
  EmojiTile(const QString& id, ThumbImagePtr picture, QWidget* parent = nullptr);

  [[nodiscard]] const QString& id() const { return m_id; }
  // The picture as drawn (decoding it now if it was not yet); null when there is none.
  [[nodiscard]] const QImage& picture() const;
  [[nodiscard]] bool showsPlaceholder() const { return picture().isNull(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_id;
  ThumbImagePtr m_picture;
};

}  // namespace korvane
