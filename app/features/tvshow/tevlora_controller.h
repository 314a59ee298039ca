#pragma once

#include "core/commands/send_function.h"
#include "core/helpers/controller.h"
#include "core/helpers/json.h"
#include "core/helpers/observable.h"

#include <QList>
#include <QStringList>

class QTimer;

namespace korvane {

// State of the TV-channel pages: the player's channel files, the groups and channels of the open file,
// the search and the favourite channels.
class TevloraController final : public Controller {
  Q_OBJECT
 public:
  // The channel search box; its text goes with the channel-file request after connecting.
  TextValue searchController;
  Observable<int> fileIndex{0};
  // Position of the open group in groupNames; -1 when the player found no channels.
  Observable<int> groupIndex{0};
  Observable<QString> searchText;
  // Notice of the last channel answer that found nothing; no page shows it.
  const Observable<QString>& statusText = m_statusText;
  // The player's channel files, each a map with "filename" and "groupdata".
  const Observable<Json>& channelFiles = m_channelFiles;
  const Observable<QStringList>& groupNames = m_groupNames;
  // Group name -> its channels, as the player sent them.
  const Observable<Json>& channelsByGroup = m_channelsByGroup;
  // Rows [logo, name, URL], rebuilt by the favourites page from the stored favourite channels.
  Observable<QList<QStringList>> favoriteChannels;

  TevloraController();

  // "gettvshowfilev3": a non-empty list becomes channelFiles (an open file past its end moves to the last
  // one); an empty one empties them and sets the status text. A value that is not a list is ignored
  // (false).
  bool setChannelFiles(const Json& files);
  // "gettvshowitemsv3": a non-empty map becomes channelsByGroup with its keys sorted without letter case
  // as groupNames and the first group open; an empty one empties both, groupIndex -1 and the status text.
  // The readers of channelsByGroup are told in both cases. A value that is not a map is ignored (false).
  bool setChannels(const Json& channels);
  // Tells the readers of channelsByGroup again (another page chose a group).
  void refreshChannels() { m_channelsByGroup.refresh(); }

  // The channel search: searchText follows text at once; the request for the open file goes out once the
  // text has stayed the same for the search debounce, also when the page that asked is gone by then. No
  // request while no channel file is open.
  void search(const QString& text, SendFunction send);
  [[nodiscard]] bool isSearchPending() const;
  // Steps to the previous (-1) or next (+1) channel file and asks for its channels; false (nothing sent)
  // beyond either end.
  bool moveFile(int step, const SendFunction& send);
  // Stops a pending search, empties the search and asks the player for its channel files again.
  void refreshFiles(const SendFunction& send);

  // The open file's entry ("filename" may be missing) and its name as the commands carry it.
  [[nodiscard]] bool hasFileAt(int index) const;
  [[nodiscard]] QString fileNameAt(int index) const;
  // The group the grid shows: groupIndex, or the first group when it lies outside groupNames; -1 when
  // there are no groups.
  [[nodiscard]] int shownGroupIndex() const;
  // The channel rows of a group, and of the shown group.
  [[nodiscard]] QList<QStringList> channelsOf(const QString& group) const;
  [[nodiscard]] QList<QStringList> shownChannels() const;

 private:
  Observable<QString> m_statusText;
  Observable<Json> m_channelFiles{Json::array()};
  Observable<QStringList> m_groupNames;
  Observable<Json> m_channelsByGroup{Json::object()};
  QTimer* m_searchTimer;
  QString m_pendingSearch;
  SendFunction m_searchSend;
};

}  // namespace korvane
