#include "fake_catalog.h"

#include "fake_pictures.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cmath>

using fake::intOf;
using fake::Json;
using fake::textOf;

namespace {

const QStringList kArtistNames = {QStringLiteral("Aung Min"),     QStringLiteral("Nilar Win"),
                                  QStringLiteral("The Lanterns"), QStringLiteral("Kyaw Zin"),
                                  QStringLiteral("Moe Thu"),      QStringLiteral("Blue River")};

bool matches(const QString& text, const QString& search, const QString& method) {
  if (search.isEmpty()) return true;
  if (method == QLatin1String("start")) return text.startsWith(search, Qt::CaseInsensitive);
  if (method == QLatin1String("end")) return text.endsWith(search, Qt::CaseInsensitive);
  return text.contains(search, Qt::CaseInsensitive);
}

Json pageOf(const Json& query, int count, Json rows, const char* listKey) {
  const int pageSize = std::max(1, intOf(query.value("pagesize", Json()), 10));
  const int page = std::max(1, intOf(query.value("currentpage", Json()), 1));
  const int first = (page - 1) * pageSize;
  Json slice = Json::array();
  for (int i = first; i < std::min(count, first + pageSize); ++i)
    slice.push_back(rows[static_cast<size_t>(i)]);
  Json answer = Json::object();
  answer[listKey] = std::move(slice);
  answer["limitpageindex"] = first;
  answer["pagesize"] = pageSize;
  answer["currentpage"] = page;
  answer["totalpage"] = (count + pageSize - 1) / pageSize;
  return answer;
}

}  // namespace

FakeCatalog::FakeCatalog() {
  m_libraries = {{1, QStringLiteral("Karaoke"), QStringLiteral("video")},
                 {2, QStringLiteral("Movies"), QStringLiteral("Video")},
                 {3, QStringLiteral("Songs"), QStringLiteral("audio")}};
  makeItems();
  m_collections.push_back(
      {QStringLiteral("Party Mix"),
       {{QStringLiteral("Karaoke 01"), QStringLiteral("D:\\Media\\Karaoke\\karaoke_01.mp4")},
        {QStringLiteral("Karaoke 02"), QStringLiteral("D:\\Media\\Karaoke\\karaoke_02.mp4")}}});
  m_collections.push_back({QStringLiteral("Slow Songs"),
                           {{QStringLiteral("Songs 03"), QStringLiteral("D:\\Media\\Songs\\songs_03.mp3")}}});
  m_userFiles = {QStringLiteral("welcome.mp4"), QStringLiteral("birthday.mp3")};
}

void FakeCatalog::makeItems() {
  m_items.clear();
  for (const Library& library : m_libraries) {
    const bool audio = library.kind.compare(QLatin1String("audio"), Qt::CaseInsensitive) == 0;
    for (int n = 1; n <= m_itemsPerLibrary; ++n) {
      Item item;
      // Ids stay short in the usual small catalogue; a large one moves them apart.
      item.id = library.id * (m_itemsPerLibrary < 1000 ? 1000 : 1000000) + n;
      item.libraryId = library.id;
      item.kind = library.kind;
      item.title = QStringLiteral("%1 %2").arg(library.name).arg(n, 2, 10, QLatin1Char('0'));
      item.lengthSeconds = 150 + (n * 37) % 180;
      item.path = QStringLiteral("D:\\Media\\%1\\%2_%3.%4")
                      .arg(library.name)
                      .arg(library.name.toLower())
                      .arg(n, 2, 10, QLatin1Char('0'))
                      .arg(audio ? QStringLiteral("mp3") : QStringLiteral("mp4"));
      item.artistId = library.id * 100 + 1 + (n - 1) % m_artistsPerLibrary;
      item.favourite = n % 7 == 0 && n < 100;  // the favourites answer stays small
      item.number = n;
      m_items.push_back(item);
    }
  }
}

void FakeCatalog::setSize(int itemsPerLibrary, int artistsPerLibrary) {
  m_itemsPerLibrary = std::max(0, itemsPerLibrary);
  m_artistsPerLibrary = std::clamp(artistsPerLibrary, 1, 99);
  makeItems();
}

bool FakeCatalog::removeItem(const QString& itemKey) {
  const Item* item = findItemByKey(itemKey);
  if (!item) return false;
  const int id = item->id;
  m_items.erase(std::remove_if(m_items.begin(), m_items.end(), [id](const Item& i) { return i.id == id; }),
                m_items.end());
  return true;
}

const FakeCatalog::Item* FakeCatalog::findItem(int id) const {
  const auto it = std::find_if(m_items.begin(), m_items.end(), [id](const Item& i) { return i.id == id; });
  return it == m_items.end() ? nullptr : &*it;
}

const FakeCatalog::Item* FakeCatalog::findItemByKey(const QString& itemKey) const {
  bool ok = false;
  const int id = itemKey.section(QLatin1Char('_'), 0, 0).trimmed().toInt(&ok);
  return ok ? findItem(id) : nullptr;
}

bool FakeCatalog::setFavourite(int id, bool on) {
  for (Item& item : m_items) {
    if (item.id == id) {
      item.favourite = on;
      return true;
    }
  }
  return false;
}

std::vector<FakeCatalog::Item> FakeCatalog::itemsOfArtists(const QString& kind,
                                                           const std::vector<int>& artistIds) const {
  std::vector<Item> found;
  for (const Item& item : m_items)
    if (item.kind.compare(kind, Qt::CaseInsensitive) == 0 &&
        std::find(artistIds.begin(), artistIds.end(), item.artistId) != artistIds.end())
      found.push_back(item);
  return found;
}

QString FakeCatalog::artistName(int artistId) const {
  const int k = artistId % 100;
  const QString name = kArtistNames.value((k - 1 + kArtistNames.size()) % kArtistNames.size());
  return k > kArtistNames.size() ? QStringLiteral("%1 %2").arg(name).arg(k) : name;
}

Json FakeCatalog::mediaRow(const Item& item) const {
  // Mostly real pictures; some items have none (0), and a few send text that is no picture at all.
  Json thumbnail = 0;
  if (item.number % 17 == 0)
    thumbnail = fake::invalidBase64();
  else if (item.number % 19 == 0)
    thumbnail = fake::base64OfNoPicture();
  else if (item.number % 10 != 3)
    thumbnail = fake::thumbnailBase64(item.id);
  // id, title, length, path, thumbnail, info 1, favourite flag, info 2, info 3, and for some an extra line
  Json row =
      Json::array({item.id, item.title.toStdString(), item.lengthSeconds, item.path.toStdString(), thumbnail,
                   artistName(item.artistId).toStdString(), item.favourite ? 1 : 0,
                   item.kind.compare(QLatin1String("audio"), Qt::CaseInsensitive) == 0 ? "MP3" : "1080p",
                   std::to_string(2000 + item.id % 25)});
  if (item.number % 4 == 0) row.push_back("Live at the Lantern Hall");
  return row;
}

Json FakeCatalog::librariesAnswer() const {
  Json rows = Json::array();
  for (const Library& library : m_libraries)
    rows.push_back(Json::array({library.id, library.name.toStdString(), library.kind.toStdString()}));
  return rows;
}

Json FakeCatalog::favouritesAnswer() const {
  Json rows = Json::array();
  for (const Item& item : m_items) {
    if (!item.favourite) continue;
    Json row = mediaRow(item);
    row[0] = QStringLiteral("%1_%2").arg(item.id).arg(item.kind).toStdString();
    rows.push_back(std::move(row));
  }
  return rows;
}

Json FakeCatalog::itemsPage(const QString& libraryKey, const Json& query) const {
  const Json q = query.is_object() ? query : Json::object();
  const int libraryId = libraryKey.section(QLatin1Char('_'), 0, 0).trimmed().toInt();
  const QString search = textOf(q.value("q_str", Json("")));
  const QString method = textOf(q.value("wildcard", Json("contain")));
  std::vector<int> artists;
  if (q.contains("artists") && q["artists"].is_array())
    for (const Json& a : q["artists"]) artists.push_back(intOf(a, -1));

  Json rows = Json::array();
  int count = 0;
  for (const Item& item : m_items) {
    if (item.libraryId != libraryId || !matches(item.title, search, method)) continue;
    if (!artists.empty() && std::find(artists.begin(), artists.end(), item.artistId) == artists.end())
      continue;
    rows.push_back(mediaRow(item));
    ++count;
  }
  Json page = pageOf(q, count, std::move(rows), "items");
  page.erase("currentpage");
  return page;
}

Json FakeCatalog::artistsPage(const Json& query) const {
  const Json q = query.is_object() ? query : Json::object();
  const int libraryId = intOf(q.value("libid", Json()), -1);
  const QString search = textOf(q.value("q_str", Json("")));
  const QString method = textOf(q.value("wildcard", Json("contain")));
  Json rows = Json::array();
  int count = 0;
  for (int k = 1; k <= m_artistsPerLibrary; ++k) {
    const int artistId = libraryId * 100 + k;
    const QString name = artistName(artistId);
    if (!matches(name, search, method)) continue;
    const Json photo = k % 3 == 0 ? Json(0) : Json(fake::artistPhotoBase64(artistId));
    rows.push_back(Json{{"artist_id", artistId},
                        {"libid", libraryId},
                        {"artist_name", name.toStdString()},
                        {"artist_photo", photo}});
    ++count;
  }
  return pageOf(q, count, std::move(rows), "artists");
}

Json FakeCatalog::collectionsAnswer() const {
  Json rows = Json::array();
  for (const auto& collection : m_collections)
    rows.push_back(Json{{"filename", collection.first.toStdString()},
                        {"count", static_cast<int>(collection.second.size())}});
  return rows;
}

Json FakeCatalog::collectionItems(const QString& name) const {
  Json rows = Json::array();
  for (const auto& collection : m_collections) {
    if (collection.first != name) continue;
    for (const auto& entry : collection.second)
      rows.push_back(Json::array({entry.first.toStdString(), entry.second.toStdString()}));
  }
  return rows;
}

void FakeCatalog::addCollection(const QString& name, const std::vector<Item>& items) {
  std::vector<std::pair<QString, QString>> entries;
  for (const Item& item : items) entries.emplace_back(item.title, item.path);
  m_collections.push_back({name, entries});
}

namespace {

// The channel files: F1 with three groups of three channels, F2 with two smaller groups.
const std::vector<std::pair<QString, std::vector<std::pair<QString, int>>>> kTvFiles = {
    {QStringLiteral("F1"),
     {{QStringLiteral("News"), 3}, {QStringLiteral("Music"), 3}, {QStringLiteral("sports"), 3}}},
    {QStringLiteral("F2"), {{QStringLiteral("Movies"), 2}, {QStringLiteral("Kids"), 1}}},
};

}  // namespace

Json FakeCatalog::tvFilesAnswer() const {
  Json files = Json::array();
  for (const auto& [file, groups] : kTvFiles) {
    Json groupData = Json::array();
    for (const auto& [group, count] : groups) groupData.push_back(Json::array({group.toStdString(), count}));
    files.push_back(Json{{"filename", file.toStdString()}, {"groupdata", groupData}});
  }
  return files;
}

Json FakeCatalog::tvChannels(const QString& file, const QString& group, const QString& search,
                             const QString& baseUrl) const {
  Json answer = Json::object();
  for (const auto& [name, groups] : kTvFiles) {
    if (name != file && !(file.isEmpty() && name == kTvFiles.front().first)) continue;
    for (const auto& [groupName, count] : groups) {
      if (!group.isEmpty() && groupName != group) continue;
      Json rows = Json::array();
      for (int n = 1; n <= count; ++n) {
        const QString channel = QStringLiteral("%1 %2").arg(groupName).arg(n);
        if (!search.isEmpty() && !channel.contains(search, Qt::CaseInsensitive)) continue;
        // Logos and streams point at the player's own web port, so nothing leaves the machine. "News 2"
        // names a logo that is not there (404), "sports 3" has none.
        const QString stem = QStringLiteral("%1-%2").arg(groupName.toLower()).arg(n);
        const QString logo = channel == QLatin1String("sports 3") ? QString()
                             : channel == QLatin1String("News 2")
                                 ? baseUrl + QStringLiteral("/logo/missing.png")
                                 : baseUrl + QStringLiteral("/logo/%1.png").arg(stem);
        rows.push_back(Json::array(
            {logo.toStdString(), channel.toStdString(),
             QStringLiteral("%1/tv/%2/%3.m3u8").arg(baseUrl, groupName.toLower()).arg(n).toStdString()}));
      }
      if (!rows.empty()) answer[groupName.toStdString()] = std::move(rows);
    }
  }
  return answer;
}

namespace {

// "<root>,,<name>" as one folder path with "\\" between segments: "." and empty segments dropped, "/" read
// as "\\" (the player is a Windows PC).
QString folderOf(const QString& argument) {
  const QString joined = argument.section(QStringLiteral(",,"), 0, 0) + QLatin1Char('\\') +
                         argument.section(QStringLiteral(",,"), 1);
  QStringList segments;
  for (const QString& part : QString(joined).replace(u'/', u'\\').split(u'\\', Qt::SkipEmptyParts))
    if (part != QLatin1String(".")) segments << part;
  return segments.join(u'\\');
}

struct DriveFile {
  const char* name;
  const char* ext;
};

struct DriveFolder {
  const char* path;
  std::vector<const char*> dirs;
  std::vector<DriveFile> files;
};

// The network drive: nested folders, a folder the remote's default exclusions hide, empty folders and
// extensions written in several ways.
const std::vector<DriveFolder>& networkDrive() {
  static const std::vector<DriveFolder> drive = {
      {"",
       {"Movies", "Music", "Excl 18+", "Empty"},
       {{"Intro.MP4", "MP4"}, {"clip.mp4", ".mp4"}, {"trailer.mov", "mov"}, {"notes.txt", "txt"}}},
      {"Movies", {"Action"}, {{"live_show.mkv", "mkv"}}},
      {"Movies\\Action", {"2020"}, {{"chase.mp4", "mp4"}}},
      {"Movies\\Action\\2020", {}, {{"finale.mp4", "mp4"}, {"theme.mp3", "mp3"}}},
      {"Music", {"Live"}, {{"song.mp3", "mp3"}}},
      {"Music\\Live", {"Empty"}, {{"x.mp3", "mp3"}}},
      {"Excl 18+", {}, {{"hidden.mp4", "mp4"}}},
  };
  return drive;
}

}  // namespace

Json FakeCatalog::networkFiles(const QString& argument) const {
  const QString folder = folderOf(argument);
  const QString base =
      folder.isEmpty() ? QStringLiteral("\\\\nas\\share") : QStringLiteral("\\\\nas\\share\\") + folder;
  Json list = Json::array();
  for (const DriveFolder& f : networkDrive()) {
    if (folder.compare(QLatin1String(f.path), Qt::CaseInsensitive) != 0) continue;
    for (const char* dir : f.dirs)
      list.push_back(Json{{"name", dir},
                          {"type", "dir"},
                          {"ext", ""},
                          {"full_path", (base + QLatin1Char('\\') + QLatin1String(dir)).toStdString()}});
    for (const DriveFile& file : f.files)
      list.push_back(
          Json{{"name", file.name},
               {"type", "file"},
               {"ext", file.ext},
               {"full_path", (base + QLatin1Char('\\') + QLatin1String(file.name)).toStdString()}});
  }
  // A folder the drive does not have lists as empty, the way a missing disk does.
  return Json{{"root", folder.isEmpty() ? "." : folder.toStdString()}, {"filelist", list}};
}

Json FakeCatalog::userFiles(const QString& argument) const {
  const QString folder = folderOf(argument);
  Json dirs = Json::array();
  Json files = Json::array();
  const auto file = [&files](const QString& name) {
    files.push_back(
        Json{{"name", name.toStdString()}, {"ext", QFileInfo(name).suffix().toLower().toStdString()}});
  };
  if (folder.isEmpty()) {
    dirs = Json::array({"Music", "Shared"});
    for (const QString& name : m_userFiles) file(name);
  } else if (folder == QLatin1String("Music")) {
    dirs = Json::array({"Live"});
  } else if (folder == QLatin1String("Music\\Live")) {
    dirs = Json::array({"A", "B", "Sub"});
    file(QStringLiteral("x.mp3"));
  }
  // The top level answers with the root as asked: "" for ",,", "." for ".,,".
  const QString asked = argument.section(QStringLiteral(",,"), 0, 0);
  const QString root = folder.isEmpty() ? (asked == QLatin1String(".") ? asked : QString()) : folder;
  return Json{{"root", root.toStdString()}, {"dirs", dirs}, {"files", files}};
}

void FakeCatalog::addUserFile(const QString& fileName) {
  if (!fileName.isEmpty() && !m_userFiles.contains(fileName)) m_userFiles.append(fileName);
}
