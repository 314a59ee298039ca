/*
 * Builds the main screen and keeps it in step with the controllers: the page index picks the page,
 * while the settings, the colour set and the index together make up the backdrop. Both controller
 * pointers are fetched once in the constructor and may be null, so their uses are guarded.
 * Failures of the store and of the link arrive as signals and become snack bars or a dialog.
 */
#include "shell/main.h"

#include "core/helpers/overlay.h"
#include "core/helpers/registry.h"
#include "data/my_storage_controller.h"
#include "features/player/player_pages.h"
#include "features/remote/connection_failed_dialog.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/ai_hud_frame.h"
#include "shared/widgets/drawer.h"
#include "shell/page_table.h"
#include "shell/shell_layout.h"
#include "shell/tabletmain_controller.h"

#include <QKeyEvent>
#include <QLoggingCategory>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcShell, "korvane.shell")

namespace korvane {

TabletMainScreen::TabletMainScreen(QWidget* parent) : QWidget(parent) {
  setObjectName("tabletMainScreen");
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(theme::css::background(QStringLiteral("#tabletMainScreen"), theme::colour(theme::kBlack)));
  m_storage = storagecontroller();
  m_tablet = tabletcontroller();
  registerVideoController();  // the device players' shared state, kept if one is registered already

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  m_shell = new ShellLayout;
  m_frame = new AiHudFrame(m_shell, this);
  layout->addWidget(m_frame);

  // The subscriptions come after the shell and the frame are built, because showIndex and
  // applyBackdrop use both without a check.
  if (m_tablet) {
    m_tablet->selectedMenuIndex.observe(this, [this](int index) {
      showIndex(index);
      // The index matters to the backdrop too, since the page's flags decide whether the
      // decoration is hidden.
      applyBackdrop();
    });
    m_tablet->currentColorSet.onChange(this, [this](const QList<QColor>&) { applyBackdrop(); });
  } else {
    // Without the controller no index will ever be reported, so the connection page is shown
    // directly.
    showIndex(toIndex(PageId::Connection));
  }
  if (m_storage) {
    m_storage->settings.observe(this, [this](const Settings&) { applyBackdrop(); });
    // The store tells a failing save once, and again only after a save has worked in between.
    connect(m_storage, &MyStorageController::saveFailed, this, [](const QString& reason) {
      Overlay::instance().showSnackBar(QStringLiteral("settings could not be saved"), reason,
                                       NoticeStyle::Error, 6000);
    });
    // Connecting waits for the stored keys; say why nothing happens yet.
    connect(m_storage, &MyStorageController::secretsDelayed, this, [](const QString& reason) {
      Overlay::instance().showSnackBar(
          QStringLiteral("Keys not loaded yet"),
          QStringLiteral("The credential store did not answer (%1). Unlock it: the app keeps asking and "
                         "connects once it answers.")
              .arg(reason),
          NoticeStyle::Warning, 6000);
    });
    // A delay signalled before the connection above was made would be missed, so the present state
    // is asked once as well.
    if (!m_storage->secretsLoaded() && m_storage->secretStore().isRetrying()) {
      Overlay::instance().showSnackBar(QStringLiteral("Keys not loaded yet"),
                                       QStringLiteral("The credential store has not answered yet. Unlock it: "
                                                      "the app keeps asking and connects once it answers."),
                                       NoticeStyle::Warning, 6000);
    }
  }
  if (WebsocketController* link = websocketcontroller()) {
    connect(link, &WebsocketController::connectionFailed, this,
            &TabletMainScreen::_showConnectionFailedDialog);
  }
}

void TabletMainScreen::_showConnectionFailedDialog(const QString& title, const QString& message) {
  Overlay& overlay = Overlay::instance();
  // The report is then dropped whole: the switch to the connection page below is skipped too.
  if (overlay.isDialogOpen()) return;  // never on top of another dialog
  overlay.openDialog(new ConnectionFailedDialog(title, message, theme::accentColour()));
  if (m_tablet) m_tablet->setSelectedMenuIndex(PageId::Connection);
}

QWidget* TabletMainScreen::tabletGetScreen(int index, QWidget* parent) {
  const PageEntry entry = pageEntryFor(index);
  // An entry without a title leaves the one on display. The title is set before the page is built,
  // so a title set by the page's own constructor would win.
  if (entry.title && m_tablet) m_tablet->pageTitle.set(*entry.title);
  // Needs no check, as pageEntryFor falls back to the connection page when a row has no builder.
  return entry.build(parent);
}

QWidget* TabletMainScreen::page() const { return m_shell->page(); }

void TabletMainScreen::showIndex(int index) {
  // The same index builds nothing while a page exists, which keeps what the user has entered on
  // it; if there is no page, it is built even for an unchanged index.
  if (index == m_shownIndex && page()) return;
  m_shownIndex = index;
  qCDebug(lcShell) << "page" << index;
  m_shell->setPage(tabletGetScreen(index, m_shell->pageHost()));
}

void TabletMainScreen::_closeSidebars() { ShellLayout::closeSidebars(); }

void TabletMainScreen::applyBackdrop() {
  // Without the store no configuration is sent, and the frame keeps the one it has.
  if (!m_storage) return;
  const Settings& s = m_storage->settings();
  HudBackdropConfig config;
  config.backgroundImageData = s.backgroundimagedata.value_or(QString());
  config.aniType = s.aniType;
  config.animSpeed = s.animSpeed;
  config.isMultiColor = s.isMultiColor;
  config.isBorderFrame = s.isBorderFrame;
  config.primaryThemeColor = theme::accentColour();
  if (m_tablet) {
    config.currentColorSet = m_tablet->currentColorSet();
    config.selectedMenuIndex = m_tablet->selectedMenuIndex();
    // VidlanePlayer is the page whose row names HideBackdrop, so the decoration goes away there
    // and returns with the next index.
    config.decorationHidden = shellFlagsOf(config.selectedMenuIndex).testFlag(ShellFlag::HideBackdrop);
  }
  m_frame->setConfig(config);
}

void TabletMainScreen::keyPressEvent(QKeyEvent* event) {
  // Escape is consumed only when there is a sidebar to close; otherwise it goes to the base class,
  // which lets a parent widget have it.
  if (event->key() == Qt::Key_Escape && m_tablet &&
      (!m_tablet->isDrawerCollapsed() || m_tablet->isPlaylistOpen())) {
    _closeSidebars();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace korvane
