/*
 * Turns the command line into running players: every numeric option that is checked is checked
 * before the first player exists, then each player is configured, started and announced on
 * standard output with its addresses. Frame marking and chaos are attached per player after its
 * start, and the chaos objects are set going only when all players are up. Control then stays in
 * the Qt event loop, which drives the players on this one thread. A failed check or start ends the
 * program with exit code 2 and a message on standard error.
 */
#include "fake_chaos.h"
#include "fake_player.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QHostAddress>

#include <cstdio>
#include <memory>
#include <vector>

// korvane-fake-player: one or more stand-in players on loopback addresses, for trying the remote by hand.
int main(int argc, char* argv[]) {
  // The player draws the pictures it serves (channel logos carry a letter), and text needs the fonts of
  // a GUI application; it never shows a window, so no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform plugin is chosen while this object is constructed, so the environment variable
  // has to be set before it. A platform the user has already chosen is kept.
  QGuiApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("korvane-fake-player"));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("A stand-in player for the korvane remote (loopback only)."));
  parser.addHelpOption();
  const QCommandLineOption hostOption(QStringLiteral("host"),
                                      QStringLiteral("Loopback address to listen on."),
                                      QStringLiteral("address"), QStringLiteral("127.0.0.1"));
  // The option defaults from here on repeat FakePlayer's own initial values. Since main passes the
  // option values to the setters, changing a default in the class alone has no effect on this
  // program.
  const QCommandLineOption wsPortOption(QStringLiteral("ws-port"),
                                        QStringLiteral("WebSocket port (0: any free port)."),
                                        QStringLiteral("port"), QStringLiteral("8091"));
  const QCommandLineOption webPortOption(QStringLiteral("web-port"),
                                         QStringLiteral("Web port (0: any free port)."),
                                         QStringLiteral("port"), QStringLiteral("5000"));
  const QCommandLineOption nameOption(QStringLiteral("name"), QStringLiteral("Player name."),
                                      QStringLiteral("name"), QStringLiteral("Fake Player"));
  const QCommandLineOption versionNoOption(QStringLiteral("version-no"),
                                           QStringLiteral("Version number announced."),
                                           QStringLiteral("number"), QStringLiteral("20260916"));
  const QCommandLineOption versionCodeOption(QStringLiteral("version-code"),
                                             QStringLiteral("Version label announced."),
                                             QStringLiteral("label"), QStringLiteral("2.8.0"));
  const QCommandLineOption legacyOption(
      QStringLiteral("legacy"), QStringLiteral("Behave as an older player: no /api/info, only /remoteapp."));
  const QCommandLineOption countOption(
      QStringLiteral("count"), QStringLiteral("Serve N players on consecutive addresses from --host on."),
      QStringLiteral("N"), QStringLiteral("1"));
  const QCommandLineOption adminKeyOption(QStringLiteral("admin-key"),
                                          QStringLiteral("Admin key the player accepts."),
                                          QStringLiteral("key"), QStringLiteral("123456"));
  const QCommandLineOption tvPasswordOption(
      QStringLiteral("tv-password"), QStringLiteral("Password of the TV-mode page and of /play_video."),
      QStringLiteral("password"), QStringLiteral("tvpassword"));
  const QCommandLineOption positionOption(QStringLiteral("position-ms"),
                                          QStringLiteral("Period of the position reports while playing."),
                                          QStringLiteral("ms"), QStringLiteral("1000"));
  const QCommandLineOption noPingOption(QStringLiteral("no-ping-answer"),
                                        QStringLiteral("Do not answer pings."));
  const QCommandLineOption holdUpgradeOption(
      QStringLiteral("hold-upgrade-ms"),
      QStringLiteral("Hold every WebSocket upgrade this long before answering it."), QStringLiteral("ms"),
      QStringLiteral("0"));
  const QCommandLineOption mediaOption(
      QStringLiteral("media"),
      QStringLiteral("A media file served as /media/<its name>; every TV channel streams it."),
      QStringLiteral("file"));
  parser.addOption(mediaOption);
  const QCommandLineOption chaosOption(
      QStringLiteral("chaos"),
      QStringLiteral("Misbehave at random moments drawn from this seed (drops, closes, refused "
                     "upgrades, silence while playing, malformed, wrong-typed and 64 MB+ "
                     "frames); each misdeed is printed as \"chaos <kind>\"."),
      QStringLiteral("seed"));
  const QCommandLineOption chaosSecondsOption(
      QStringLiteral("chaos-seconds"),
      QStringLiteral("End the chaos after this long (0: never); \"chaos over\" is printed."),
      QStringLiteral("s"), QStringLiteral("0"));
  const QCommandLineOption markOption(
      QStringLiteral("mark"),
      QStringLiteral("Print every received text frame that contains this text as \"marked <frame>\"."),
      QStringLiteral("text"));
  const QCommandLineOption itemsOption(QStringLiteral("items"), QStringLiteral("Items in each library."),
                                       QStringLiteral("N"), QStringLiteral("25"));
  const QCommandLineOption artistsOption(QStringLiteral("artists"),
                                         QStringLiteral("Artists in each library (1-99)."),
                                         QStringLiteral("N"), QStringLiteral("6"));
  parser.addOptions({hostOption, wsPortOption, webPortOption, nameOption, versionNoOption, versionCodeOption,
                     legacyOption, countOption, adminKeyOption, tvPasswordOption, positionOption,
                     noPingOption, holdUpgradeOption, chaosOption, chaosSecondsOption, markOption,
                     itemsOption, artistsOption});
  // process() itself ends the program for --help and for unknown options, so the code below only
  // has to judge the values.
  parser.process(app);

  // Returns the exit code so that a caller can write "return fail(...)"; standard output stays
  // free for the lines other programs read.
  const auto fail = [](const QString& message) {
    std::fprintf(stderr, "korvane-fake-player: %s\n", qPrintable(message));
    return 2;
  };
  QHostAddress base;
  if (!base.setAddress(parser.value(hostOption)) || base.protocol() != QAbstractSocket::IPv4Protocol ||
      !base.isLoopback())
    return fail(QStringLiteral("--host must be an IPv4 loopback address (127.0.0.0/8), not \"%1\"")
                    .arg(parser.value(hostOption)));
  bool ok = false;
  const int count = parser.value(countOption).toInt(&ok);
  if (!ok || count < 1 || (base.toIPv4Address() & 0xff) + count - 1 > 254)
    return fail(QStringLiteral("--count must be at least 1 and stay within 127.x.y.1-254"));
  // Zero is a valid port and also what toInt() returns for bad text, so only the ok flag tells
  // them apart. The range check makes the later cast to quint16 lossless.
  const int wsPort = parser.value(wsPortOption).toInt(&ok);
  if (!ok || wsPort < 0 || wsPort > 65535) return fail(QStringLiteral("bad --ws-port"));
  const int webPort = parser.value(webPortOption).toInt(&ok);
  if (!ok || webPort < 0 || webPort > 65535) return fail(QStringLiteral("bad --web-port"));
  const int holdUpgradeMs = parser.value(holdUpgradeOption).toInt(&ok);
  if (!ok || holdUpgradeMs < 0) return fail(QStringLiteral("bad --hold-upgrade-ms"));
  const int items = parser.value(itemsOption).toInt(&ok);
  if (!ok || items < 0 || items > 1000000) return fail(QStringLiteral("bad --items"));
  const int artists = parser.value(artistsOption).toInt(&ok);
  if (!ok || artists < 1 || artists > 99) return fail(QStringLiteral("bad --artists"));

  quint32 chaosSeed = 0;
  // The option has no default, so its empty value must not be parsed when it was not given. Any
  // unsigned 32-bit number is accepted as a seed, including 0.
  if (parser.isSet(chaosOption)) {
    chaosSeed = parser.value(chaosOption).toUInt(&ok);
    if (!ok) return fail(QStringLiteral("bad --chaos seed"));
  }
  const qint64 chaosSeconds = parser.value(chaosSecondsOption).toLongLong(&ok);
  if (!ok || chaosSeconds < 0) return fail(QStringLiteral("bad --chaos-seconds"));
  const QString mark = parser.value(markOption);
  // Lines on standard output are read by programs (a soak run): one whole line at a time.
  const auto printLine = [](const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    // Standard output to a pipe is usually buffered in blocks; without the flush a reading program
    // would see the line much later.
    std::fflush(stdout);
  };

  // Locals are destroyed in reverse order: the chaos objects go first, then the players they refer
  // to, and the application last. Keep these declarations in this order.
  std::vector<std::unique_ptr<FakePlayer>> players;
  std::vector<std::unique_ptr<FakeChaos>> chaos;
  for (int i = 0; i < count; ++i) {
    auto player = std::make_unique<FakePlayer>();
    const QHostAddress address(base.toIPv4Address() + static_cast<quint32>(i));
    if (!player->setHost(address.toString())) return fail(player->errorString());
    player->setWsPort(static_cast<quint16>(wsPort));
    player->setWebPort(static_cast<quint16>(webPort));
    // Numbers the names only when there are several players, as in "Fake Player 1" and "Fake
    // Player 2"; a single player keeps the name exactly as given.
    player->setName(count > 1 ? QStringLiteral("%1 %2").arg(parser.value(nameOption)).arg(i + 1)
                              : parser.value(nameOption));
    player->setVersion(parser.value(versionNoOption).toInt(), parser.value(versionCodeOption));
    player->setLegacy(parser.isSet(legacyOption));
    player->setAdminKey(parser.value(adminKeyOption));
    player->setTvPassword(parser.value(tvPasswordOption));
    player->setPositionIntervalMs(parser.value(positionOption).toInt());
    player->setAnswerPings(!parser.isSet(noPingOption));
    player->setAcceptDelayMs(holdUpgradeMs);
    player->setCatalogSize(items, artists);
    if (parser.isSet(mediaOption)) {
      const QString file = parser.value(mediaOption);
      // Takes the part after the last slash, so "/tmp/a/clip.mp4" is registered as "clip.mp4"; a
      // path without a slash is used whole. The channels refer to the file by this same name.
      const QString name = file.section(QLatin1Char('/'), -1);
      player->media().setMediaFile(name, file);
      player->media().setChannelMedia(name);
    }
    // Must come before the addresses are printed: with port 0 the real port is known only once the
    // player listens. If a later player fails here, returning destroys those already started.
    if (!player->start()) return fail(player->errorString());
    std::printf("%s: %s  web %s\n", qPrintable(player->name()), qPrintable(player->wsUrl()),
                qPrintable(player->baseUrl()));
    // An empty mark means the option is off. Without this test every frame would be printed, since
    // any text contains the empty string.
    if (!mark.isEmpty()) {
      QObject::connect(player.get(), &FakePlayer::textFrameReceived, player.get(),
                       [mark, printLine](const QString& text) {
                         if (text.contains(mark)) printLine(QStringLiteral("marked ") + text);
                       });
    }
    if (parser.isSet(chaosOption)) {
      // Each player gets its own seed, so with --chaos 7 the first uses 7 and the second 8: they
      // draw different sequences, yet the same command line gives the same seeds again. The
      // seconds become milliseconds here. The player is passed by reference, which stays valid
      // when its unique_ptr moves into the vector below, because the object itself does not move.
      chaos.push_back(std::make_unique<FakeChaos>(
          *player, chaosSeed + static_cast<quint32>(i), chaosSeconds * 1000,
          [printLine](const QString& kind) { printLine(QStringLiteral("chaos ") + kind); }));
    }
    players.push_back(std::move(player));
  }
  // The address lines above are printed without a flush, and exec() does not return while the
  // players run, so a program waiting for them on a pipe needs this one.
  std::fflush(stdout);
  // Starting only now means that no misbehaviour begins while later players are still being set
  // up, and that the address lines come out before any chaos line.
  for (const auto& c : chaos) c->start();
  return app.exec();
}
