// The fake player as its own program (as the soak and the package test run it): it serves what the
// remote's pages ask of its web port, pictures drawn with text among them, and keeps running.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

class TestFakePlayerProcess : public QObject {
  Q_OBJECT

 private slots:
  void servesAChannelLogoAndKeepsRunning() {
    QProcess player;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");  // as from a shell: the program needs no display
    player.setProcessEnvironment(env);
    player.start(KR_FAKE_PLAYER, {"--host", "127.0.0.1", "--ws-port", "0", "--web-port", "0"});
    QVERIFY(player.waitForStarted());
    static const QRegularExpression address("web\\s+http://127\\.0\\.0\\.1:(\\d+)");
    QString out;
    QRegularExpressionMatch ports;
    QTRY_VERIFY_WITH_TIMEOUT((out += QString::fromUtf8(player.readAllStandardOutput()),
                              (ports = address.match(out)).hasMatch() || player.state() != QProcess::Running),
                             10000);
    QVERIFY2(ports.hasMatch(), qPrintable(out + player.readAllStandardError()));

    QNetworkAccessManager http;
    std::unique_ptr<QNetworkReply> reply(http.get(
        QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/logo/News.png").arg(ports.captured(1))))));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QVERIFY(reply->readAll().startsWith("\x89PNG"));
    QCOMPARE(player.state(), QProcess::Running);

    player.terminate();  // ended by its own id
    QVERIFY(player.waitForFinished(5000));
  }
};

QTEST_MAIN(TestFakePlayerProcess)
#include "tst_fake_player_process.moc"
