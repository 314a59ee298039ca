#include "features/playlist/page_tools.h"

#include "shared/widgets/fit_label.h"

#include "core/helpers/icons.h"
#include "core/routes/page_ids.h"
#include "features/remote/remote_control_dialog.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>

namespace korvane {

QWidget* homeToolButton(TabletMainController* tablet, const QColor& colour, QWidget* parent) {
  QPointer<TabletMainController> owner(tablet);
  auto* home = new ToolIconButton(
      icons::kHome, colour, QStringLiteral("Home"),
      [owner] {
        if (owner) owner->setSelectedMenuIndex(PageId::Home);
      },
      parent);
  home->setObjectName(QStringLiteral("homeButton"));
  return home;
}

void addRemoteAndQueueButtons(QBoxLayout* layout, TabletMainController* tablet, const QColor& accent,
                              QWidget* parent, const QString& suffix) {
  auto* remote = new ToolIconButton(
      media_glyphs::kSettingsRemote, accent, QStringLiteral("Remote control"),
      [] { RemoteControlDialog::showPanel(); }, parent);
  remote->setObjectName(QStringLiteral("remoteButton") + suffix);
  layout->addWidget(remote, 0, Qt::AlignCenter);
  QPointer<TabletMainController> owner(tablet);
  auto* queue = new ToolIconButton(
      media_glyphs::kQueueMusic, accent, QStringLiteral("Queue"),
      [owner] {
        if (owner) owner->isPlaylistOpen.set(!owner->isPlaylistOpen());
      },
      parent);
  queue->setObjectName(QStringLiteral("queueButton") + suffix);
  layout->addWidget(queue, 0, Qt::AlignCenter);
}

QWidget* pageTitleLabel(const QString& text, const QColor& colour, QWidget* parent) {
  // Scaled down, and past that elided, where the bar is narrow: never cut mid-letter.
  QLabel* label = new FitLabel(text, parent);
  label->setObjectName(QStringLiteral("pageTitle"));
  label->setAlignment(Qt::AlignCenter);
  QFont font = label->font();
  font.setPixelSize(20);
  font.setWeight(QFont::Black);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->setStyleSheet(
      QStringLiteral("background: transparent; color: %1;").arg(colour.name(QColor::HexArgb)));
  return label;
}

}  // namespace korvane
