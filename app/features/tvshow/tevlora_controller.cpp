#include "features/tvshow/tevlora_controller.h"

#include "core/commands/tvshow_commands.h"
#include "core/helpers/timings.h"
#include "features/tvshow/channel_rows.h"

#include <QTimer>

#include <algorithm>

namespace korvane {

TevloraController::TevloraController() : m_searchTimer(new QTimer(this)) {
  m_searchTimer->setSingleShot(true);
  connect(m_searchTimer, &QTimer::timeout, this, [this] {
    const SendFunction send = std::move(m_searchSend);
    m_searchSend = {};
    if (!hasFileAt(fileIndex())) return;
    searchText.set(m_pendingSearch);
    if (send) send(cmd::tvShowSearch(fileNameAt(fileIndex()), m_pendingSearch));
  });
}

bool TevloraController::setChannelFiles(const Json& files) {
  if (!files.is_array()) return false;
  if (files.empty()) {
    m_statusText.set(QStringLiteral("No Tevlora File!"));
    m_channelFiles.set(Json::array());
    return true;
  }
  // A shorter list than before: the open file would lie past its end, so the last one opens.
  if (fileIndex() >= int(files.size()) || fileIndex() < 0) fileIndex.set(int(files.size()) - 1);
  m_channelFiles.set(files);
  return true;
}

bool TevloraController::setChannels(const Json& channels) {
  if (!channels.is_object()) return false;
  if (channels.empty()) {
    m_channelsByGroup.edit() = Json::object();
    m_groupNames.set({});
    groupIndex.set(-1);
    m_statusText.set(QStringLiteral("No channels found for this search."));
  } else {
    // The stable sort keeps names that differ only in case in the map's iteration order.
    QStringList names;
    for (auto it = channels.begin(); it != channels.end(); ++it) names.append(toQString(it.key()));
    // Lower-case forms compared code unit by code unit.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    m_channelsByGroup.edit() = channels;
    m_groupNames.set(names);
    groupIndex.set(0);
  }
  // Comes last so that readers of the map find the group names and the open index already matching
  // it.
  m_channelsByGroup.refresh();
  return true;
}

void TevloraController::search(const QString& text, SendFunction send) {
  searchText.set(text);
  m_pendingSearch = text;
  m_searchSend = std::move(send);
  m_searchTimer->start(Timings::current().tvSearchDebounceMs);
}

bool TevloraController::isSearchPending() const { return m_searchTimer->isActive(); }

bool TevloraController::moveFile(int step, const SendFunction& send) {
  const int next = fileIndex() + step;
  if (next < 0 || !hasFileAt(next)) return false;
  fileIndex.set(next);
  if (send) send(cmd::tvShowFileStep(fileNameAt(next), searchText()));
  return true;
}

void TevloraController::refreshFiles(const SendFunction& send) {
  // A search still waiting would bring its text back under the emptied field.
  m_searchTimer->stop();
  m_searchSend = {};
  m_pendingSearch.clear();
  searchController.set(QString());
  searchText.set(QString());
  if (send) send(cmd::tvShowFiles());
}

bool TevloraController::hasFileAt(int index) const {
  const Json& files = m_channelFiles();
  return files.is_array() && index >= 0 && size_t(index) < files.size();
}

QString TevloraController::fileNameAt(int index) const {
  if (!hasFileAt(index)) return {};
  const Json& entry = m_channelFiles()[size_t(index)];
  if (!entry.is_object() || !entry.contains("filename")) return {};
  const Json& name = entry["filename"];
  return name.is_string() || name.is_number() ? textForm(name) : QString();
}

int TevloraController::shownGroupIndex() const {
  const int count = int(m_groupNames().size());
  if (count == 0) return -1;
  const int index = groupIndex();
  return index < 0 || index >= count ? 0 : index;
}

QList<QStringList> TevloraController::channelsOf(const QString& group) const {
  const Json& channels = m_channelsByGroup();
  const std::string key = group.toStdString();
  if (!channels.is_object() || !channels.contains(key)) return {};
  return channel_rows::rowsOf(channels[key]);
}

QList<QStringList> TevloraController::shownChannels() const {
  const int index = shownGroupIndex();
  return index < 0 ? QList<QStringList>() : channelsOf(m_groupNames()[index]);
}

}  // namespace korvane
