/*
 * Simulates the transport of a player without any real media: a queue, an index into it and a
 * position moved by a timer. command() and the queue methods change that state and report it
 * through m_push, and tick() advances the position and moves on at the end of an item.
 * startCurrent() is the common way into playing a queue entry, and setPlayState() ties the timer
 * to the state, so the timer runs just while the state is "play".
 */
#include "fake_playback.h"

#include <algorithm>

using fake::Json;

namespace {
constexpr double kSeekStepSeconds = 10.0;
constexpr int kVolumeStep = 5;
}  // namespace

FakePlayback::FakePlayback(FakeCatalog& catalog, Push push, QObject* parent)
    : QObject(parent), m_catalog(catalog), m_push(std::move(push)) {
  m_timer.setInterval(1000);
  connect(&m_timer, &QTimer::timeout, this, &FakePlayback::tick);
  // The queue starts with these catalogue items; an id the catalogue does not know is left out.
  for (int id : {1001, 1002, 3005})
    if (const auto* item = m_catalog.findItem(id)) m_queue.push_back(*item);
}

// tick() advances by this same interval, so a shorter one gives more frequent reports but the same
// playing speed. Values below 10 ms are raised to 10.
void FakePlayback::setPositionIntervalMs(int ms) { m_timer.setInterval(std::max(10, ms)); }

Json FakePlayback::queueAnswer() const {
  Json items = Json::array();
  for (const auto& item : m_queue)
    items.push_back(Json{
        {"fileid", item.id}, {"title", item.title.toStdString()}, {"filepath", item.path.toStdString()}});
  return Json{{"currentIndex", m_index}, {"items", items}, {"randomMode", m_randomMode}};
}

void FakePlayback::pushQueue() { m_push(Json{{"getplaylistitems", queueAnswer()}}); }

// The push happens even if the state stays the same, so stopping a stopped player still reports
// "stop".
void FakePlayback::setPlayState(const QString& state) {
  m_playState = state;
  if (state == QLatin1String("play"))
    m_timer.start();
  else
    m_timer.stop();
  m_push(Json{{"playstatechanged", state.toStdString()}});
}

// Plays the entry at m_index from its beginning. The new index, duration and track count go out
// before the "play" state, so the remote already knows the item when playing is announced.
void FakePlayback::startCurrent() {
  if (m_queue.empty()) {
    stopAll();
    return;
  }
  // The clamp needs a queue that is not empty, as its upper bound would otherwise be -1.
  m_index = std::clamp(m_index, 0, static_cast<int>(m_queue.size()) - 1);
  const auto& item = m_queue[static_cast<size_t>(m_index)];
  m_position = 0.0;
  m_duration = item.lengthSeconds;
  m_push(Json{{"currentIndex", m_index}});
  // A real number, written with its fraction part, as the player's other reals.
  m_push(Json{{"durationchanged", m_duration}});
  m_push(Json{{"audiotracks", m_audioTracks}});
  setPlayState(QStringLiteral("play"));
}

void FakePlayback::stopAll() {
  m_position = 0.0;
  setPlayState(QStringLiteral("stop"));
}

// A jump past either end stops at 0 or at the duration; from the duration, the next tick ends the
// item.
void FakePlayback::seekBy(double seconds) {
  if (m_playState == QLatin1String("stop")) return;
  m_position = std::clamp(m_position + seconds, 0.0, m_duration);
  // A position report also means "playing" to the remote, so a paused player stays silent.
  if (m_playState == QLatin1String("play")) m_push(Json{{"positionchanged", m_position}});
}

// With a 1000 ms interval an item of 180 s sends positions 1 to 179, and the 180th tick ends it.
// Repeat "One" is tested first because it must win over a following entry; "All" matters just at
// the last one.
void FakePlayback::tick() {
  m_position += m_timer.interval() / 1000.0;
  if (m_position < m_duration) {
    m_push(Json{{"positionchanged", m_position}});
    return;
  }
  if (m_repeat == QLatin1String("One")) {
    startCurrent();
  } else if (m_index + 1 < static_cast<int>(m_queue.size())) {
    ++m_index;
    startCurrent();
  } else if (m_repeat == QLatin1String("All") && !m_queue.empty()) {
    m_index = 0;
    startCurrent();
  } else {
    stopAll();
  }
}

// Returns true for a known command even when it has no effect, such as "nxt" on an empty queue;
// false means the word itself is unknown.
bool FakePlayback::command(const QString& cmd, const Json& option) {
  if (cmd == QLatin1String("play")) {
    // The remote's one play button toggles.
    if (m_playState == QLatin1String("play"))
      setPlayState(QStringLiteral("pause"));
    else if (m_playState == QLatin1String("pause"))
      setPlayState(QStringLiteral("play"));
    else
      startCurrent();
  } else if (cmd == QLatin1String("pause")) {
    if (m_playState == QLatin1String("play")) setPlayState(QStringLiteral("pause"));
  } else if (cmd == QLatin1String("stop")) {
    stopAll();
  } else if (cmd == QLatin1String("nxt") || cmd == QLatin1String("prev")) {
    if (m_queue.empty()) return true;
    const int n = static_cast<int>(m_queue.size());
    // Going back adds n - 1 instead of subtracting 1, which keeps the remainder from being
    // negative: with 3 entries, "prev" at index 0 gives (0 + 2) % 3 = 2.
    m_index = (m_index + (cmd == QLatin1String("nxt") ? 1 : n - 1)) % n;
    startCurrent();
  } else if (cmd == QLatin1String("ff")) {
    seekBy(kSeekStepSeconds);
  } else if (cmd == QLatin1String("fb")) {
    seekBy(-kSeekStepSeconds);
  } else if (cmd == QLatin1String("vol_plus") || cmd == QLatin1String("vol_minus")) {
    m_volume = std::clamp(m_volume + (cmd == QLatin1String("vol_plus") ? kVolumeStep : -kVolumeStep), 0, 100);
    m_push(Json{{"cuvol", m_volume}});
  } else if (cmd == QLatin1String("mute")) {
    m_muted = !m_muted;
    m_push(Json{{"cumute", m_muted}});
  } else if (cmd == QLatin1String("achl") || cmd == QLatin1String("achs") || cmd == QLatin1String("achr")) {
    // The channel is the last letter of the command: "achl" gives "L".
    m_channel = cmd.right(1).toUpper();
    m_push(Json{{"cuch", m_channel.toStdString()}});
  } else if (cmd == QLatin1String("atrack")) {
    bool ok = false;
    const int track = fake::textOf(option).toInt(&ok);
    // Tracks count from 1. Text that is no number or is out of range changes nothing and pushes
    // nothing.
    if (ok && track >= 1 && track <= m_audioTracks) {
      m_audioTrack = track;
      m_push(Json{{"cuat", m_audioTrack}});
    }
  } else if (cmd == QLatin1String("vratio")) {
    m_originalRatio = !m_originalRatio;
    m_push(Json{{"cuoriratio", m_originalRatio}});
  } else if (cmd == QLatin1String("repeat")) {
    m_repeat = m_repeat == QLatin1String("None")  ? QStringLiteral("One")
               : m_repeat == QLatin1String("One") ? QStringLiteral("All")
                                                  : QStringLiteral("None");
    m_push(Json{{"curepeat", m_repeat.toStdString()}});
  } else if (cmd == QLatin1String("togglerandommode")) {
    m_randomMode = !m_randomMode;
    pushQueue();
  } else if (cmd == QLatin1String("shuffle")) {
    // The first entry moves to the end, so the result is predictable: A B C becomes B C A.
    if (m_queue.size() > 1) std::rotate(m_queue.begin(), m_queue.begin() + 1, m_queue.end());
    pushQueue();
  } else if (cmd == QLatin1String("clearplaylist")) {
    m_queue.clear();
    // The index is reset before pushQueue(), so that the reported empty queue carries index 0.
    m_index = 0;
    stopAll();
    pushQueue();
  } else if (cmd == QLatin1String("saveplaylist")) {
    m_catalog.addCollection(QStringLiteral("Saved %1").arg(++m_savedCount), m_queue);
    m_push(Json{{"getplaylistcollection", m_catalog.collectionsAnswer()}});
  } else if (cmd == QLatin1String("toggleqr") || cmd == QLatin1String("v_ctrlbar") ||
             cmd == QLatin1String("v_playlist") || cmd == QLatin1String("sing")) {
    // On-screen things of the player's own window: nothing to report back.
  } else {
    return false;
  }
  return true;
}

// "Next" means directly after the current index; on an empty queue it is the same as appending.
void FakePlayback::addToQueue(const FakeCatalog::Item& item, bool next) {
  if (next && !m_queue.empty())
    m_queue.insert(m_queue.begin() + std::min<size_t>(static_cast<size_t>(m_index) + 1, m_queue.size()),
                   item);
  else
    m_queue.push_back(item);
  pushQueue();
}

// Replacing with an empty list empties the queue, and startCurrent() then stops the player.
// Appending leaves the play state alone.
void FakePlayback::addItems(const std::vector<FakeCatalog::Item>& items, bool replace) {
  if (replace) {
    m_queue = items;
    m_index = 0;
    pushQueue();
    startCurrent();
    return;
  }
  m_queue.insert(m_queue.end(), items.begin(), items.end());
  pushQueue();
}

// The queue is pushed before playing starts, so the index reported by startCurrent() refers to a
// row the remote has already received.
void FakePlayback::playItem(const FakeCatalog::Item& item) {
  m_queue.push_back(item);
  m_index = static_cast<int>(m_queue.size()) - 1;
  pushQueue();
  startCurrent();
}

void FakePlayback::playRow(int row) {
  if (row < 0 || row >= static_cast<int>(m_queue.size())) return;
  m_index = row;
  startCurrent();
}

void FakePlayback::removeRow(int row) {
  if (row < 0 || row >= static_cast<int>(m_queue.size())) return;
  m_queue.erase(m_queue.begin() + row);
  // Removing a row above the current one shifts it up: at index 2, removing row 0 gives index 1
  // and the same item. The clamp covers removing the last row while it is current, and gives 0 for
  // an emptied queue.
  if (row < m_index) --m_index;
  m_index = std::clamp(m_index, 0, std::max(0, static_cast<int>(m_queue.size()) - 1));
  pushQueue();
}

void FakePlayback::moveRow(int from, int to) {
  const int n = static_cast<int>(m_queue.size());
  if (from < 0 || from >= n || to < 0 || to >= n || from == to) return;
  // The copy is needed because erase() destroys the entry. "to" is the row in the finished list:
  // moving 0 to 2 in A B C leaves B C, and inserting at 2 gives B C A.
  const auto item = m_queue[static_cast<size_t>(from)];
  m_queue.erase(m_queue.begin() + from);
  m_queue.insert(m_queue.begin() + to, item);
  pushQueue();
}
