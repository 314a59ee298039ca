/*
 * Shows the play queue, with a tappable title, a row count, a floating action bar and a menu for
 * each row. The rows live in the model, but the look of a row is worked out when the list asks for
 * it, from the playing index, the grant, the settings and the watched list. The observers set up
 * in bind() therefore mostly just ask for a redraw. User actions go out through send(), and the
 * random switch and the reordering change the local queue only after their command went out. The
 * action bar and its toggle are placed by hand in showActions(), which has to run after anything
 * that alters their size or the page's width.
 */
#include "features/playlist/playlist_screen.h"

#include "core/commands/playback_commands.h"
#include "core/commands/playlist_commands.h"
#include "core/helpers/overlay.h"
#include "core/helpers/timings.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/library/library_detail_controller.h"
#include "features/library/library_dialogs.h"
#include "features/playlist/playlist_controller.h"
#include "features/playlist/playlist_glyphs.h"
#include "features/playlist/queue_list_view.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/item_menu_panel.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/menu_icon_row.h"
#include "shared/widgets/pressable.h"
#include "shared/widgets/tool_icon_button.h"

#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

namespace korvane {

namespace {

// The title area: one tap target that finds the current song.
class TitleArea final : public Pressable {
 public:
  TitleArea(const QColor& accent, QWidget* parent) : Pressable(parent), m_accent(accent) {
    setObjectName(QStringLiteral("queueTitle"));
    setAccessibleName(QStringLiteral("Playlist"));
    setAccessibleDescription(QStringLiteral("Tap here to find current song"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(44);
    setMinimumWidth(180);
  }

 protected:
  // Both lines are painted in fixed bands: the title in pixels 0 to 26 and the hint from 26 to 42,
  // inside the fixed height of 44. A larger font needs new bands and a new height.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont title = font();
    title.setPixelSize(20);
    title.setBold(true);
    p.setFont(title);
    p.setPen(m_accent);
    p.drawText(QRect(4, 0, width() - 8, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Playlist"));
    QFont hint = font();
    hint.setPixelSize(11);
    p.setFont(hint);
    p.setPen(QColor(160, 160, 160));
    p.drawText(QRect(4, 26, width() - 8, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Tap here to find current song"));
    // Painted last, so the ring lies over the text.
    paintFocusRing(p, QRectF(rect()), 8, m_accent);
  }

 private:
  QColor m_accent;
};

// The translucent bars of the panel: its title bar and the action column.
class GlassStrip final : public QWidget {
 public:
  // The radius also selects the style. With 0 the strip has no outline and a fainter fill, as in
  // the title bar; any other value gives a thin outline and a denser fill. The action bar passes
  // 27, half its width of 54, which makes its ends round.
  GlassStrip(int radius, QWidget* parent) : QWidget(parent), m_radius(radius) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(m_radius ? QPen(QColor(255, 255, 255, 40), 1) : Qt::NoPen);
    p.setBrush(QColor(20, 26, 34, m_radius ? 225 : 150));
    // The half pixel inset puts the one pixel outline on whole pixels and keeps it inside the
    // widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
  }

 private:
  int m_radius;
};

// Pads with zeros to at least two digits: 5 becomes 05, while 123 stays 123.
QString twoDigits(qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

}  // namespace

// The build order matters: _buildAnimatedVerticalActionsBar also creates m_toggle, whose width the
// row inset needs, and bind() comes last because its callbacks use the list, the badge and the
// bar.
PlaylistScreen::PlaylistScreen(const Controllers& controllers, QWidget* parent)
    : QWidget(parent), m_c(controllers) {
  setObjectName(QStringLiteral("playlistScreen"));
  setAttribute(Qt::WA_TranslucentBackground);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->addWidget(_buildTitleBar());
  m_body = new QStackedWidget(this);
  m_empty = _buildEmptyState();
  m_body->addWidget(m_empty);
  m_listPage = new QWidget(m_body);
  m_model = new QueueRowsModel(this);
  m_list = new QueueListView(m_model, m_listPage);
  m_list->setObjectName(QStringLiteral("queueList"));
  m_list->setAccessibleName(QStringLiteral("Playlist"));
  // Runs with the state of the moment, so nothing about the playing row or the grant is stored in
  // the model. A row outside the queue gets a default look. Numbers shown to the user start at 1,
  // so row 0 shows 1.
  m_list->setLookProvider([this](int row) {
    QueueRowLook look;
    const QList<PlaylistItem>& rows = m_model->rows();
    if (row < 0 || row >= rows.size()) return look;
    look.title = rows[row].title;
    look.number = QString::number(row + 1);
    look.current = isCurrent(row);
    look.playing = m_c.data && m_c.data->playState() == PlayState::Play;
    look.secondLine = secondLineOf(row);
    look.fileNameOnly = !look.current;
    look.menuButton = !look.current && !menuValuesFor(row).isEmpty();
    look.accent = accent();
    return look;
  });
  auto* listLayout = new QVBoxLayout(m_listPage);
  listLayout->setContentsMargins(0, 0, 0, 0);
  listLayout->addWidget(m_list);
  m_bar = _buildAnimatedVerticalActionsBar(m_listPage);
  // The action bar floats over the list's right edge: the rows end left of it, so it covers no menu button.
  m_list->setRightInset(15 + m_toggle->width() + 6);
  m_body->addWidget(m_listPage);
  root->addWidget(m_body, 1);
  connect(m_list, &QueueListView::tapped, this, &PlaylistScreen::_handleTap);
  connect(m_list, &QueueListView::menuRequested, this, &PlaylistScreen::_buildItemPopupMenu);
  connect(m_list, &QueueListView::reorderRequested, this, &PlaylistScreen::_handleReorder);
  bind();
}

QColor PlaylistScreen::accent() const { return theme::accentColour(); }

// The one gate for random mode, removal and reordering. Without a data controller the answer is
// no.
bool PlaylistScreen::granted() const { return m_c.data && m_c.data->isGranted("ar"); }

// True only with a data controller present, which is why secondLineOf can read the position
// without another check.
bool PlaylistScreen::isCurrent(int row) const { return m_c.data && m_c.data->currentIndex() == row; }

// The result tells the caller whether the command went out. Callers that also change local state
// or show a notice must test it first, or the screen would claim something the player was not
// told.
bool PlaylistScreen::send(const QString& command) {
  return m_c.link && m_c.link->sendCommandToPlayer(command);
}

QWidget* PlaylistScreen::_buildTitleBar() {
  auto* bar = new GlassStrip(0, this);
  bar->setObjectName(QStringLiteral("queueTitleBar"));
  bar->setFixedHeight(64);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(16, 8, 16, 8);
  auto* title = new TitleArea(accent(), bar);
  connect(title, &QAbstractButton::clicked, this, &PlaylistScreen::scrollToCurrent);
  row->addWidget(title);
  row->addStretch(1);
  auto* badge = new QWidget(bar);
  badge->setObjectName(QStringLiteral("queueBadge"));
  badge->setStyleSheet(
      QStringLiteral("#queueBadge { background: rgba(255,255,255,18); border-radius: 14px; }"));
  auto* badgeRow = new QHBoxLayout(badge);
  badgeRow->setContentsMargins(10, 4, 12, 4);
  badgeRow->setSpacing(4);
  badgeRow->addWidget(new IconGlyph(playlist_glyphs::kMusicNote, accent(), 16, badge));
  m_badge = new QLabel(QStringLiteral("0"), badge);
  m_badge->setObjectName(QStringLiteral("queueCount"));
  m_badge->setStyleSheet(
      QStringLiteral("color: %1; font-weight: 700; font-size: 14px; background: transparent;")
          .arg(accent().name()));
  badgeRow->addWidget(m_badge);
  badge->setAccessibleName(QStringLiteral("Rows in the queue"));
  row->addWidget(badge, 0, Qt::AlignVCenter);
  return bar;
}

QWidget* PlaylistScreen::_buildEmptyState() {
  auto* empty = new QWidget;
  empty->setObjectName(QStringLiteral("queueEmpty"));
  auto* column = new QVBoxLayout(empty);
  column->addStretch(1);
  column->addWidget(new IconGlyph(playlist_glyphs::kQueueMusic, QColor(255, 255, 255, 60), 80, empty), 0,
                    Qt::AlignHCenter);
  auto* text = new QLabel(QStringLiteral("Playlist is Empty"), empty);
  text->setStyleSheet(QStringLiteral(
      "color: rgba(255,255,255,130); font-size: 17px; font-weight: 600; background: transparent;"));
  column->addWidget(text, 0, Qt::AlignHCenter);
  column->addStretch(2);
  return empty;
}

QWidget* PlaylistScreen::_buildAnimatedVerticalActionsBar(QWidget* parent) {
  // The toggle is a child of the page and not of the bar, so it stays on screen while the bar is
  // hidden.
  m_toggle = new ToolIconButton(
      playlist_glyphs::kTune, accent(), QStringLiteral("Queue actions"),
      [this] { setActionBarOpen(!m_barOpen); }, parent);
  m_toggle->setObjectName(QStringLiteral("queueActionsToggle"));
  m_toggle->setFixedSize(54, 54);
  auto* bar = new GlassStrip(27, parent);
  bar->setObjectName(QStringLiteral("queueActionsBar"));
  bar->setFixedWidth(54);
  auto* column = new QVBoxLayout(bar);
  column->setContentsMargins(7, 10, 7, 10);
  column->setSpacing(6);
  // The object name given here is the key by which actionButton() finds the button later, so a
  // renamed button must be renamed in showActions() too.
  const auto add = [&](const char* name, char16_t glyph, const QColor& colour, const QString& label,
                       std::function<void()> onPressed) {
    auto* button = new ToolIconButton(glyph, colour, label, std::move(onPressed), bar);
    button->setObjectName(QLatin1String(name));
    column->addWidget(button, 0, Qt::AlignHCenter);
    return button;
  };
  add("repeatButton", playlist_glyphs::kRepeat, Qt::white, QStringLiteral("Repeat"),
      [this] { send(cmd::repeat()); });
  auto* random = add("randomButton", playlist_glyphs::kRandom, QColor(255, 255, 255, 150),
                     QStringLiteral("Random"), [this] {
                       // The grant is tested at the click as well, not only when showActions()
                       // decides whether the button is visible.
                       if (!granted() || !m_c.data) return;
                       if (send(cmd::toggleRandomMode()))
                         m_c.data->setRandomMode(!m_c.data->playlist().randomMode);
                     });
  m_randomLabel = new QLabel(QStringLiteral("RANDOM"), bar);
  m_randomLabel->setObjectName(QStringLiteral("randomLabel"));
  m_randomLabel->setAlignment(Qt::AlignCenter);
  column->addWidget(m_randomLabel);
  Q_UNUSED(random);
  add("shuffleButton", playlist_glyphs::kShuffle, Qt::white, QStringLiteral("Shuffle"),
      [this] { send(cmd::shuffle()); });
  add("clearButton", playlist_glyphs::kClearAll, QColor::fromRgba(theme::kRedAccent), QStringLiteral("Clear"),
      [this] { _confirmDeletePlaylist(); });
  add("saveButton", playlist_glyphs::kSave, QColor::fromRgba(theme::kGreen), QStringLiteral("Save"), [this] {
    // The notice tells only of a command that went out; a dropped one shows the connection page instead.
    if (send(cmd::savePlaylist()))
      Overlay::instance().showSnackBar(QStringLiteral("Playlist"),
                                       QStringLiteral("Saved to server successfully"), NoticeStyle::Success);
  });
  bar->hide();
  return bar;
}

// Each change builds a new opacity effect and a fade owned by it. Calling it with the present
// state does nothing, so a running fade is not restarted.
void PlaylistScreen::setActionBarOpen(bool open) {
  if (m_barOpen == open) return;
  m_barOpen = open;
  // The bar fades in or out over 400 ms; while it fades out it still shows.
  if (m_fade) m_fade->stop();
  auto* effect = new QGraphicsOpacityEffect(m_bar);
  m_bar->setGraphicsEffect(effect);
  auto* fade = new QPropertyAnimation(effect, "opacity", effect);
  // While the screen is not visible there is nothing to watch, so the duration is 0 and the end
  // state is reached without a fade.
  fade->setDuration(isVisible() ? 400 : 0);
  fade->setStartValue(open ? 0.0 : 1.0);
  fade->setEndValue(open ? 1.0 : 0.0);
  // The effect is needed only during the fade, and removing it also deletes the animation that it
  // owns. Visibility is set here because a closing bar must stay shown until it has faded out.
  connect(fade, &QPropertyAnimation::finished, m_bar, [this, open] {
    m_bar->setGraphicsEffect(nullptr);
    m_bar->setVisible(open);
  });
  m_fade = fade;
  // Shown for closing too, as the fade out needs a visible bar. The state flag has already
  // changed, so showActions() moves the toggle at once, ahead of the fade.
  m_bar->show();
  showActions();
  fade->start();
  afterWholeBuild();
}

ToolIconButton* PlaylistScreen::actionButton(const QString& name) const {
  return findChild<ToolIconButton*>(name);
}

// Brings the bar in line with the grant, the random mode and the open state, then places it. It
// can be called repeatedly, and works by setting everything anew instead of tracking what changed.
void PlaylistScreen::showActions() {
  const bool ar = granted();
  const bool random = m_c.data && m_c.data->playlist().randomMode;
  const QColor randomColour = random ? QColor::fromRgba(theme::kOrangeAccent) : QColor(255, 255, 255, 150);
  if (auto* button = actionButton(QStringLiteral("randomButton"))) {
    button->setVisible(ar);
    button->setColour(randomColour);
  }
  m_randomLabel->setVisible(ar);
  m_randomLabel->setStyleSheet(
      QStringLiteral("color: %1; font-size: 8px; font-weight: 700; background: transparent;")
          .arg(randomColour.name(QColor::HexArgb)));
  m_toggle->setGlyph(m_barOpen ? playlist_glyphs::kClose : playlist_glyphs::kTune);
  m_toggle->setFilled(m_barOpen);
  m_toggle->setLabel(m_barOpen ? QStringLiteral("Close queue actions") : QStringLiteral("Queue actions"));
  // During a fade its finished handler decides the visibility; hiding the bar here would cut the
  // closing fade short.
  if (!m_fade) m_bar->setVisible(m_barOpen);
  // The toggle 40 below the top and 15 from the list's right edge; the open bar stands above it.
  const int right = m_listPage->width() - 15;
  // The size is settled before it is used, since hiding the random button and its label changes
  // the height. With a page 400 wide, the right edge is 385 and a bar 54 wide starts at x 331; if
  // it is 300 high, the open toggle sits at y 348.
  m_bar->adjustSize();
  m_bar->move(right - m_bar->width(), 40);
  m_toggle->move(right - m_toggle->width(), 40 + (m_barOpen ? m_bar->height() + 8 : 0));
  // Both are siblings of the list, so they are raised to stay above it.
  m_bar->raise();
  m_toggle->raise();
}

void PlaylistScreen::bind() {
  if (m_c.data) {
    m_c.data->playlist.observe(this, [this](const Playlist&) { showQueue(); });
    // A new index changes two rows at least: the old one loses the clock and may regain its menu
    // button, the new one the reverse. Hence the full refresh.
    m_c.data->currentIndex.onChange(this, [this](int) { m_list->refreshAll(); });
    m_c.data->playState.onChange(this, [this](PlayState) {
      if (m_c.data) m_list->refreshRow(m_c.data->currentIndex());
    });
    // Only the current row shows the position and the duration.
    const auto current = [this](double) {
      if (m_c.data) m_list->refreshRow(m_c.data->currentIndex());
    };
    m_c.data->position.onChange(this, current);
    m_c.data->duration.onChange(this, current);
    // Both parts depend on the grant: the random button in the bar and the remove entry that helps
    // decide whether a row has a menu button.
    connect(m_c.data, &Controller::rebuildRequested, this, [this] {
      showActions();
      m_list->refreshAll();
    });
  }
  if (m_c.storage) {
    // The settings decide whether rows offer the mark entry, and with it whether some rows have a
    // menu button at all.
    m_c.storage->settings.onChange(this, [this](const Settings&) { m_list->refreshAll(); });
    m_c.storage->watchedList.onChange(this, [this](const QStringList&) { m_list->refreshAll(); });
  }
  if (m_c.library) m_c.library->isShowFileName.onChange(this, [this](bool) { m_list->refreshAll(); });
}

void PlaylistScreen::showQueue() {
  const Playlist playlist = m_c.data ? m_c.data->playlist() : Playlist{};
  // This is the list's own selected row, not the playing one. It is read before the rows are
  // replaced and put back by number, provided it still exists: selected row 4 is not restored in a
  // queue of 3.
  const int current = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
  m_model->setRows(playlist.items);
  if (current >= 0 && current < playlist.items.size()) m_list->setCurrentIndex(m_model->index(current));
  m_badge->setText(QString::number(playlist.items.size()));
  m_body->setCurrentWidget(playlist.items.isEmpty() ? m_empty : m_listPage);
  showActions();
}

QString PlaylistScreen::badgeText() const { return m_badge->text(); }

bool PlaylistScreen::isShowingEmptyState() const { return m_body->currentWidget() == m_empty; }

QString PlaylistScreen::clockText(double seconds) {
  // Fractions are cut off, and zero, negative or not-a-number input gives 00:00. 65.9 gives 01:05,
  // and 3725 gives 1 hour, 2 minutes and 5 seconds, shown as 01:02:05. The hours appear only when
  // they are not zero.
  const qint64 whole = seconds > 0 ? qint64(seconds) : 0;
  const qint64 h = whole / 3600, m = whole / 60 % 60, s = whole % 60;
  if (h == 0) return twoDigits(m) + u':' + twoDigits(s);
  return twoDigits(h) + u':' + twoDigits(m) + u':' + twoDigits(s);
}

QString PlaylistScreen::_getFileName(const QString& path) {
  // Both separators are handled in turn, so the result does not depend on the player's system:
  // C:\Music\a/b.mp3 first becomes a/b.mp3 and then b.mp3. A path without separators comes back
  // whole, and one ending in a separator gives an empty name.
  const QString afterBackslash = path.section(QLatin1Char('\\'), -1);
  return afterBackslash.section(QLatin1Char('/'), -1);
}

// The playing row has a line in every case, such as 01:05 / 03:20, with the file name added if
// names are switched on. Other rows have just the file name, or no line at all, which nullopt
// keeps apart from an empty name.
std::optional<QString> PlaylistScreen::secondLineOf(int row) const {
  const QList<PlaylistItem>& rows = m_model->rows();
  if (row < 0 || row >= rows.size()) return std::nullopt;
  const bool showName = m_c.library && m_c.library->isShowFileName();
  const QString name = _getFileName(rows[row].filepath);
  if (isCurrent(row)) {
    QString line = clockText(m_c.data->position()) + QStringLiteral(" / ") + clockText(m_c.data->duration());
    if (showName) line += QStringLiteral("  •  ") + name;
    return line;
  }
  if (showName) return name;
  return std::nullopt;
}

// Used both for the row's menu button and for the menu itself, so the two agree on when there is
// something to offer. The playing row offers nothing.
QStringList PlaylistScreen::menuValuesFor(int row) const {
  QStringList values;
  if (row < 0 || row >= m_model->rowCount() || isCurrent(row)) return values;
  if (m_c.storage && m_c.storage->settings().isMarkAsEnabled) values << QStringLiteral("mark");
  // Removal needs the grant, like the reordering and the random mode.
  if (granted()) values << QStringLiteral("remove");
  return values;
}

void PlaylistScreen::_handleTap(int row) {
  if (row < 0 || row >= m_model->rowCount()) return;
  // A tap on the playing row sends the play command directly; another row interrupts what is
  // playing and so asks first.
  if (isCurrent(row)) {
    send(cmd::play());
    return;
  }
  _confirmPlayNow(row);
}

void PlaylistScreen::_confirmPlayNow(int row) {
  // The dialog belongs to the overlay and can outlast this screen, so its callback goes through a
  // guarded pointer.
  QPointer<PlaylistScreen> self(this);
  Overlay::instance().openDialog(
      new PlayNowConfirmDialog(m_model->rows().value(row).title, accent(), [self, row] {
        if (self) self->send(cmd::playlistPlayNow(row));
      }));
}

void PlaylistScreen::_buildItemPopupMenu(int row) {
  const QStringList values = menuValuesFor(row);
  if (values.isEmpty()) return;  // a menu without entries does not open
  if (m_menu) m_menu->close();
  // A copy, because the queue may be replaced while the menu is open; the path and file id used
  // later are still those of the chosen row.
  const PlaylistItem item = m_model->rows().value(row);
  // Kept as a function so that the entries can be built again with a new watched state while the
  // menu stays open.
  const auto entries = [this, values, item] {
    QList<MenuEntry> out;
    const QColor colour = accent();
    if (values.contains(QLatin1String("mark"))) {
      const bool watched = m_c.storage && m_c.storage->checkWatchedItem(item.filepath);
      const QString label = watched ? QStringLiteral("Unmark Watched") : QStringLiteral("Mark Watched");
      const char16_t icon = watched ? playlist_glyphs::kCheckCircle : playlist_glyphs::kRadioUnchecked;
      out << MenuEntry{QStringLiteral("mark"), label, [icon, label, colour](QWidget* parent) {
                         return buildMenuIconRow(icon, label, colour, parent);
                       }};
    }
    if (values.contains(QLatin1String("remove"))) {
      const QColor red = QColor::fromRgba(theme::kRedAccent);
      out << MenuEntry{QStringLiteral("remove"), QStringLiteral("Remove"), [red](QWidget* parent) {
                         return buildMenuIconRow(playlist_glyphs::kDelete, QStringLiteral("Remove"), red,
                                                 parent);
                       }};
    }
    return out;
  };
  auto* menu = new ItemMenuPanel(entries(), this);
  m_menu = menu;
  if (m_c.storage) {
    // Registered with the menu as its context, not the screen, since the callback uses the menu
    // pointer. Only the mark entry is updated, as the remove entry does not depend on the watched
    // list.
    m_c.storage->watchedList.onChange(menu, [menu, entries](const QStringList&) {
      for (const MenuEntry& entry : entries())
        if (entry.value == QLatin1String("mark")) menu->updateEntry(entry);
    });
  }
  QPointer<PlaylistScreen> self(this);
  connect(menu, &ItemMenuPanel::chosen, this, [self, item, row](const QString& value) {
    // The choice runs a moment after the menu has closed, on the row it was made for.
    QTimer::singleShot(Timings::current().queueMenuActionMs, self, [self, item, row, value] {
      if (!self) return;
      if (value == QLatin1String("mark") && self->m_c.storage)
        self->m_c.storage->toggleWatchedList(item.filepath);
      if (value == QLatin1String("remove")) self->send(cmd::removeFromPlaylist(item.fileid, row));
    });
  });
  const QRect button = m_list->menuButtonRect(row);
  // QRect::right() is the last pixel inside, hence the added 1: for a button from 300 with width
  // 40 it is 339, and the menu starts at 340 minus its width, so the right edges meet.
  menu->openAt(
      m_list->viewport()->mapToGlobal(QPoint(button.right() - ItemMenuPanel::kWidth + 1, button.top() + 45)));
}

void PlaylistScreen::_handleReorder(int from, int to) {
  const QList<PlaylistItem>& rows = m_model->rows();
  if (from < 0 || from >= rows.size() || to < 0 || to >= rows.size() || from == to) return;
  // Without the grant the row simply goes back: the list draws the queue as it stands.
  if (!granted() || !m_c.data) {
    m_list->refreshAll();
    return;
  }
  // The command is sent before the local move because rows refers to the model's own list, and the
  // file id must be read while from still names the dragged item. If nothing went out, the queue
  // stays as it was and the redraw puts the row back.
  if (!send(cmd::reorderPlaylist(rows[from].fileid, from, to))) {
    m_list->refreshAll();
    return;
  }
  m_c.data->moveQueueItem(from, to);
  // Selection is otherwise restored by number, so it is moved here to follow the item: after a
  // drag from 2 to 5, row 5 is selected.
  m_list->setCurrentIndex(m_model->index(to));
}

void PlaylistScreen::_confirmDeletePlaylist() {
  QPointer<PlaylistScreen> self(this);
  Overlay::instance().openDialog(
      new QuestionDialog({QStringLiteral("Clear Playlist?"),
                          QStringLiteral("This will remove all songs from the current queue."),
                          QStringLiteral("Cancel"), QStringLiteral("Clear")},
                         QColor::fromRgba(theme::kRedAccent), false, [self] {
                           if (self) self->send(cmd::clearPlaylist());
                         }));
}

void PlaylistScreen::scrollToCurrent() {
  if (!m_c.playlist || !m_c.data || m_model->rowCount() == 0) return;
  // The scroll bar is attached first, since scrollToIndex does nothing without one. Row 3 then
  // scrolls to 3 * 70 + 10 = 220 pixels, or to the end of a shorter list.
  m_c.playlist->scrollController.set(m_list->verticalScrollBar());
  m_c.playlist->scrollToIndex(m_c.data->currentIndex());
}

void PlaylistScreen::afterWholeBuild() {
  // After the frame that shows the new build.
  QPointer<PlaylistScreen> self(this);
  QTimer::singleShot(0, this, [self] {
    // Visibility is tested when the timer fires, so a screen hidden in the meantime does not
    // scroll.
    if (self && self->isVisible()) self->scrollToCurrent();
  });
}

void PlaylistScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Attached on each showing, so that scrolling asked for elsewhere through the controller acts on
  // this list.
  if (m_c.playlist) m_c.playlist->scrollController.set(m_list->verticalScrollBar());
  showActions();
  // Only the first showing scrolls to the playing row by itself; coming back later keeps the place
  // the user had scrolled to.
  if (!m_shownOnce) {
    m_shownOnce = true;
    afterWholeBuild();
  }
}

void PlaylistScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // No layout manages the bar and its toggle, so a new width has to be applied to them by hand.
  showActions();
  // Resizes before the first showing are skipped, as showEvent queues that first scroll itself.
  if (m_shownOnce) afterWholeBuild();
}

}  // namespace korvane
namespace korvane {
ItemMenuPanel* PlaylistScreen::openMenu() const { return m_menu; }
}  // namespace korvane
