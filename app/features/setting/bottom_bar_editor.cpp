/*
 * Shows the bar's buttons as rows and turns drags, key steps and switch clicks into calls of the
 * two handlers. The editor does not reorder itself: a move is only reported, and the new order
 * appears when the owner calls setButtons(), which reuses the rows by id. DragHandle passes the
 * mouse position to dragTo() and dropAt(), and both ask dropTarget(), so the insertion mark and
 * the reported move follow the same rule. The query and accent are kept so that rows created later
 * match the others.
 */
#include "features/setting/bottom_bar_editor.h"

#include "core/helpers/icons.h"
#include "features/setting/highlight_label.h"
#include "features/setting/settings_search.h"
#include "features/setting/settings_style.h"
#include "shared/theme/theme.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/pressable.h"
#include "shared/widgets/switch.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr char16_t kDragHandle = 0xe25d;

// The drag handle of an entry: grab it with the mouse and move the entry up or down. It takes the focus
// too, so that keyboard users can move the entry with Ctrl+Up and Ctrl+Down.
class DragHandle final : public Pressable {
 public:
  DragHandle(BottomBarEditor* editor, BottomBarEntry* entry)
      : Pressable(entry), m_editor(editor), m_entry(entry) {
    setFixedSize(32, 32);
    setCursor(Qt::OpenHandCursor);
    // A drag on the handle moves the entry; anywhere else it scrolls the page.
    setProperty(KineticScroll::kOwnPress, true);
  }

 protected:
  // Accepting the press makes Qt send the following moves and the release here, even when the
  // pointer leaves the handle. Other buttons keep the base class behaviour.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return Pressable::mousePressEvent(event);
    m_dragging = true;
    setCursor(Qt::ClosedHandCursor);
    event->accept();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!m_dragging) return;
    // The event's own position is relative to the handle, so it goes through global coordinates to
    // the editor's, in which the entries' geometry is expressed.
    m_editor->dragTo(m_entry, m_editor->mapFromGlobal(event->globalPosition().toPoint()).y());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!m_dragging || event->button() != Qt::LeftButton) return Pressable::mouseReleaseEvent(event);
    // The drag state is reset before dropAt(), because that calls out to the owner's move handler.
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    m_editor->dropAt(m_entry, m_editor->mapFromGlobal(event->globalPosition().toPoint()).y());
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(icons::font(22));
    p.setPen(theme::white(m_dragging ? 230 : 120));
    p.drawText(rect(), Qt::AlignCenter, icons::text(kDragHandle));
    paintFocusRing(p, rect(), 8, theme::colour(theme::kWhite));
  }

 private:
  BottomBarEditor* m_editor;
  BottomBarEntry* m_entry;
  bool m_dragging = false;
};

}  // namespace

BottomBarEntry::BottomBarEntry(BottomBarEditor* editor, const BottomBarButton& button, const QColor& accent)
    : QWidget(editor), m_editor(editor), m_button(button) {
  setObjectName(QStringLiteral("bottomBarEntry_") + button.id);
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(6, 2, 10, 2);
  line->setSpacing(10);
  m_handle = new DragHandle(editor, this);
  m_label = new HighlightLabel(button.label, this);
  m_label->setStyleSheet(settings_style::text(theme::white(225), 14));
  m_label->setAccent(accent);
  m_switch = new Switch(accent, this);
  // Set before toggled is connected, so creating an entry does not count as a switch by the user.
  m_switch->setChecked(button.isVisible);
  line->addWidget(m_handle);
  line->addWidget(m_label, 1);
  line->addWidget(m_switch);
  connect(m_switch, &QAbstractButton::toggled, this, &BottomBarEntry::visibilityToggled);
  // Key presses go to the focused child, not to the entry, so the entry watches both children that
  // can hold the focus. setButton() comes after all three children exist, because it writes to
  // each of them.
  m_handle->installEventFilter(this);
  m_switch->installEventFilter(this);
  setButton(button);
}

QWidget* BottomBarEntry::visibilitySwitch() const { return m_switch; }

void BottomBarEntry::setButton(const BottomBarButton& button) {
  m_button = button;
  m_label->setSourceText(button.label);
  m_handle->setAccessibleName(QStringLiteral("Move ") + button.label);
  m_handle->setAccessibleDescription(QStringLiteral("Drag, or press Ctrl+Up or Ctrl+Down, to move it"));
  m_handle->setToolTip(m_handle->accessibleDescription());
  m_switch->setAccessibleName(QStringLiteral("Show ") + button.label);
  // Without the blocker, a state coming from the data would emit toggled and be reported back to
  // the owner as a user's change.
  const QSignalBlocker quiet(m_switch);
  m_switch->setChecked(button.isVisible);
}

void BottomBarEntry::setQuery(const QString& query) { m_label->setQuery(query); }

void BottomBarEntry::setAccent(const QColor& accent) {
  m_label->setAccent(accent);
  m_switch->setOnColour(accent);
}

// Returning true consumes the key, so the focused handle or switch does not also act on it. Other
// modifiers held together with Ctrl do not prevent the step.
bool BottomBarEntry::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & Qt::ControlModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
      m_editor->step(this, key->key() == Qt::Key_Up ? -1 : 1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

BottomBarEditor::BottomBarEditor(Handlers handlers, QWidget* parent)
    : QWidget(parent), m_handlers(std::move(handlers)), m_layout(new QVBoxLayout(this)) {
  setObjectName("bottomBarEditor");
  // The top margin also matters for the insertion mark: above a first entry at y 4 it lies at 3,
  // clear of the -1 that means no mark.
  m_layout->setContentsMargins(4, 4, 4, 4);
  m_layout->setSpacing(2);
}

// Matches the new list against the present entries by id. With entries A, B, C and buttons C, A,
// D, the widgets of C and A are reused, D is created, and B stays in spare and is deleted.
void BottomBarEditor::setButtons(const QList<BottomBarButton>& buttons) {
  QList<BottomBarEntry*> next;
  QList<BottomBarEntry*> spare = m_entries;
  for (const BottomBarButton& button : buttons) {
    BottomBarEntry* entry = nullptr;
    for (BottomBarEntry* candidate : spare) {
      if (candidate->id() == button.id) {
        entry = candidate;
        break;
      }
    }
    if (entry) {
      // A matched entry leaves spare, so no widget can be used twice, even if two buttons carry
      // the same id.
      spare.removeOne(entry);
      if (!(entry->button() == button)) entry->setButton(button);
    } else {
      entry = new BottomBarEntry(this, button, m_accent);
      entry->setQuery(m_query);
      connect(entry, &BottomBarEntry::visibilityToggled, this, [this, entry](bool visible) {
        // The index is looked up at the time of the toggle, since the entry may have moved since
        // it was connected; an entry no longer in the list gives -1 and reports nothing.
        const int index = int(m_entries.indexOf(entry));
        if (index >= 0 && m_handlers.setVisible) m_handlers.setVisible(index, visible);
      });
    }
    next << entry;
  }
  // Deletion is deferred because this may be called by a handler that runs inside an event of the
  // very entry being dropped.
  for (BottomBarEntry* gone : spare) gone->deleteLater();
  const bool reordered = next != m_entries;
  m_entries = next;
  // The same widgets in the same order leave the layout and tab order valid. An added or removed
  // entry also counts as reordered.
  if (!reordered) return;
  // The same widgets in the new order: moving them in the layout keeps their focus.
  for (BottomBarEntry* entry : std::as_const(m_entries)) m_layout->removeWidget(entry);
  for (BottomBarEntry* entry : std::as_const(m_entries)) {
    m_layout->addWidget(entry);
    entry->setVisible(settings_search::contains(entry->button().label, m_query));
  }
  // Tab order does not follow the layout, so it is chained anew: handle, switch, next handle, next
  // switch. The loop links each entry to the one before, and the line after it covers the first
  // entry's own pair.
  for (int i = 1; i < m_entries.size(); ++i) {
    setTabOrder(m_entries.at(i - 1)->visibilitySwitch(), m_entries.at(i)->handle());
    setTabOrder(m_entries.at(i)->handle(), m_entries.at(i)->visibilitySwitch());
  }
  if (!m_entries.isEmpty()) setTabOrder(m_entries.front()->handle(), m_entries.front()->visibilitySwitch());
}

void BottomBarEditor::setQuery(const QString& query) {
  m_query = query;
  for (BottomBarEntry* entry : std::as_const(m_entries)) {
    entry->setQuery(query);
    // A placeholder of no size: hidden, it takes no room in the layout but keeps its place.
    entry->setVisible(settings_search::contains(entry->button().label, query));
  }
}

void BottomBarEditor::setAccent(const QColor& accent) {
  m_accent = accent;
  for (BottomBarEntry* entry : std::as_const(m_entries)) entry->setAccent(accent);
  update();
}

// With middles at 20, 60, 100 and 140, dropping entry 0 at y 90 finds slot 2 and returns 1; at y
// 50 it finds slot 1 and returns 0, which is no move. Entry 3 dropped at y 50 returns 1 unchanged,
// as its removal lies below the slot.
int BottomBarEditor::dropTarget(int from, int y) const {
  // The slot is the place in the list before which the entry goes: before the first shown entry whose
  // middle lies below the drop, or after the last one.
  int slot = -1;
  int lastShown = -1;
  for (int i = 0; i < m_entries.size(); ++i) {
    const BottomBarEntry* entry = m_entries.at(i);
    // isHidden() tells whether the entry itself was hidden, whereas isVisible() would also be
    // false whenever the editor is not on screen.
    if (entry->isHidden()) continue;
    lastShown = i;
    if (y < entry->geometry().center().y()) {
      slot = i;
      break;
    }
  }
  // A drop below all shown entries goes directly after the last shown one, ahead of hidden entries
  // that follow it. With none shown, the entry stays where it is.
  if (slot < 0) slot = lastShown < 0 ? from : lastShown + 1;
  // Moving down, the entry's own removal above the slot shifts it by one.
  return slot > from ? slot - 1 : slot;
}

// Only moves the insertion mark; the list stays as it is until dropAt(). When the entry would land
// where it already is, lineY stays -1 and the mark disappears.
void BottomBarEditor::dragTo(BottomBarEntry* entry, int y) {
  const int from = int(m_entries.indexOf(entry));
  if (from < 0) return;
  const int to = dropTarget(from, y);
  int lineY = -1;
  if (to != from) {
    // The line goes where the entry will land: above the entry now at the slot, or under the last one.
    const int slot = to > from ? to + 1 : to;
    if (slot < m_entries.size()) {
      // One pixel above the entry's top, the line two pixels wide fits the layout spacing of 2.
      // Child widgets paint over the editor, so a mark further down would be covered.
      lineY = m_entries.at(slot)->geometry().top() - 1;
    } else if (!m_entries.isEmpty()) {
      lineY = m_entries.back()->geometry().bottom() + 1;
    }
  }
  // Mouse moves arrive often, so a repaint is requested only when the mark changes place.
  if (lineY != m_dropLineY) {
    m_dropLineY = lineY;
    update();
  }
}

// The mark is cleared before any early return, so it cannot outlast the drag. The target is
// computed afresh from the release position, and the handler gets the index after removal, as
// QList::move() expects it.
void BottomBarEditor::dropAt(BottomBarEntry* entry, int y) {
  m_dropLineY = -1;
  update();
  const int from = int(m_entries.indexOf(entry));
  if (from < 0) return;
  const int to = dropTarget(from, y);
  if (to != from && m_handlers.move) m_handlers.move(from, to);
}

void BottomBarEditor::step(BottomBarEntry* entry, int delta) {
  const int from = int(m_entries.indexOf(entry));
  const int to = from + delta;
  // Both indices need the check: an unknown entry has from -1, and a step of +1 would turn that
  // into a plausible 0. At either end of the list the step is ignored.
  if (from < 0 || to < 0 || to >= m_entries.size()) return;
  if (m_handlers.move) m_handlers.move(from, to);
}

void BottomBarEditor::paintEvent(QPaintEvent*) {
  if (m_dropLineY < 0) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(m_accent, 2));
  p.drawLine(QPointF(8, m_dropLineY), QPointF(width() - 8, m_dropLineY));
}

}  // namespace korvane
