/*
 * Serves the online-video commands from canned data: search rows are computed from their number at
 * each request, while the download queue is one JSON object kept between calls. answer() fills
 * that queue on first use, builds a message for the two search commands and for the list poll, and
 * otherwise edits the queue and returns no message. An edit therefore becomes visible to a client
 * through the next "ytdownloadlist" answer. The numbered thumbnail addresses in rows and queue
 * items have the path form that thumbnail() parses.
 */
#include "fake_vidlane.h"

#include "fake_pictures.h"

#include <QRegularExpression>

using fake::Json;

namespace {

constexpr int kFirstPage = 10;
constexpr int kMorePage = 3;
// The row with this number points at a picture path that thumbnail() rejects, because "missing" is
// not a number.
constexpr int kMissingThumbnail = 4;
// Highest picture number served; it has to cover the search rows (1 to 13) and the numbers used by
// the queue items (1 to 10).
constexpr int kThumbnails = 20;

Json downloadItem(const QString& id, const QString& title, const QString& baseUrl, int number) {
  return Json{{"video_id", id.toStdString()},
              {"title", title.toStdString()},
              {"thumbnail", (baseUrl + QStringLiteral("/ytthumb/%1.jpg").arg(number)).toStdString()},
              {"durationtxt", "3:45"},
              {"views", "1.2M"}};
}

Json initialDownloads(const QString& baseUrl) {
  Json pending = Json::array({downloadItem("p1", "Pending One", baseUrl, 1),
                              downloadItem("p2", "Pending Two", baseUrl, 2),
                              downloadItem("p3", "Pending Three", baseUrl, 3)});
  Json running = Json::array();
  // The three running items differ on purpose in "percent_value": a number, a numeric string and
  // no value at all, so a client meets each form in one list.
  running.push_back(downloadItem("d1", "Running Float", baseUrl, 5));
  running.back()["percent_value"] = 42.7;
  running.push_back(downloadItem("d2", "Running Text", baseUrl, 6));
  running.back()["percent_value"] = "57";
  running.push_back(downloadItem("d3", "Running Unknown", baseUrl, 7));
  running.back().erase("views");
  Json done = Json::array({downloadItem("f1", "Song A", baseUrl, 8)});
  done.back()["file_path"] = "D:/Vidlane/Song A.mp4";
  done.back().erase("durationtxt");
  Json failed = Json::array({downloadItem("e1", "Broken Upload", baseUrl, 9)});
  return Json{{"isadmin", false},
              {"pending", pending},
              {"downloading", running},
              {"downloaded", done},
              {"failed", failed}};
}

}  // namespace

FakeVidlane::FakeVidlane() = default;

// Lists the same words that answer() tests for; a new command has to be added in both places.
bool FakeVidlane::handles(const QString& key) {
  static const QStringList keys{"getytdata",    "getytmoredata", "ytdownloadlist", "ytpendingreorder",
                                "ytwscanceldl", "ytdownload",    "ytkaraoke"};
  return keys.contains(key);
}

Json FakeVidlane::resultRow(int number, const QString& baseUrl) {
  // The number alone decides the row. Number 7 gives the id "vid07abcdef" and the duration "10:49"
  // (3 + 7 minutes, 49 % 60 seconds); number 9 gives "12:03", where the padding keeps two digits.
  // The special cases below then override single fields, so they must follow the construction.
  const QString thumb = number == kMissingThumbnail ? QStringLiteral("/ytthumb/missing.jpg")
                                                    : QStringLiteral("/ytthumb/%1.jpg").arg(number);
  Json row{
      {"url", QStringLiteral("https://www.youtube.com/watch?v=vid%1abcdef")
                  .arg(number, 2, 10, QLatin1Char('0'))
                  .toStdString()},
      {"title", QStringLiteral("Video %1").arg(number).toStdString()},
      {"thumbnail", (baseUrl + thumb).toStdString()},
      {"durationtxt",
       QStringLiteral("%1:%2").arg(3 + number).arg(number * 7 % 60, 2, 10, QLatin1Char('0')).toStdString()},
      {"channel", Json{{"name", QStringLiteral("Channel %1").arg(number).toStdString()}}},
      {"viewstxt", QStringLiteral("%1K views").arg(number * 13).toStdString()}};
  if (number == 2) row.erase("durationtxt");  // a live stream
  if (number == 3) {
    row["karaokefileexist"] = true;
    row["downloadfileexist"] = true;
  }
  if (number == 5) {
    row["btn_ws_karaoke"] = false;
    row["btn_ws_download"] = false;
  }
  if (number == 6) row["durationtxt"] = "12:00";
  if (number == 7)
    row["title"] = "Video 7: a long title that no tile has room for, <b>with markup</b> that stays text";
  return row;
}

std::vector<FakeVidlane::Answer> FakeVidlane::answer(const QString& key, const Json& value,
                                                     const QString& baseUrl, bool admin) {
  // Seeding happens once and writes the current baseUrl into the thumbnails; later calls with
  // another baseUrl leave those items as they are. A list given to setDownloads() beforehand is
  // not null and is kept.
  if (m_downloads.is_null()) m_downloads = initialDownloads(baseUrl);
  if (key == QLatin1String("getytdata")) {
    Json rows = Json::array();
    for (int i = 1; i <= kFirstPage; ++i) rows.push_back(resultRow(i, baseUrl));
    return {{Json{{"getytdata", Json{{"result", rows}, {"hasmore", m_hasMore}}}}, 0}};
  }
  // No page position is remembered: each request yields rows 11 to 13 again. The delay is only
  // handed back with the message; this method does not wait.
  if (key == QLatin1String("getytmoredata")) {
    Json rows = Json::array();
    for (int i = kFirstPage + 1; i <= kFirstPage + kMorePage; ++i) rows.push_back(resultRow(i, baseUrl));
    return {{Json{{"getytmoredata", Json{{"result", rows}, {"hasmore", m_moreHasMore}}}}, m_moreDelayMs}};
  }
  if (key == QLatin1String("ytdownloadlist")) {
    // Works on a copy, so the asking client's admin state never ends up in the stored queue.
    Json list = m_downloads;
    list["isadmin"] = admin;
    return {{Json{{"ytdownloadlist", list}}, 0}};
  }
  Json& pending = m_downloads["pending"];
  if (key == QLatin1String("ytpendingreorder") && value.is_array() && value.size() == 2 &&
      value[1].is_number_integer()) {
    const QString id = fake::textOf(value[0]);
    for (size_t i = 0; i < pending.size(); ++i) {
      if (fake::textOf(pending[i]["video_id"]) != id) continue;
      // The item is copied out before the erase destroys it. The target index counts places in the
      // list without the item: moving "p1" to 2 in p1, p2, p3 leaves p2, p3, inserts at the end
      // and gives p2, p3, p1. Clamping turns 99 into 2 and -1 into 0.
      Json item = pending[i];
      pending.erase(pending.begin() + long(i));
      const long to = std::clamp<long>(value[1].get<long>(), 0, long(pending.size()));
      pending.insert(pending.begin() + to, item);
      break;
    }
  } else if (key == QLatin1String("ytwscanceldl")) {
    const QString id = fake::textOf(value);
    // The break leaves only the inner loop, so both stages are searched. Running and finished
    // downloads are not touched, and an unknown id changes nothing.
    for (const char* stage : {"pending", "failed"}) {
      Json& list = m_downloads[stage];
      for (size_t i = 0; i < list.size(); ++i)
        if (fake::textOf(list[i]["video_id"]) == id) {
          list.erase(list.begin() + long(i));
          break;
        }
    }
  } else if ((key == QLatin1String("ytdownload") || key == QLatin1String("ytkaraoke")) && value.is_object()) {
    // The counter is raised before use, so the first added item is "n101". Both commands append to
    // the pending stage alike, and nothing here moves an item on to another stage.
    Json item = downloadItem(QStringLiteral("n%1").arg(++m_nextDownload),
                             fake::textOf(value.value("title", Json(""))), baseUrl, 10);
    item["durationtxt"] = value.value("duration", Json("0:00"));
    pending.push_back(item);
  }
  return {};
}

std::optional<QByteArray> FakeVidlane::thumbnail(const QString& path) {
  static const QRegularExpression known(QStringLiteral("^/ytthumb/(\\d+)\\.jpg$"));
  const auto match = known.match(path);
  if (!match.hasMatch()) return std::nullopt;
  const int number = match.captured(1).toInt();
  // toInt() yields 0 for digits too large for an int, so the lower bound turns those away as well.
  if (number < 1 || number > kThumbnails) return std::nullopt;
  return QByteArray::fromBase64(QByteArray::fromStdString(fake::thumbnailBase64(number)));
}
