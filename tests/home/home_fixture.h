#pragma once

// A remote linked to the fake player, with the player's feature map, keyboards and libraries as a test
// sets them, and the frames the player received since a mark.
#include "../link/link_fixture.h"

#include "core/commands/link_commands.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace korvane::testing {

struct HomeFixture {
  LinkFixture f;

  // Linked and settled; answers overrides the fake player's answers to the connect-time requests
  // ("gas", "kb", "getlibraries", ...). The records start empty.
  bool setUp(const QHash<QString, Json>& answers = {}) {
    f.setUp();
    for (auto it = answers.begin(); it != answers.end(); ++it) f.player->setInitialAnswer(it.key(), *it);
    if (!f.connectAndSettle(f.addPlayer())) return false;
    f.player->clearRecords();
    return true;
  }
  void tearDown() { f.tearDown(); }

  // What the remote sent since the last clearRecords, without pings and the fixture's own markers; every
  // frame sent before the call has arrived.
  [[nodiscard]] QStringList frames() {
    if (!f.flushToPlayer()) return {QStringLiteral("<flush failed>")};
    QStringList texts;
    for (const QString& text : f.player->receivedTextFrames()) {
      if (text != cmd::ping() && !text.startsWith(QLatin1String("{\"flush\":"))) texts << text;
    }
    return texts;
  }
  void clearFrames() { f.player->clearRecords(); }
  void push(const Json& message) { f.player->sendText(QString::fromStdString(message.dump())); }
};

// Saves a grab of widget into the screenshot folder.
inline bool saveScreenshot(QWidget* widget, const QString& fileName) {
  const QString folder = qEnvironmentVariable("KR_SCREENSHOT_DIR", QDir::tempPath() + "/korvane-screenshots");
  if (!QDir().mkpath(folder)) return false;
  const QString path = QDir(folder).filePath(fileName);
  qInfo() << "saved" << path;
  return widget->grab().save(path);
}

}  // namespace korvane::testing
