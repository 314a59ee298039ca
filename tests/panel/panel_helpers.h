#pragma once

// Shared steps of the panel and bar tests: a remote linked to the fake player, the frames it received
// after a mark, and controls found the way a screen reader finds them.
#include "../link/link_fixture.h"

#include "core/commands/link_commands.h"
#include "core/helpers/timings.h"
#include "shared/widgets/control_button.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace korvane::testing {

struct PanelFixture {
  LinkFixture f;

  // Linked, the connect-time requests and answers done, the pair delay at its real 200 ms.
  bool setUp() {
    f.setUp();
    Timings::current().delayedPairMs = 200;
    if (!f.connectTo(f.addPlayer())) return false;
    // The answers to the connect-time requests have arrived once the equalizer answer is in.
    QTest::qWait(150);
    f.player->clearRecords();
    return true;
  }
  void tearDown() { f.tearDown(); }

  // What the remote sent, without the link's own pings.
  [[nodiscard]] QStringList frames() const {
    QStringList texts = f.player->receivedTextFrames();
    texts.removeAll(cmd::ping());
    return texts;
  }
  // Waits until the fake player received text; false when it did not within the time.
  bool waitForFrame(const QString& text, int timeoutMs = 3000) const {
    return QTest::qWaitFor([&] { return frames().contains(text); }, timeoutMs);
  }
  // The player's state message, and time for the link to hand it on.
  void push(const QString& json) const {
    f.player->sendText(json);
    QTest::qWait(80);
  }
};

inline ControlButton* buttonNamed(const QWidget* root, const QString& name) {
  for (ControlButton* b : root->findChildren<ControlButton*>()) {
    if (b->accessibleName() == name) return b;
  }
  return nullptr;
}

inline QStringList visibleButtonNames(const QWidget* root) {
  QStringList names;
  for (ControlButton* b : root->findChildren<ControlButton*>()) {
    if (b->isVisibleTo(root->window())) names << b->accessibleName();
  }
  return names;
}

// Saves image over the app's background colour, so that translucent edges read as they do on screen.
inline bool saveScreenshot(const QWidget* widget, const QString& fileName, QSize canvas = {}) {
  const QString folder = qEnvironmentVariable("KR_SCREENSHOT_DIR", QDir::tempPath() + "/korvane-screenshots");
  if (!QDir().mkpath(folder)) return false;
  const QPixmap shot = const_cast<QWidget*>(widget)->grab();
  if (canvas.isEmpty()) canvas = shot.size() / shot.devicePixelRatio() + QSize(48, 48);
  QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  QLinearGradient bg(0, 0, canvas.width(), canvas.height());
  bg.setColorAt(0, QColor(0x10, 0x1a, 0x2a));
  bg.setColorAt(1, QColor(0x06, 0x08, 0x0c));
  painter.fillRect(image.rect(), bg);
  const QSize s = shot.size() / shot.devicePixelRatio();
  painter.drawPixmap(QPoint((canvas.width() - s.width()) / 2, (canvas.height() - s.height()) / 2), shot);
  painter.end();
  const QString path = QDir(folder).filePath(fileName);
  qInfo() << "saved" << path;
  return image.save(path);
}

}  // namespace korvane::testing
