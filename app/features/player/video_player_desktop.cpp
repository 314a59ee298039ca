/*
 * Plays a file from the player computer under a top bar, in a body that shows a spinner, an error
 * or the video. Loading has two steps: VideoPlayerService answers with a playable address, then
 * the shared playback controller opens it. Loading never touches the body directly; rebuildBody
 * derives it from the controller's error, isBuffering and isInitialized values whenever they
 * change. m_loadGeneration ties each callback to its attempt, so an answer to an earlier attempt
 * is ignored. The queue menu does not affect local playback: its entries become text commands sent
 * over the websocket link.
 */
#include "features/player/video_player_desktop.h"

#include "core/commands/player_commands.h"
#include "core/helpers/icons.h"
#include "core/helpers/overlay.h"
#include "core/routes/page_ids.h"
#include "features/library/library_detail_controller.h"
#include "features/player/desktop_playback_controller.h"
#include "features/player/player_glyphs.h"
#include "features/player/video_player_service.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/app_menu.h"
#include "shared/widgets/desktop_video_view.h"
#include "shared/widgets/item_menu.h"
#include "shared/widgets/loading_indicator/centered_loading_indicator.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/popup_menu_icon_item.h"
#include "shell/tabletmain_controller.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr double kSeekStepS = 10;

// The button shows only an icon, so the name is given as its tool tip and as its accessible name.
// Keyboard focus gets the same highlight as hovering.
QToolButton* barButton(char16_t glyph, const QString& name, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setIcon(icons::icon(glyph, Qt::white, 24));
  b->setIconSize(QSize(24, 24));
  b->setAutoRaise(true);
  b->setAccessibleName(name);
  b->setToolTip(name);
  b->setFocusPolicy(Qt::StrongFocus);
  b->setCursor(Qt::PointingHandCursor);
  b->setStyleSheet(
      QStringLiteral("QToolButton { border: none; padding: 6px; border-radius: 18px; }"
                     "QToolButton:focus, QToolButton:hover { background: rgba(255,255,255,0.15); }"));
  return b;
}

QPushButton* textButton(const QString& label, QWidget* parent) {
  auto* b = new QPushButton(label, parent);
  b->setFocusPolicy(Qt::StrongFocus);
  b->setCursor(Qt::PointingHandCursor);
  b->setStyleSheet(
      QStringLiteral("QPushButton { color: white; background: rgba(255,255,255,0.12); border: none;"
                     " border-radius: 8px; padding: 8px 18px; }"
                     "QPushButton:focus { border: 1px solid white; }"));
  return b;
}

}  // namespace

// Builds the bar and an empty body host, subscribes to the title and the playback state, and shows
// a first body. The controllers are used but not owned, and each may be null, so every use checks
// first.
VideoPlayerDesktop::VideoPlayerDesktop(PlayerFileRequest request, DesktopPlaybackController* playback,
                                       TabletMainController* tablet, WebsocketController* link,
                                       LibraryDetailController* library, QWidget* parent)
    : QWidget(parent),
      m_request(std::move(request)),
      m_playback(playback),
      m_tablet(tablet),
      m_link(link),
      m_library(library) {
  setObjectName(QStringLiteral("videoPlayerDesktop"));
  // A QWidget subclass paints a style sheet background only with this attribute. The rule is tied
  // to the object name so that it does not spread to child widgets.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("#videoPlayerDesktop { background: black; }"));
  setFocusPolicy(Qt::StrongFocus);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("playerFileBar"));
  bar->setAttribute(Qt::WA_StyledBackground);
  bar->setStyleSheet(QStringLiteral("#playerFileBar { background: black; }"));
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(8, 6, 8, 6);
  auto* back = barButton(player_glyphs::kArrowBack, QStringLiteral("Back"), bar);
  connect(back, &QToolButton::clicked, this, &VideoPlayerDesktop::_handleBack);
  m_title = plainTextLabel(QString(), bar);
  m_title->setStyleSheet(QStringLiteral("color: white; font-size: 16px; font-weight: 600;"));
  // Ignoring the label's width hint keeps a long title from forcing the page wider; the stretch
  // factor below gives it the room left between the two buttons.
  m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  m_menuButton = barButton(player_glyphs::kTv, QStringLiteral("Queue on the player"), bar);
  connect(m_menuButton, &QToolButton::clicked, this, &VideoPlayerDesktop::_showPopupMenu);
  row->addWidget(back);
  row->addWidget(m_title, 1);
  row->addWidget(m_menuButton);
  column->addWidget(bar);
  m_bodyHost = new QWidget(this);
  auto* hostLayout = new QVBoxLayout(m_bodyHost);
  hostLayout->setContentsMargins(0, 0, 0, 0);
  column->addWidget(m_bodyHost, 1);

  if (m_library) m_library->playTitle.observe(this, [this](const QString& t) { m_title->setText(t); });
  if (m_playback) {
    // Several changes in one turn of the event loop lead to a single rebuild: if error and
    // isBuffering change together, the second finds m_rebuildQueued set and returns.
    const auto queue = [this] {
      if (m_rebuildQueued) return;
      m_rebuildQueued = true;
      QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so a change raised during it can queue another.
        m_rebuildQueued = false;
        rebuildBody();
      });
    };
    m_playback->error.onChange(this, [queue](const QString&) { queue(); });
    m_playback->isBuffering.onChange(this, [queue](bool) { queue(); });
    m_playback->isInitialized.onChange(this, [queue](bool) { queue(); });
  }
  // The subscriptions above rebuild only on a change, so the first body is made directly.
  rebuildBody();
  QTimer::singleShot(0, this, &VideoPlayerDesktop::_loadAndPrepareVideo);  // after the first frame
}

VideoPlayerDesktop::~VideoPlayerDesktop() {
  // Raised before the reset, so a load callback that runs during resetPlayer finds its number
  // stale and shows no notice.
  ++m_loadGeneration;
  if (m_playback) m_playback->resetPlayer();  // the controller stays registered for the next file
}

// Runs once after construction and again for each Retry. If attempt 1 is still waiting when Retry
// starts attempt 2, the answer to 1 finds 1 != 2 and stops, without a notice and without opening
// its address.
void VideoPlayerDesktop::_loadAndPrepareVideo() {
  const int generation = ++m_loadGeneration;
  // Copied into both callbacks below, so a failure in either step is reported under the number of
  // the attempt it belongs to.
  const auto fail = [this, generation](const QString& text) {
    if (generation != m_loadGeneration) return;
    Overlay::instance().showSnackBar(QStringLiteral("Playback Error"), text, NoticeStyle::Error);
  };
  VideoPlayerService::fetchVideoUrl(
      m_request.baseUrl, m_request.filePath, m_request.password, this,
      [this, generation, fail](const QString& url, const QString& error) {
        if (generation != m_loadGeneration) return;  // a later Retry took over
        if (!error.isEmpty()) {
          fail(error);
          return;
        }
        if (!m_playback) {
          fail(QStringLiteral("Exception: No player"));
          return;
        }
        m_playback->initPlayer(url, [this, generation, fail](const QString& openError) {
          if (generation != m_loadGeneration) return;
          if (!openError.isEmpty()) {
            // The remote's own failures carry "Exception: "; the engine's own text stands as it is.
            const bool own = (m_playback && !m_playback->error().isEmpty()) ||
                             openError == QLatin1String("Unsupported address");
            // For example, "Unsupported address" is shown as "Exception: Unsupported address".
            fail(own ? QStringLiteral("Exception: ") + openError : openError);
            return;
          }
          // Space and the arrow keys are handled in this widget's keyPressEvent, so it takes the
          // focus once the file is open.
          setFocus(Qt::OtherFocusReason);
        });
      });
}

// Reads m_playback without a null check: rebuildBody calls it only after finding an error on that
// controller. The stretches above and below keep the content centred vertically.
QWidget* VideoPlayerDesktop::_buildInitErrorContent() {
  auto* content = new QWidget(m_bodyHost);
  auto* column = new QVBoxLayout(content);
  column->addStretch(1);
  auto* icon = new QLabel(content);
  icon->setPixmap(icons::icon(player_glyphs::kError, QColor::fromRgba(theme::kRedAccent), 48).pixmap(48, 48));
  column->addWidget(icon, 0, Qt::AlignHCenter);
  auto* text = plainTextLabel(m_playback->error(), content);
  text->setAlignment(Qt::AlignCenter);
  text->setWordWrap(true);
  text->setStyleSheet(QStringLiteral("color: #FF5252; font-size: 14px;"));
  column->addWidget(text);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* retry = textButton(QStringLiteral("Retry"), content);
  auto* goBack = textButton(QStringLiteral("Go Back"), content);
  // Retry only starts a new attempt. This error view stays until a change in the playback state
  // makes rebuildBody choose another body.
  connect(retry, &QPushButton::clicked, this, &VideoPlayerDesktop::_loadAndPrepareVideo);
  connect(goBack, &QPushButton::clicked, this, &VideoPlayerDesktop::_handleBack);
  buttons->addWidget(retry);
  buttons->addWidget(goBack);
  buttons->addStretch(1);
  column->addLayout(buttons);
  column->addStretch(1);
  return content;
}

// Describes the wanted body as a string and replaces the widget only when that string changes. An
// error comes first; no controller, or buffering before initialization, gives the spinner;
// everything else gives the video. Buffering after initialization, as in the middle of a file,
// therefore keeps the video view.
void VideoPlayerDesktop::rebuildBody() {
  QString kind = QStringLiteral("loading");
  if (m_playback && !m_playback->error().isEmpty())
    kind = QStringLiteral("error");
  else if (m_playback && !(m_playback->isBuffering() && !m_playback->isInitialized()))
    kind = QStringLiteral("video:%1").arg(m_playback->videoController());
  // The video kind includes the value of videoController(), so a different one yields a new view
  // while an unchanged one keeps the existing view.
  if (kind == m_bodyKind && m_body) return;
  m_bodyKind = kind;
  // Noted before the old body goes, because a focused child such as the Retry button is about to
  // be deleted with it.
  const bool hadFocus = m_body && m_body->isAncestorOf(QWidget::focusWidget());
  if (m_body) {
    // Hidden at once, since deleteLater removes it only later and a visible old body would share
    // the layout with the new one until then.
    m_body->hide();
    m_body->deleteLater();
  }
  if (kind == QLatin1String("error"))
    m_body = _buildInitErrorContent();
  else if (kind == QLatin1String("loading"))
    m_body = new CenteredLoadingIndicator(Qt::white, m_bodyHost);
  else
    m_body = new DesktopVideoView(m_playback->videoController(), m_bodyHost);
  m_bodyHost->layout()->addWidget(m_body);
  // Without this, the keyboard shortcuts would stop working after a focused button went away with
  // its body.
  if (hadFocus) setFocus(Qt::OtherFocusReason);
}

void VideoPlayerDesktop::keyPressEvent(QKeyEvent* event) {
  // Only the key-down of a press counts (holding an arrow seeks once), and only once a file is open.
  if (event->isAutoRepeat() || !m_playback || !m_playback->isInitialized()) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Space:
      m_playback->togglePlayPause();
      break;
    case Qt::Key_Right:
      m_playback->seekRelative(kSeekStepS);
      break;
    case Qt::Key_Left:
      m_playback->seekRelative(-kSeekStepS);
      break;
    default:
      // Other keys go to the base class, which leaves them unaccepted so that the parent widget
      // can have them. Only the three handled keys reach accept() below.
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

// Leaves by switching the selected page, not by closing this widget. The target follows the
// library controller's playId; without a library controller it is the detail page.
void VideoPlayerDesktop::_handleBack() {
  if (!m_tablet) return;
  const bool network = m_library && m_library->playId() == QLatin1String("network");
  m_tablet->setSelectedMenuIndex(network ? PageId::NetworkDrive : PageId::LibraryDetail);
}

// Builds a fresh menu on each click and opens it below the bar button.
void VideoPlayerDesktop::_showPopupMenu() {
  AppMenu* menu = ItemMenu::create(this);
  menu->setAccessibleName(QStringLiteral("Queue menu"));
  const QColor dim(255, 255, 255, 180);
  // The value string is both stored on the entry and passed to _onBuiltInMenuSelected, so it must
  // match one of the strings compared there; an unknown value sends nothing.
  const auto entry = [this, menu, dim](char16_t glyph, const QString& label, const QString& value) {
    buildPopupMenuIconItem(
        menu, glyph, label,
        {.iconColor = dim, .onTap = [this, value] { _onBuiltInMenuSelected(value); }, .value = value});
  };
  entry(player_glyphs::kPlaylistAdd, QStringLiteral("Add to Playlist"), QStringLiteral("add_to_playlist"));
  entry(player_glyphs::kQueuePlayNext, QStringLiteral("Add to Next"), QStringLiteral("add_to_next"));
  entry(player_glyphs::kPlayCircle, QStringLiteral("Play Now"), QStringLiteral("play_now"));
  menu->addSeparator();
  entry(player_glyphs::kInfo, QStringLiteral("Video Info"), QStringLiteral("video_info"));
  ItemMenu::showBelow(menu, m_menuButton);
}

// Handles "video_info" locally and turns the other three values into a player command. Each has
// two forms: a network file is named by playNetworkFile, any other item by media id and library
// type.
void VideoPlayerDesktop::_onBuiltInMenuSelected(const QString& value) {
  if (value == QLatin1String("video_info")) {
    _showVideoInfo();
    return;
  }
  const bool network = m_request.mediaId == QLatin1String("network");
  const QString arg = m_library ? m_library->playNetworkFile() : QString();
  // Media id "42" with library type "movie" gives "42_movie". Without a library controller the
  // part after the underscore is empty.
  const QString item =
      m_request.mediaId + QLatin1Char('_') + (m_library ? m_library->libraryType() : QString());
  QString command;
  if (value == QLatin1String("play_now"))
    command = network ? cmd::keyedText("addnetworkfileplaynow", arg) : cmd::keyedText("addtoandplay", item);
  else if (value == QLatin1String("add_to_next"))
    command = network ? cmd::keyedText("addnetworkfiletonext", arg) : cmd::keyedText("addtonext", item);
  else if (value == QLatin1String("add_to_playlist"))
    command = network ? cmd::keyedText("addnetworkfiletoplaylist", arg) : cmd::keyedText("addtolist", item);
  // An unknown value has left the command empty, and nothing is sent; the same holds when there is
  // no link.
  if (!command.isEmpty() && m_link) m_link->sendCommandToPlayer(command);
}

// The text is put together once, when the dialog is built, so the duration shown is the one known
// at that moment. "Unknown" stands in only when there is no playback controller.
void VideoPlayerDesktop::_showVideoInfo() {
  auto* dialog = new QDialog(this);
  dialog->setWindowTitle(QStringLiteral("Video Information"));
  dialog->setAccessibleName(QStringLiteral("Video Information"));
  dialog->setStyleSheet(QStringLiteral("QDialog { background: #141A22; } QLabel { color: white; }"));
  auto* column = new QVBoxLayout(dialog);
  auto* heading = new QLabel(QStringLiteral("Video Information"), dialog);
  heading->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: bold;"));
  auto* text = plainTextLabel(QStringLiteral("File: ") + m_request.filePath + QStringLiteral("\nDuration: ") +
                                  (m_playback ? m_playback->durationText() : QStringLiteral("Unknown")),
                              dialog);
  text->setObjectName(QStringLiteral("videoInfoText"));
  text->setWordWrap(true);
  auto* ok = textButton(QStringLiteral("OK"), dialog);
  connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  column->addWidget(heading);
  column->addWidget(text);
  column->addWidget(ok, 0, Qt::AlignRight);
  Overlay::instance().openDialog(dialog);
  // Focus on the button lets the keyboard dismiss the dialog straight away.
  ok->setFocus();
}

// A thin page around one VideoPlayerDesktop, which fills it without margins and is owned by it as
// a child.
VideoPlayerRouter::VideoPlayerRouter(PlayerFileRequest request, DesktopPlaybackController* playback,
                                     TabletMainController* tablet, WebsocketController* link,
                                     LibraryDetailController* library, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_player = new VideoPlayerDesktop(std::move(request), playback, tablet, link, library, this);
  layout->addWidget(m_player);
  // Focus given to this page passes on to the player, whose key handling depends on having it.
  setFocusProxy(m_player);
}

}  // namespace korvane
