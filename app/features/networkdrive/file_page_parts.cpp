#include "features/networkdrive/file_page_parts.h"

#include "core/helpers/icons.h"
#include "core/routes/page_ids.h"
#include "features/remote/remote_control_dialog.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

namespace korvane::file_page {

QWidget* appBar(const QString& title, const QColor& accent, TabletMainController* tablet,
                QHBoxLayout** actions, QWidget* parent) {
  auto* bar = new QWidget(parent);
  bar->setObjectName(QStringLiteral("filePageAppBar"));
  bar->setFixedHeight(64);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(10, 8, 14, 8);
  row->setSpacing(10);
  QPointer<TabletMainController> guard(tablet);
  auto* home = new ToolIconButton(
      icons::kHome, accent, QStringLiteral("Home"),
      [guard] {
        if (guard) guard->setSelectedMenuIndex(PageId::Home);
      },
      bar);
  home->setObjectName(QStringLiteral("homeButton"));
  row->addWidget(home);
  auto* heading = new QLabel(title, bar);
  heading->setObjectName(QStringLiteral("pageTitle"));
  heading->setStyleSheet(
      QStringLiteral("color: %1; font-size: 19px; font-weight: 700; background: transparent;")
          .arg(accent.name()));
  row->addWidget(heading, 1);
  *actions = row;
  return bar;
}

ToolIconButton* remoteButton(const QColor& accent, QWidget* parent) {
  auto* b = new ToolIconButton(
      media_glyphs::kSettingsRemote, accent, QStringLiteral("Remote control"),
      [] { RemoteControlDialog::showPanel(); }, parent);
  b->setObjectName(QStringLiteral("remoteButton"));
  return b;
}

ToolIconButton* playlistButton(const QColor& accent, TabletMainController* tablet, QWidget* parent) {
  QPointer<TabletMainController> guard(tablet);
  auto* b = new ToolIconButton(
      media_glyphs::kQueueMusic, accent, QStringLiteral("Playlist"),
      [guard] {
        if (guard) guard->isPlaylistOpen.set(!guard->isPlaylistOpen());
      },
      parent);
  b->setObjectName(QStringLiteral("playlistButton"));
  return b;
}

void placeFloatingBar(QWidget* bar, const QWidget* page, int bottom) {
  bar->adjustSize();
  bar->move(page->width() - bar->width() - 20, page->height() - bar->height() - bottom);
  bar->raise();
}

void showViewOptions(ToolIconButton* listOption, ToolIconButton* gridOption, bool grid,
                     const QColor& accent) {
  const QColor dim(255, 255, 255, 150);
  listOption->setFilled(!grid);
  gridOption->setFilled(grid);
  listOption->setColour(grid ? dim : accent);
  gridOption->setColour(grid ? accent : dim);
}

void showActive(ToolIconButton* button, bool active, const QColor& accent) {
  button->setCircular(true);
  button->setEnabled(active);
  button->setColour(active ? accent : QColor(255, 255, 255, 70));
}

}  // namespace korvane::file_page
