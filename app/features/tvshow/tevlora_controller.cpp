/*
 * Turns two kinds of player answer into observable state, rejecting a wrongly typed value before
 * anything changes.
 */
#include "features/tvshow/tevlora_controller.h"

#include <algorithm>

namespace korvane {

bool TevloraController::setChannelFiles(const Json& files) {
  if (!files.is_array()) return false;
  if (files.empty()) {
    m_statusText.set(QStringLiteral("No Tevlora File!"));
    m_channelFiles.set(Json::array());
    return true;
  }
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

}  // namespace korvane
