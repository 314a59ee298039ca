// Paths of the player PC by Windows rules, the file pages' command texts, their file icons, and the
// upload's Content-Disposition for names that would break the header.
#include "core/commands/file_commands.h"
#include "core/commands/player_commands.h"
#include "core/constants/image_constants.h"
#include "core/helpers/player_path.h"
#include "features/fileupload/file_upload_controller.h"
#include "features/fileupload/user_file_popup_menu.h"
#include "features/fileupload/user_file_screen.h"
#include "features/fileupload/user_files.h"
#include "features/networkdrive/file_entry.h"
#include "features/networkdrive/network_drive_screen.h"

#include <QSet>
#include <QTest>

using namespace korvane;

// Lets FileIcon be stored in the test table's QVariant-based cells. It has to stand at global
// scope, ahead of the first addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(FileIcon)

class TestPlayerPath : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs this slot with parent() by its _data suffix and runs parent() once per row, so
  // renaming one without the other breaks the link.
  void parent_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("parent");
    // The values are streamed in the order the columns were added, path first and parent second;
    // swapped, they would still compile, as both are strings.
    const auto row = [](const char* name, const char* path, const char* parent) {
      QTest::newRow(name) << QString::fromUtf8(path) << QString::fromUtf8(parent);
    };
    row("backslashes", "Movies\\Action\\2020", "Movies\\Action");
    row("slashes", "Movies/Action/2020", "Movies/Action");
    row("mixed", "Movies/Action\\2020", "Movies/Action");
    // The text ends in two backslashes. The whole trailing run is dropped before the last segment
    // is cut, so 2020 goes and not just an empty piece after it.
    row("trailing separators ignored", "Movies\\Action\\2020\\\\", "Movies\\Action");
    // A relative path with nothing above it gives ".", one of the spellings topLevel() expects to
    // count as the top.
    row("one relative segment", "Movies", ".");
    row("one segment, trailing", "Movies\\", ".");
    row("dot", ".", ".");
    row("dot slash", "./", ".");
    row("below dot slash", "./Movies", ".");
    row("empty", "", ".");
    // Roots map to themselves, so going up repeatedly comes to rest there. The drive keeps its
    // backslash because a bare "C:" means the current folder of that drive on Windows.
    row("drive root is its own parent", "C:\\", "C:\\");
    row("below a drive root", "C:\\Movies", "C:\\");
    row("drive, two down", "C:\\Movies\\Action", "C:\\Movies");
    row("root is its own parent", "/", "/");
    row("below the root", "/mnt", "/");
    row("two below the root", "/mnt/media", "/mnt");
    // Server and share together form the root: the parent of \\nas\share is itself, never \\nas.
    row("share root is its own parent", "\\\\nas\\share", "\\\\nas\\share");
    row("share root, trailing", "\\\\nas\\share\\", "\\\\nas\\share");
    row("below a share", "\\\\nas\\share\\Movies", "\\\\nas\\share");
    row("share by slashes", "//nas/share/Movies/x", "//nas/share/Movies");
    // Both separators go with the last segment, so the result is "Movies" and not "Movies\".
    row("doubled separator inside", "Movies\\\\Action", "Movies");
  }
  void parent() {
    // QFETCH finds the cell by the variable's name and checks its type, so both must match the
    // column declared in parent_data().
    QFETCH(QString, path);
    QFETCH(QString, parent);
    QCOMPARE(PlayerPath::parent(path), parent);
  }

  void join_data() {
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("joined");
    // A plain literal streamed into a row is stored as a QString, which is what the column and
    // QFETCH expect.
    QTest::newRow("empty root: the name") << ""
                                          << "x.mp3";
    QTest::newRow("backslash between") << "Music\\Live"
                                       << "Music\\Live\\x.mp3";
    // A root that already ends in a separator gets no second one: "C:\" gives "C:\x.mp3".
    QTest::newRow("drive root ends in one") << "C:\\"
                                            << "C:\\x.mp3";
    QTest::newRow("root ending in a slash") << "/"
                                            << "/x.mp3";
    // Unlike the empty root, a dot is kept as a real prefix.
    QTest::newRow("dot") << "."
                         << ".\\x.mp3";
  }
  void join() {
    QFETCH(QString, root);
    QFETCH(QString, joined);
    QCOMPARE(PlayerPath::join(root, QStringLiteral("x.mp3")), joined);
  }

  void crumbs_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("paths");
    // Each crumb's path is the trail so far, joined with forward slashes whatever the input used:
    // "Movies", then "Movies/Action", and so on.
    QTest::newRow("backslashes") << "Movies\\Action\\2020" << QStringList{"Movies", "Action", "2020"}
                                 << QStringList{"Movies", "Movies/Action", "Movies/Action/2020"};
    QTest::newRow("leading separator dropped")
        << "/mnt/media" << QStringList{"mnt", "media"} << QStringList{"mnt", "mnt/media"};
    QTest::newRow("mixed, doubled, trailing")
        << "a\\/b\\\\c\\" << QStringList{"a", "b", "c"} << QStringList{"a", "a/b", "a/b/c"};
    QTest::newRow("dot stays a crumb") << "./" << QStringList{"."} << QStringList{"."};
    QTest::newRow("drive") << "C:\\Movies" << QStringList{"C:", "Movies"} << QStringList{"C:", "C:/Movies"};
    QTest::newRow("empty") << "" << QStringList{} << QStringList{};
  }
  void crumbs() {
    QFETCH(QString, path);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, paths);
    QStringList gotLabels;
    QStringList gotPaths;
    // Labels and paths are split into two lists so that a failure shows which of them differs, and
    // Crumb itself needs no comparison.
    for (const PlayerPath::Crumb& c : PlayerPath::crumbs(path)) {
      gotLabels << c.label;
      gotPaths << c.path;
    }
    QCOMPARE(gotLabels, labels);
    QCOMPARE(gotPaths, paths);
  }

  void topLevel() {
    for (const char* top : {"", ".", "./"}) QVERIFY(PlayerPath::isTopLevel(QString::fromUtf8(top)));
    // Being a root is not the same as being the top level: "/" and "C:\" have no parent above
    // them, yet both count as below the top.
    for (const char* below : {"Movies", "/", "C:\\", ".\\Movies"}) QVERIFY(!PlayerPath::isTopLevel(below));
  }

  // The texts exactly as the player reads them: spacing, quote style and the quote rule of each.
  void commandTexts_data() {
    // The command texts are built while the table is filled, so commandTexts() only compares two
    // finished strings.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder") << cmd::networkFilesIn("Movies", "Action")
                            << "{\"getnetworkfiles\": \"Movies,,Action\" }";
    // Here the text is escaped as JSON: one backslash becomes two and a double quote gains a
    // backslash. The C++ literal doubles each of those once more.
    QTest::newRow("folder under a backslash root")
        << cmd::networkFilesIn("Movies\\Action", "Say \"hi\"")
        << "{\"getnetworkfiles\": \"Movies\\\\Action,,Say \\\"hi\\\"\" }";
    // The step back feeds the result of parent() to the command; the part after the two commas
    // stays empty because the path already names the whole folder.
    QTest::newRow("back") << cmd::networkFilesAt(PlayerPath::parent("Movies\\Action\\2020"))
                          << "{\"getnetworkfiles\": \"Movies\\\\Action,,\"}";
    QTest::newRow("Network crumb") << cmd::networkFilesAt(".") << "{\"getnetworkfiles\": \".,,\"}";
    QTest::newRow("crumb") << cmd::networkFilesAt("Movies/Action")
                           << "{\"getnetworkfiles\": \"Movies/Action,,\"}";
    QTest::newRow("network play now")
        << cmd::keyedText("addnetworkfileplaynow", queueArgument("Movies\\Action", "a.mp4"))
        << "{\"addnetworkfileplaynow\":\"Movies\\\\Action,,a.mp4\"}";
    // In this single-quoted form the backslash passes through undoubled, unlike in the network
    // commands.
    QTest::newRow("user folder") << cmd::userFilesIn("Music\\Live", "Sub")
                                 << "{'getuserfiles': 'Music\\Live,,Sub' }";
    // A single quote would end the quoted text early, so it is removed from both the root and the
    // name.
    QTest::newRow("user folder loses single quotes")
        << cmd::userFilesIn("Bob's", "it's") << "{'getuserfiles': 'Bobs,,its' }";
    QTest::newRow("user root") << cmd::userFilesAt(".") << "{'getuserfiles': '.,,'}";
    QTest::newRow("user up") << cmd::userFilesAt(PlayerPath::parent("Music\\Live"))
                             << "{'getuserfiles': 'Music,,'}";
    // The top is asked for with an empty root, a different text from the "." request above.
    QTest::newRow("user top") << cmd::userFilesTop() << "{'getuserfiles': ',,' }";
    // The queue commands for user files use double quotes and JSON escaping again, so the
    // backslash is doubled here.
    QTest::newRow("user play now") << cmd::userFilePlayNow(queueArgument("Music\\Live", "x.mp3"))
                                   << "{\"adduserfileplaynow\":\"Music\\\\Live,,x.mp3\"}";
    QTest::newRow("user next") << cmd::userFileToNext(",,x") << "{\"adduserfiletonext\":\",,x\"}";
    QTest::newRow("user playlist") << cmd::userFileToPlaylist(",,x") << "{\"adduserfiletoplaylist\":\",,x\"}";
  }
  void commandTexts() {
    QFETCH(QString, command);
    QFETCH(QString, expected);
    QCOMPARE(command, expected);
  }

  void watchedKeys() {
    // The key uses forward slashes even for a root written with backslashes.
    QCOMPARE(UserFilePopupMenu::watchedKey("Music\\Live", "x.mp3"), QStringLiteral("Music/Live/x.mp3"));
    QCOMPARE(UserFilePopupMenu::watchedKey("", "x.mp3"), QStringLiteral("x.mp3"));
    QCOMPARE(UserFilePopupMenu::watchedKey("C:\\", "x.mp3"), QStringLiteral("C:/x.mp3"));
  }

  void networkIcons_data() {
    QTest::addColumn<QString>("ext");
    QTest::addColumn<FileIcon>("icon");
    // Three spellings share this value: upper or lower case and a leading dot make no difference
    // to the lookup.
    const FileIcon mp4{FileIcon::Kind::Picture, "assets/images/mp4.png"};
    QTest::newRow("MP4") << "MP4" << mp4;
    QTest::newRow(".mp4") << ".mp4" << mp4;
    QTest::newRow("mp4") << "mp4" << mp4;
    QTest::newRow("mov: video icon") << "mov" << FileIcon{FileIcon::Kind::Video, {}};
    // An extension with its own picture gets that picture, while mov above falls back to the video
    // kind.
    QTest::newRow("MKV has a picture") << "MKV" << FileIcon{FileIcon::Kind::Picture, "assets/images/mkv.png"};
    QTest::newRow("txt: generic") << "txt" << FileIcon{};
    QTest::newRow("none") << "" << FileIcon{};
  }
  void networkIcons() {
    QFETCH(QString, ext);
    QFETCH(FileIcon, icon);
    QCOMPARE(NetworkDriveScreen::_getFileIcon(ext), icon);
  }

  void userIcons() {
    // The extra parentheses keep the comma inside the braces from being read as a macro argument
    // separator.
    QCOMPARE(UserFileScreen::_getFileIcon("MP3"),
             (FileIcon{FileIcon::Kind::Picture, "assets/images/mp3.png"}));
    // No video or music icons on the user files page.
    QCOMPARE(UserFileScreen::_getFileIcon("mov"), FileIcon{});
  }

  // Every file type of the table ships its own picture: none draws as the generic icon, and no two alike.
  void everyFileTypeHasItsPicture() {
    // Drawn at 30, the same size as the pictures compared with it below; images of different sizes
    // would differ whatever they showed.
    const QImage generic = drawFileIcon(FileIcon{}, 30).toImage();
    QSet<qint64> seen;
    for (const QString& key : myImages().keys()) {
      const QImage drawn = drawFileIcon(pictureIcon(key), 30).toImage();
      QVERIFY2(drawn != generic, qPrintable(key));
      const QImage big = drawFileIcon(pictureIcon(key), 64).toImage();
      // Only a hash of the pixel bytes is kept. Two identical pictures give the same hash, and the
      // failure names the later key.
      QVERIFY2(!seen.contains(qHashBits(big.constBits(), size_t(big.sizeInBytes()))), qPrintable(key));
      seen.insert(qHashBits(big.constBits(), size_t(big.sizeInBytes())));
    }
  }

  // A picture that is missing draws as the generic icon rather than nothing.
  void missingPictureDrawsGeneric() {
    const QPixmap missing = drawFileIcon({FileIcon::Kind::Picture, "assets/images/none-such.png"}, 30);
    QCOMPARE(missing.size(), QSize(30, 30));
    QCOMPARE(missing.toImage(), drawFileIcon(FileIcon{}, 30).toImage());
  }

  // Listings of the wrong shape read as what they hold, never as a crash.
  void entriesFromOddListings() {
    // Of the three list items, the bare 5 is dropped, while the object whose name is a number
    // stays with an empty name. A null ext does no harm, which leaves two entries.
    const Json network = Json::parse(
        "{\"root\":3,\"filelist\":[5,{\"name\":7,\"type\":\"dir\"},{\"name\":\"a\",\"ext\":null}]}");
    QCOMPARE(listingRoot(network), QString());
    const QList<FileEntry> entries = networkEntries(network);
    // The count comes first because a failed QCOMPARE leaves the function, so the indexing below
    // never runs on a shorter list.
    QCOMPARE(entries.size(), 2);
    QVERIFY(entries[0].folder && entries[0].name.isEmpty());
    QCOMPARE(entries[1].name, QStringLiteral("a"));
    const Json user =
        Json::parse("{\"dirs\":[\"A\",1,\"B\"],\"files\":[{\"name\":\"x.mp3\",\"ext\":\"mp3\"},\"y\"]}");
    QStringList names;
    // The "/" marks folders, so one list checks names, kinds and order together: folders come
    // before files, and the stray 1 and "y" are gone.
    for (const FileEntry& e : userEntries(user)) names << e.name + (e.folder ? "/" : "");
    QCOMPARE(names, (QStringList{"A/", "B/", "x.mp3"}));
    // An array where an object is expected gives no entries.
    QVERIFY(userEntries(Json::array()).isEmpty());
  }

  // '"', CR and LF in a local name would end the header or add lines to it: escaped as forms send them.
  void dispositionEscaped() {
    QCOMPARE(FileUploadController::fileDisposition("a\"b\r\nX.mp3"),
             QByteArray("form-data; name=\"upload\"; filename=\"a%22b%0D%0AX.mp3\""));
    // Letters outside ASCII go out as raw UTF-8 bytes, not percent-encoded.
    QCOMPARE(FileUploadController::fileDisposition(QString::fromUtf8("မြန်မာ.mp3")),
             QByteArray("form-data; name=\"upload\"; filename=\"") + QString::fromUtf8("မြန်မာ.mp3").toUtf8() +
                 '"');
  }
};

// Supplies main() with a GUI application object, which must exist before the icon tests create a
// QPixmap.
QTEST_MAIN(TestPlayerPath)
#include "tst_player_path.moc"
