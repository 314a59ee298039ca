#include "core/helpers/icons.h"

#include "shared/theme/theme.h"

#include <engine/channels.h>

#include <QDir>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>

namespace korvane::icons {

void ensureFontLoaded() {
  static bool loaded = false;
  if (loaded) return;
  // Set before the attempt, so a failed load is not tried again.
  loaded = true;
  if (QFontDatabase::families().contains(QString::fromLatin1(theme::kIconFontFamily))) return;
  const QString shipped = QDir(engine::assetsPath()).filePath("fonts/MaterialIcons-Regular.ttf");
  const QString system = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
  // addApplicationFont() returns -1 on failure; only then is the system copy tried.
  if (QFontDatabase::addApplicationFont(shipped) < 0) QFontDatabase::addApplicationFont(system);
}

QFont font(int pixelSize) {
  ensureFontLoaded();
  QFont f(QString::fromLatin1(theme::kIconFontFamily));
  f.setPixelSize(pixelSize);
  // Without merging, Qt does not take a missing glyph from another font.
  f.setStyleStrategy(QFont::NoFontMerging);
  return f;
}

QString text(char16_t glyph) { return QString(QChar(glyph)); }

QIcon icon(char16_t glyph, const QColor& colour, int pixelSize) {
  // Size 24 gives a 48x48 pixmap with ratio 2, so drawing still uses 24 units but stays sharp on
  // dense screens.
  QPixmap pixmap(pixelSize * 2, pixelSize * 2);
  pixmap.setDevicePixelRatio(2.0);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font(pixelSize));
  painter.setPen(colour);
  painter.drawText(QRect(0, 0, pixelSize, pixelSize), Qt::AlignCenter, text(glyph));
  return QIcon(pixmap);
}

}  // namespace korvane::icons
