// The equalizer command, the transition cycle, online-video result pages, channel groups and the upload
// page's reset.
#include "core/constants/image_constants.h"
#include "core/protocol/parse.h"
#include "features/emoji/interaction_controller.h"
#include "features/equalizer/equalizer_controller.h"
#include "features/fileupload/file_upload_controller.h"
#include "features/tvshow/tevlora_controller.h"
#include "features/vidlane/yt_controller.h"

#include <QtTest>

using namespace korvane;

namespace {

Json parse(const char* text) {
  const auto value = parseJson(text);
  return value ? *value : Json();
}

// The bands of an untouched model as they appear in the command. One entry with its comma takes
// four characters, so kBands.mid(4) is the list without band 0.
const QString kBands =
    QStringLiteral("1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1");

}  // namespace

class TestFeatureState : public QObject {
  Q_OBJECT
 private slots:
  void seteq_data() {
    QTest::addColumn<double>("tempo");
    QTest::addColumn<double>("key");
    QTest::addColumn<int>("band");  // -1: bands unchanged; else band 0 set to the value below
    QTest::addColumn<double>("bandValue");
    QTest::addColumn<QString>("command");
    // Whole numbers keep one decimal in the command: 12 is written as 12.0.
    QTest::newRow("initial model") << 12.0 << 12.0 << -1 << 0.0
                                   << QStringLiteral("{\"seteq\":[[%1],12.0,12.0]}").arg(kBands);
    QTest::newRow("tempo step to 13")
        << 13.0 << 12.0 << -1 << 0.0 << QStringLiteral("{\"seteq\":[[%1],13.0,12.0]}").arg(kBands);
    QTest::newRow("key 0") << 12.0 << 0.0 << -1 << 0.0
                           << QStringLiteral("{\"seteq\":[[%1],12.0,0.0]}").arg(kBands);
    // Band 0 is replaced by 3.0 and the remaining bands follow unchanged from mid(4).
    QTest::newRow("whole band value")
        << 12.0 << 12.0 << 0 << 3.0 << QStringLiteral("{\"seteq\":[[3.0,%1],12.0,12.0]}").arg(kBands.mid(4));
    // Fractions are written out in full, 11.25 without rounding, and negative band values are
    // allowed.
    QTest::newRow("fractional steps")
        << 12.5 << 11.25 << 0 << -0.5
        << QStringLiteral("{\"seteq\":[[-0.5,%1],12.5,11.25]}").arg(kBands.mid(4));
  }
  void seteq() {
    QFETCH(double, tempo);
    QFETCH(double, key);
    QFETCH(int, band);
    QFETCH(double, bandValue);
    EqualizerController c;
    // A reference to the model inside the controller. The changes are made in place, and refresh()
    // is called once after the last of them.
    EqualizerModel& model = c.equalizer.edit();
    model.tempo = tempo;
    model.key = key;
    if (band >= 0) model.bandValues[band] = bandValue;
    c.equalizer.refresh();
    QTEST(c.seteqCommand(), "command");
  }

  void equalizerFromPlayer() {
    EqualizerController c;
    QCOMPARE(c.equalizer().bandLabels.size(), EqualizerModel::kBandCount);
    QCOMPARE(c.equalizer().bandLabels.first(), QStringLiteral("65Hz"));
    QCOMPARE(c.equalizer().bandLabels.last(), QStringLiteral("20KHz"));
    // The command carries exactly the values the player gave, here two, and is not filled up to
    // kBandCount.
    c.setFromPlayer({0.0, 2.0}, 12.0, 0.0);
    QCOMPARE(c.seteqCommand(), QStringLiteral("{\"seteq\":[[0.0,2.0],12.0,0.0]}"));
    // Band values the player wrote as integers go back as integers.
    c.setFromPlayer({BandValue::integer(0), 2.0, BandValue::integer(-3)}, 12.0, 0.0);
    QCOMPARE(c.seteqCommand(), QStringLiteral("{\"seteq\":[[0,2.0,-3],12.0,0.0]}"));
  }

  // With the cycle on, each call returns a name and moves on, so reading the active transition
  // changes state.
  void transitionCycle() {
    InteractionController c;
    c.isAutoCycle.set(true);
    // With an empty list the answer is the fallback "rain". The walk below still starts at the
    // first entry, so this call has not shifted it.
    QCOMPARE(c.getActiveTransition(), QStringLiteral("rain"));  // nothing on offer yet
    c.setTransitions(
        parse(R"([{"name":"snow","description":"Snow"},{"name":"fire"},{"name":"hearts","description":1}])"));
    // A missing description becomes an empty text, and the number 1 becomes "1"; neither entry is
    // dropped.
    QCOMPARE(c.transitions().at(1).description, QString());
    QCOMPARE(c.transitions().at(2).description, QStringLiteral("1"));
    QStringList walk;
    // Four calls over three entries show the wrap: positions 0, 1, 2 and then 3 modulo 3, which is
    // "snow" again.
    for (int i = 0; i < 4; ++i) walk << c.getActiveTransition();
    QCOMPARE(walk, (QStringList{"snow", "fire", "hearts", "snow"}));
    QCOMPARE(c.cycleCounter, 4);
    c.isAutoCycle.set(false);
    // With the cycle off, repeated calls give the same name and leave the counter at 4.
    QCOMPARE(c.getActiveTransition(), QStringLiteral("snow"));
    QCOMPARE(c.getActiveTransition(), QStringLiteral("snow"));
    QCOMPARE(c.cycleCounter, 4);
    c.isAutoCycle.set(true);
    // The cycle resumes from the kept counter: 4 modulo 3 is 1, which is "fire".
    QCOMPARE(c.getActiveTransition(), QStringLiteral("fire"));
  }

  // The first page holds two rows and has hasmore true, so a count of 3 means one row was appended
  // and 2 means none.
  void moreResults_data() {
    QTest::addColumn<QString>("more");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("hasmore");
    QTest::newRow("appended") << R"({"result":[{"id":"c"}],"hasmore":true})" << true << 3 << "true";
    // A missing hasmore counts as false and overwrites the earlier true, which ends the paging.
    QTest::newRow("hasmore absent") << R"({"result":[{"id":"c"}]})" << true << 3 << "false";
    QTest::newRow("no result") << R"({"hasmore":true})" << true << 2 << "true";
    // On a failed page both the rows and the earlier hasmore stay as they were.
    QTest::newRow("result not a list") << R"({"result":5})" << false << 2 << "true";
  }
  void moreResults() {
    QFETCH(QString, more);
    YtController c;
    QVERIFY(c.ytItems().result.isEmpty());
    QVERIFY(!c.ytItems().hasMore);
    QVERIFY(c.setYtData(parse(R"({"result":[{"id":"a"},{"id":"b"}],"hasmore":true})")));
    const YtRowPtr first = c.ytItems().result.first();
    c.isLoadingMore.set(true);
    // There are two levels of failure. A bad result list still yields a page, marked as failed,
    // and appending it returns true, so the loading flag is cleared for that row as well.
    const auto page = protocol::parseYtMoreData(parse(more.toUtf8().constData()));
    QVERIFY(page.hasValue());
    QVERIFY(c.appendYtMoreData(page.value()));
    QTEST(!page.failed(), "ok");
    QTEST(int(c.ytItems().result.size()), "count");
    QTEST(QString(c.ytItems().hasMore ? "true" : "false"), "hasmore");
    QCOMPARE(c.ytItems().result.first(), first);  // the held rows stay the same records
    QVERIFY(!c.isLoadingMore());                  // the pending request has had its answer
  }

  void channelGroups() {
    TevloraController c;
    QObject context;
    int notified = 0;
    // Counts the notifications. The two accepted maps, one of them empty, must give one each,
    // hence the 2 checked below.
    c.channelsByGroup.onChange(&context, [&](const Json&) { ++notified; });
    QVERIFY(c.setChannels(parse(R"({"sports":[],"Movies":[],"news":[],"Kids":[]})")));
    // The names come out sorted, not in the order of the payload.
    QCOMPARE(c.groupNames(), (QStringList{"Kids", "Movies", "news", "sports"}));
    QCOMPARE(c.groupIndex(), 0);
    QVERIFY(c.setChannels(parse("{}")));
    QVERIFY(c.groupNames().isEmpty());
    // The index is -1 while there are no groups and 0 once a list with groups has arrived, so it
    // has to be checked before it is used as a position.
    QCOMPARE(c.groupIndex(), -1);
    QCOMPARE(c.statusText(), QStringLiteral("No channels found for this search."));
    QCOMPARE(notified, 2);
    // An empty map is a valid answer with no channels, but a list is the wrong type and is
    // refused.
    QVERIFY(!c.setChannels(parse("[]")));
    QVERIFY(c.setChannelFiles(parse(R"([{"filename":"a.m3u","groupdata":[]}])")));
    QCOMPARE(c.channelFiles().size(), size_t(1));
    QVERIFY(c.setChannelFiles(parse("[]")));
    QVERIFY(c.channelFiles().empty());
    QCOMPARE(c.statusText(), QStringLiteral("No Tevlora File!"));
  }

  // The reset covers the shown name and the uploading flag. The chosen video file and the file
  // list from the server both survive it.
  void uploadReset() {
    FileUploadController c;
    QVERIFY(c.setUserFiles(parse(R"({"root":"D:/up","dirs":[],"files":["a.mp4"]})")));
    c.selectedVideoFile.set(SelectedVideoFiles{QStringLiteral("/tmp/a.mp4")});
    c.selectedFileName.set(QStringLiteral("a.mp4"));
    c.isUploading.set(true);
    c.resetFields();
    QCOMPARE(c.selectedFileName(), QStringLiteral("None"));
    QVERIFY(!c.isUploading());
    QCOMPARE(c.selectedVideoFile().file, QStringLiteral("/tmp/a.mp4"));
    QCOMPARE(c.userFiles().getuserfiles.at("root"), Json("D:/up"));
  }

  void fileTypePictures() {
    // The count is fixed on purpose, so adding or removing a picture means changing this number.
    QCOMPARE(myImages().size(), 17);
    QCOMPARE(myImages().value(QStringLiteral("mp3")), QStringLiteral("assets/images/mp3.png"));
    // Keys are lower case and looked up exactly, so an extension such as "MP3" must be lowered
    // before the lookup.
    QVERIFY(!myImages().contains(QStringLiteral("MP3")));
    QVERIFY(!myImages().contains(QStringLiteral("txt")));
  }
};

QTEST_GUILESS_MAIN(TestFeatureState)
#include "tst_feature_state.moc"
