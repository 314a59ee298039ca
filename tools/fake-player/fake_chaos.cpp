#include "fake_chaos.h"

#include "fake_player.h"

#include <QLoggingCategory>

#include <array>
#include <utility>

Q_LOGGING_CATEGORY(lcChaos, "korvane.fakeplayer.chaos")

namespace {

// The remote refuses any message above 64 MB; a frame just over it must end the link, not the remote.
constexpr qint64 kHugeFrameBytes = 64LL * 1024 * 1024 + 4096;
// Longer than the remote's 30 s silence guard, so that a playing remote gives the link up.
constexpr int kSilenceMinMs = 36000;
constexpr int kSilenceMaxMs = 45000;
// Time for the remote to see the player playing before it falls silent.
constexpr int kPlayBeforeSilenceMs = 2500;
constexpr int kRefuseMinMs = 5000;
constexpr int kRefuseMaxMs = 40000;
constexpr int kGapMinMs = 3000;
constexpr int kGapMaxMs = 15000;
// The player's records would grow for as long as the run lasts; nobody reads them in this mode.
constexpr int kRecordsTrimMs = 60000;

}  // namespace

FakeChaos::FakeChaos(FakePlayer& player, quint32 seed, qint64 durationMs, Report report, QObject* parent)
    : QObject(parent),
      m_player(player),
      m_random(seed),
      m_durationMs(durationMs),
      m_report(std::move(report)) {
  m_next.setSingleShot(true);
  connect(&m_next, &QTimer::timeout, this, &FakeChaos::act);
  m_episodeEnd.setSingleShot(true);
  connect(&m_episodeEnd, &QTimer::timeout, this, &FakeChaos::endEpisode);
  m_recordsTrim.setInterval(kRecordsTrimMs);
  connect(&m_recordsTrim, &QTimer::timeout, this, [this] { m_player.clearRecords(); });
}

void FakeChaos::start() {
  m_clock.start();
  m_recordsTrim.start();
  scheduleNext(kGapMinMs, kGapMaxMs);
}

bool FakeChaos::timeIsUp() const { return m_durationMs > 0 && m_clock.elapsed() >= m_durationMs; }

void FakeChaos::scheduleNext(int minMs, int maxMs) {
  if (timeIsUp()) {
    finish();
    return;
  }
  m_next.start(static_cast<int>(m_random.bounded(minMs, maxMs + 1)));
}

QString FakeChaos::nameOf(Kind kind) {
  switch (kind) {
    case Kind::Drop:
      return QStringLiteral("drop");
    case Kind::Close:
      return QStringLiteral("close");
    case Kind::Refuse:
      return QStringLiteral("refuse");
    case Kind::Silence:
      return QStringLiteral("silence");
    case Kind::Malformed:
      return QStringLiteral("malformed");
    case Kind::WrongTyped:
      return QStringLiteral("wrongtyped");
    case Kind::Huge:
      return QStringLiteral("huge");
  }
  return QStringLiteral("unknown");
}

FakeChaos::Kind FakeChaos::pickKind() {
  static constexpr std::array<std::pair<Kind, int>, 7> kWeights = {{{Kind::Malformed, 22},
                                                                    {Kind::WrongTyped, 22},
                                                                    {Kind::Drop, 14},
                                                                    {Kind::Close, 14},
                                                                    {Kind::Huge, 12},
                                                                    {Kind::Refuse, 8},
                                                                    {Kind::Silence, 8}}};
  int total = 0;
  for (const auto& [kind, weight] : kWeights) total += weight;
  int roll = static_cast<int>(m_random.bounded(total));
  for (const auto& [kind, weight] : kWeights) {
    if (roll < weight) return kind;
    roll -= weight;
  }
  return Kind::Malformed;
}

void FakeChaos::act() {
  if (timeIsUp()) {
    finish();
    return;
  }
  const Kind kind = pickKind();
  // Everything but a refusal needs a remote on the line; without one, ask again a moment later (the
  // generator has moved on, so the run stays reproducible for a given seed and timing).
  if (kind != Kind::Refuse && m_player.clientCount() == 0) {
    scheduleNext(1000, 1000);
    return;
  }
  qCInfo(lcChaos).noquote() << "chaos:" << nameOf(kind);
  switch (kind) {
    case Kind::Drop:
      m_player.dropClients();
      break;
    case Kind::Close:
      m_player.closeClients(QWebSocketProtocol::CloseCodeNormal, QStringLiteral("player closing"));
      break;
    case Kind::Refuse:
      m_inEpisode = true;
      m_player.setRefuseUpgrade(true);
      m_player.dropClients();
      m_episodeEnd.start(static_cast<int>(m_random.bounded(kRefuseMinMs, kRefuseMaxMs + 1)));
      break;
    case Kind::Silence: {
      m_inEpisode = true;
      m_player.ensurePlaying();
      const int silenceMs = static_cast<int>(m_random.bounded(kSilenceMinMs, kSilenceMaxMs + 1));
      QTimer::singleShot(kPlayBeforeSilenceMs, this, [this, silenceMs] {
        if (!m_inEpisode) return;
        m_player.setAnswering(false);
        m_episodeEnd.start(silenceMs);
      });
      break;
    }
    case Kind::Malformed:
      m_player.sendText(malformedFrame());
      break;
    case Kind::WrongTyped:
      m_player.sendText(wrongTypedFrame());
      break;
    case Kind::Huge: {
      // Valid JSON with a key the remote reads, padded beyond the limit.
      QString frame = QStringLiteral("{\"positionchanged\":1.0,\"pad\":\"");
      frame.append(QString(kHugeFrameBytes, QLatin1Char('x')));
      frame.append(QStringLiteral("\"}"));
      m_player.sendText(frame);
      break;
    }
  }
  m_report(nameOf(kind));
  if (!m_inEpisode) scheduleNext(kGapMinMs, kGapMaxMs);
}

void FakeChaos::endEpisode() {
  m_inEpisode = false;
  m_player.setRefuseUpgrade(false);
  m_player.setAnswering(true);
  qCInfo(lcChaos) << "chaos: episode over";
  scheduleNext(kGapMinMs, kGapMaxMs);
}

void FakeChaos::finish() {
  if (m_over) return;
  m_over = true;
  m_next.stop();
  m_episodeEnd.stop();
  m_inEpisode = false;
  m_player.setRefuseUpgrade(false);
  m_player.setAnswering(true);
  qCInfo(lcChaos) << "chaos: over, the player behaves again";
  m_report(QStringLiteral("over"));
}

QString FakeChaos::malformedFrame() {
  static const std::array<const char*, 9> kFrames = {
      "{\"positionchanged\":",        // cut off
      "{not json at all}",            //
      "[1,2,3",                       //
      "\"just a text\"",              // JSON, but no object
      "[{\"gas\":{}}]",               // an array of objects
      "",                             // empty
      "{'playstatechanged':'play'}",  // single quotes are the remote's dialect, not the player's
      "{\"cuvol\":50,\"cuvol\":51}",  // a key twice
      "{\"\xc3\xa4\xff\xfe\":1}",     // invalid UTF-8 turned into replacement characters
  };
  return QString::fromUtf8(kFrames[m_random.bounded(static_cast<quint32>(kFrames.size()))]);
}

QString FakeChaos::wrongTypedFrame() {
  static const std::array<const char*, 12> kFrames = {
      "{\"playstatechanged\":42}",
      "{\"positionchanged\":\"soon\"}",
      "{\"durationchanged\":[1,2]}",
      "{\"cuvol\":\"loud\"}",
      "{\"currentIndex\":{\"a\":1}}",
      "{\"getplaylistitems\":\"none\"}",
      "{\"getlibraries\":{\"items\":7}}",
      "{\"gas\":[true,false]}",
      "{\"geteq\":[[\"a\"],\"b\",null]}",
      "{\"chkadmin\":\"yes\"}",
      "{\"sessioninfo\":[]}",
      "{\"getfavoriteitems\":{\"items\":[[null,null,\"x\"]]}}",
  };
  return QString::fromUtf8(kFrames[m_random.bounded(static_cast<quint32>(kFrames.size()))]);
}
