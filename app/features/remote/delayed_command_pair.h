#pragma once

#include <QObject>
#include <QString>

namespace korvane {

class WebsocketController;

// Two commands with a pause between them (replay: stop, then play). The first goes out now; the pending
// second one is a child of the link, so it still goes out when the button that started it is gone, and
// is dropped together with the link. Every start is its own pair.
class DelayedCommandPair final : public QObject {
  Q_OBJECT
 public:
  // Sends first through the registered link and second delayMs later (the timings' pair delay when
  // negative). Returns the pending pair (owned by the link), or nullptr when there is no link.
  static DelayedCommandPair* start(const QString& first, const QString& second, int delayMs = -1);

 private:
  DelayedCommandPair(WebsocketController* link, QString second, int delayMs);
  void fire();

  WebsocketController* m_link;
  QString m_second;
};

}  // namespace korvane
