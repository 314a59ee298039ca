#pragma once

// The library pages against a fake player: a connected remote, rows and artists pushed by the player,
// and what the remote sent to it since a point in time.
#include "../link/link_fixture.h"

#include "data/server_data_controller.h"
#include "features/artists/artists_controller.h"
#include "features/library/library_detail_controller.h"

#include <QDir>
#include <QPalette>
#include <QTest>
#include <QWidget>

namespace korvane::testing {

struct LibraryFixture : LinkFixture {
  ServerDataController* data() { return Registry::instance().find<ServerDataController>(); }
  LibraryDetailController* library() { return Registry::instance().find<LibraryDetailController>(); }
  ArtistsController* artists() { return Registry::instance().find<ArtistsController>(); }

  // Connected, the initial answers applied, nothing recorded yet.
  bool connectPlayer() {
    if (!connectAndSettle(addPlayer())) return false;
    player->clearRecords();
    return true;
  }

  // A media row of fields fields (9, 10, ...), with id and title from n.
  static Json row(int id, const QString& title, int fields = 9, int favourite = 0,
                  const QString& path = QStringLiteral("D:\\Media\\Songs/a.mp4")) {
    Json r = Json::array(
        {id, title.toStdString(), 215, path.toStdString(), 0, "Artist", favourite, "1080p", "2024"});
    if (fields > 9) r.push_back("Live");
    while (int(r.size()) > fields) r.erase(r.size() - 1);
    return r;
  }

  // The player sends a page of library items; returns once the remote has applied it.
  bool pushItems(const Json& rows, int limitPageIndex = 0, int pageSize = 10, int totalPage = 1) {
    QObject context;
    bool applied = false;
    data()->libraryItems.onChange(&context, [&](const MediaRows&) { applied = true; });
    player->sendJson(Json{{"getlibraryitemsv207",
                           {{"items", rows},
                            {"limitpageindex", limitPageIndex},
                            {"pagesize", pageSize},
                            {"totalpage", totalPage}}}});
    return QTest::qWaitFor([&] { return applied; }, 5000);
  }

  // The player's feature map, as the player would send it.
  bool pushGas(const Json& gas) {
    player->sendJson(Json{{"gas", gas}});
    return QTest::qWaitFor([&] { return data()->gas == gas; }, 5000);
  }

  // The text frames the remote sent since the records were last cleared, without pings and flush markers;
  // flushes first so that everything sent has arrived.
  QStringList sent() {
    flushToPlayer();
    QStringList out;
    for (const QString& text : player->receivedTextFrames())
      if (!text.contains(QLatin1String("\"ping\"")) && !text.contains(QLatin1String("\"flush\"")))
        out << text;
    return out;
  }

  // As sent(), and forgets them: the next call starts from here.
  QStringList takeSent() {
    const QStringList frames = sent();
    player->clearRecords();
    return frames;
  }
  // Everything sent so far has arrived and is forgotten.
  void mark() { takeSent(); }

  // A window of the app's dark backdrop colour, as the pages sit on it in the main screen.
  static std::unique_ptr<QWidget> darkWindow(int w, int h) {
    auto window = std::make_unique<QWidget>();
    window->resize(w, h);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(0x0B, 0x0F, 0x14));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    return window;
  }

  static void screenshot(QWidget* widget, const QString& name) {
    const QString dir = qEnvironmentVariable("KR_SCREENSHOT_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
  }
};

}  // namespace korvane::testing
