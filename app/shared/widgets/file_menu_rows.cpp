#include "shared/widgets/file_menu_rows.h"

#include "core/helpers/icons.h"
#include "shared/theme/theme.h"
#include "shared/widgets/app_menu.h"
#include "shared/widgets/item_menu.h"
#include "shared/widgets/media_glyphs.h"

#include <QAction>

namespace korvane::file_menu {

namespace {

const QColor kDim(255, 255, 255, 178);  // white at 70%

QColor markColour(bool watched) { return watched ? theme::colour(theme::kGreen) : kDim; }
char16_t markGlyph(bool watched) {
  return watched ? media_glyphs::kCheckCircle : media_glyphs::kRadioUnchecked;
}

}  // namespace

void addQueueRows(AppMenu* menu, const QColor& accent) {
  ItemMenu::_menuRow(menu, QStringLiteral("play_now"), media_glyphs::kPlayCircleFilled,
                     QStringLiteral("Play Now"), accent);
  ItemMenu::_menuRow(menu, QStringLiteral("addtonext"), media_glyphs::kQueuePlayNext,
                     QStringLiteral("Add to Next"), kDim);
  ItemMenu::_menuRow(menu, QStringLiteral("playlist"), media_glyphs::kPlaylistAdd,
                     QStringLiteral("Add to Playlist"), kDim);
  menu->addSeparator();
}

QAction* addMarkAsRow(AppMenu* menu, const QString& watchedLabel, bool watched) {
  QAction* row =
      ItemMenu::_menuRow(menu, QStringLiteral("mark_as"), markGlyph(watched), QString(), markColour(watched));
  showMarkAs(row, watchedLabel, watched);
  return row;
}

void showMarkAs(QAction* row, const QString& watchedLabel, bool watched) {
  row->setText(QStringLiteral("Mark as ") + watchedLabel);
  row->setIcon(icons::icon(markGlyph(watched), markColour(watched), 20));
}

}  // namespace korvane::file_menu
