#include "shared/widgets/file_menu_rows.h"

#include "core/helpers/icons.h"
#include "shared/theme/theme.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/popup_menu_icon_item.h"

#include <QAction>
#include <QMenu>

namespace korvane::file_menu {

namespace {

const QColor kDim(255, 255, 255, 178);  // white at 70%

QColor markColour(bool watched) { return watched ? theme::colour(theme::kGreen) : kDim; }
char16_t markGlyph(bool watched) {
  return watched ? media_glyphs::kCheckCircle : media_glyphs::kRadioUnchecked;
}

}  // namespace

QAction* menuRow(QMenu* menu, char16_t glyph, const QString& label, const QColor& colour,
                 const QString& value) {
  PopupMenuIconItemOptions options;
  options.iconColor = colour;
  options.value = value;
  return buildPopupMenuIconItem(menu, glyph, label, options);
}

void addQueueRows(QMenu* menu, const QColor& accent) {
  menuRow(menu, media_glyphs::kPlayCircleFilled, QStringLiteral("Play Now"), accent,
          QStringLiteral("play_now"));
  menuRow(menu, media_glyphs::kQueuePlayNext, QStringLiteral("Add to Next"), kDim,
          QStringLiteral("addtonext"));
  menuRow(menu, media_glyphs::kPlaylistAdd, QStringLiteral("Add to Playlist"), kDim,
          QStringLiteral("playlist"));
  menu->addSeparator();
}

QAction* addMarkAsRow(QMenu* menu, const QString& watchedLabel, bool watched) {
  QAction* row = menuRow(menu, markGlyph(watched), QString(), markColour(watched), QStringLiteral("mark_as"));
  showMarkAs(row, watchedLabel, watched);
  return row;
}

void showMarkAs(QAction* row, const QString& watchedLabel, bool watched) {
  row->setText(QStringLiteral("Mark as ") + watchedLabel);
  row->setIcon(icons::icon(markGlyph(watched), markColour(watched), 20));
}

}  // namespace korvane::file_menu
