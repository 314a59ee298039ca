// The parse function of every key the dispatcher reads: a valid value, a value of the wrong kind and a
// missing field, with what each hands on (a value, nothing, a failure, or the steps read before one).
#include "core/protocol/parse.h"

#include <QtTest>

#include <functional>
#include <map>

using namespace korvane;
using namespace korvane::protocol;

namespace {

// What a parse gave: "value", "ignored", "error" or "partial" (a value and a failure), the value's short
// text and the failure.
struct Outcome {
  // Compared as text, so a failing row prints the state by name.
  QString state;
  // Empty when the parse gave no value, but also when the value's own text is empty, so it is to
  // be read together with state.
  QString value;
  QString error;
};

// Reduces a typed result to plain texts, so that parsers with different value types fit one table.
// The ignored state is tested first, and a failure counts as partial only when a value came with
// it. describe runs only when there is a value to describe.
template <typename T, typename Describe>
Outcome outcomeOf(const Parsed<T>& parsed, Describe describe) {
  Outcome o;
  o.state = parsed.isIgnored()  ? "ignored"
            : !parsed.failed()  ? "value"
            : parsed.hasValue() ? "partial"
                                : "error";
  if (parsed.hasValue()) o.value = describe(parsed.value());
  o.error = parsed.error();
  return o;
}

QString flag(bool b) { return b ? "true" : "false"; }
// QString::number keeps six significant digits, enough for the short numbers in the rows;
// 1700000000 would come out as 1.7e+09.
QString number(double d) { return QString::number(d); }
QString text(const QString& s) { return s; }
QString json(const Json& j) { return dumpJson(j); }
// Shows only how many entries were kept, not what is in them.
QString count(const QList<Json>& list) { return QString::number(list.size()); }

QString titles(const MediaRows& rows) {
  QStringList out;
  for (const MediaRowPtr& row : rows) out << row->title();
  return out.join(',');
}

// depth lists inside each other around inner.
QString nested(int depth, const QString& inner = "0") {
  // For example, nested(2) gives [[0]], so depth is the exact number of open brackets at the
  // innermost point.
  return QString(depth, '[') + inner + QString(depth, ']');
}

// The dash tells a field that was never read from one that was read as 0.
QString optionalInt(const std::optional<int>& v) { return v ? QString::number(*v) : "-"; }

using Parser = std::function<Outcome(const Json&)>;

// The table is built on the first call and shared by keys() and everyKeyHasAParser(). Each entry
// hides the value type of its parse function behind the same signature. The texts made here are
// the format that the "parsed" column of keys_data() is written in, so a change to one needs the
// other.
const std::map<QString, Parser>& parsers() {
  static const std::map<QString, Parser> table = {
      {"chkadmin", [](const Json& v) { return outcomeOf(parseChkAdmin(v), flag); }},
      {"flytxt",
       [](const Json& v) {
         return outcomeOf(parseFlyText(v), [](const FlyingTextData& t) {
           // The four texts go into one arg() call, which fills all places in a single pass; a
           // percent sign inside the JSON is then not taken for a place to fill.
           return QStringLiteral("%1 %2 %3 %4")
               .arg(flag(t.isShow), flag(t.animation), flag(t.randomColor), json(t.templates));
         });
       }},
      {"sessioninfo",
       [](const Json& v) {
         return outcomeOf(parseSessionInfo(v), [](const SessionInfo& s) {
           return QStringLiteral("%1 %2 %3 %4")
               .arg(flag(s.onoff))
               .arg(s.sessionOffTime)
               .arg(flag(s.showHide), flag(s.sessionEnd));
         });
       }},
      {"ssreminder", [](const Json& v) { return outcomeOf(parseSessionReminder(v), text); }},
      {"gas", [](const Json& v) { return outcomeOf(parseGas(v), json); }},
      {"getplaylistitems",
       [](const Json& v) {
         return outcomeOf(parsePlaylistItems(v), [](const QueueReport& q) {
           QStringList items;
           for (const PlaylistItem& i : q.items.value_or(QList<PlaylistItem>{}))
             items << QStringLiteral("%1:%2:%3").arg(i.fileid).arg(i.title, i.filepath);
           // An unset list prints as [none] and an empty one as [], because the parser uses both:
           // no items field gives an empty list, a bad item gives no list.
           return QStringLiteral("%1 [%2] %3")
               .arg(q.currentIndex)
               .arg(q.items ? items.join(',') : "none", flag(q.randomMode));
         });
       }},
      {"getlibraries",
       [](const Json& v) {
         return outcomeOf(parseLibraries(v), [](const QList<LibraryRow>& rows) {
           QStringList out;
           // The kind is printed as it was handed on, so a change of letter case in the parser
           // would show.
           for (const LibraryRow& r : rows) out << r.id + ":" + r.name + ":" + r.kind;
           return out.join(',');
         });
       }},
      {"artists",
       [](const Json& v) {
         return outcomeOf(parseArtists(v), [](const ArtistsPage& p) {
           QStringList names;
           for (const ArtistPtr& a : p.records) names << a->artistName;
           return QStringLiteral("%1 %2/%3 %4")
               .arg(p.limitPageIndex)
               .arg(p.currentPage)
               .arg(p.totalPage)
               .arg(names.join(','));
         });
       }},
      {"getlibraryitemsv207",
       [](const Json& v) {
         // The three page fields are optional and print a dash when unset, which shows how far the
         // parser got before it failed.
         return outcomeOf(parseLibraryItems(v), [](const LibraryItemsPage& p) {
           return QStringLiteral("[%1] %2 %3 %4")
               .arg(titles(p.rows), optionalInt(p.limitPageIndex), optionalInt(p.pageSize),
                    optionalInt(p.totalPage));
         });
       }},
      {"audiotracks", [](const Json& v) { return outcomeOf(parseAudioTracks(v), number); }},
      {"cuvol", [](const Json& v) { return outcomeOf(parseVolume(v), number); }},
      {"cumute", [](const Json& v) { return outcomeOf(parseMute(v), flag); }},
      {"curepeat", [](const Json& v) { return outcomeOf(parseRepeat(v), text); }},
      {"cuch", [](const Json& v) { return outcomeOf(parseChannel(v), text); }},
      {"cuat", [](const Json& v) { return outcomeOf(parseAudioTrack(v), number); }},
      {"cuoriratio", [](const Json& v) { return outcomeOf(parseOriginalRatio(v), flag); }},
      {"kb", [](const Json& v) { return outcomeOf(parseKeyboards(v), count); }},
      {"currentIndex", [](const Json& v) { return outcomeOf(parseCurrentIndex(v), number); }},
      {"playstatechanged",
       [](const Json& v) {
         return outcomeOf(parsePlayState(v), [](PlayState s) {
           // Unknown gets a word of this test, so playStateText() is asked only about the other
           // states.
           return s == PlayState::Unknown ? QStringLiteral("unknown") : playStateText(s);
         });
       }},
      {"durationchanged", [](const Json& v) { return outcomeOf(parseDurationChanged(v), number); }},
      {"positionchanged", [](const Json& v) { return outcomeOf(parsePositionChanged(v), number); }},
      {"duration", [](const Json& v) { return outcomeOf(parseDuration(v), number); }},
      {"getplaylistcollection", [](const Json& v) { return outcomeOf(parseCollections(v), count); }},
      {"getcollectionitems",
       [](const Json& v) {
         return outcomeOf(parseCollectionItems(v), [](const QList<Json>& rows) {
           QStringList out;
           for (const Json& r : rows) out << json(r);
           return out.join(',');
         });
       }},
      {"getfavoriteitems", [](const Json& v) { return outcomeOf(parseFavorites(v), titles); }},
      {"geteq",
       [](const Json& v) {
         return outcomeOf(parseEqualizer(v), [](const EqualizerReport& e) {
           QStringList bands;
           // The letter records whether the band was held as an integer or a real. Without it, 3
           // and 3.0 would both print as 3.
           for (const BandValue& b : e.bandValues)
             bands << (b.isInteger() ? QStringLiteral("i%1").arg(b.toInteger())
                                     : QStringLiteral("r%1").arg(b.toDouble()));
           return QStringLiteral("[%1] %2 %3").arg(bands.join(',')).arg(e.tempo).arg(e.key);
         });
       }},
      {"getemojimsg",
       [](const Json& v) {
         return outcomeOf(parseEmojiMessages(v),
                          [](const EmojiMessageModel& m) { return json(m.emoji) + " " + json(m.message); });
       }},
      {"getuserfiles", [](const Json& v) { return outcomeOf(parseUserFiles(v), json); }},
      {"getnetworkfiles", [](const Json& v) { return outcomeOf(parseNetworkFiles(v), json); }},
      {"gettvshowitemsv3", [](const Json& v) { return outcomeOf(parseTvChannels(v), json); }},
      {"gettvshowfilev3", [](const Json& v) { return outcomeOf(parseTvFiles(v), json); }},
      {"getytdata", [](const Json& v) { return outcomeOf(parseYtData(v), json); }},
      {"getytmoredata",
       [](const Json& v) {
         return outcomeOf(parseYtMoreData(v), [](const YtMorePage& p) {
           // A missing result prints as none, to keep it apart from an empty list.
           return (p.result ? json(*p.result) : QStringLiteral("none")) + " " + json(p.hasMore);
         });
       }},
      {"ytdownloadlist", [](const Json& v) { return outcomeOf(parseYtDownloads(v), json); }},
      {"wifi_scan", [](const Json& v) { return outcomeOf(parseWifiScan(v), json); }},
      {"wifi_connect", [](const Json& v) { return outcomeOf(parseWifiConnect(v), json); }},
      {"audio_devices_payload", [](const Json& v) { return outcomeOf(parseAudioDevices(v), json); }},
  };
  return table;
}

}  // namespace

class TestProtocol : public QObject {
  Q_OBJECT
 private slots:
  // key, value, then what the parse gives: its state, the value's text and a part of the failure text.
  void keys_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("parsed");
    QTest::addColumn<QString>("failure");
    // Builds one row and names it "key: name". Leaving out the last argument means that no failure
    // text is allowed.
    auto row = [](const char* key, const char* name, const char* value, const char* state,
                  const QString& parsed, const char* failure = "") {
      QTest::addRow("%s: %s", key, name)
          << QString(key) << QString(value) << QString(state) << parsed << QString(failure);
    };
    row("chkadmin", "flag", "true", "value", "true");
    // Flags are strict: neither the text "true" nor the number 1 is converted.
    row("chkadmin", "text", R"("true")", "error", "", "must be a flag, got string");

    const char* fly = R"({"isShow":true,"animation":false,"random_color":true,"templates":[{"name":"a"}]})";
    row("flytxt", "whole", fly, "value", R"(true false true [{"name":"a"}])");
    row("flytxt", "not an object", "[]", "error", "", "must be an object");
    row("flytxt", "flag as number", R"({"isShow":1,"animation":false,"random_color":true,"templates":[]})",
        "error", "", "\"isShow\" must be a flag");
    // A missing field is reported the same way as a null one, hence "got null".
    row("flytxt", "templates missing", R"({"isShow":true,"animation":false,"random_color":true})", "error",
        "", "\"templates\" must be a list, got null");

    row("sessioninfo", "whole",
        R"({"onoff":true,"sessionofftime":1700000000,"showhide":false,"sessionend":true})", "value",
        "true 1700000000 false true");
    // An integer field refuses 10.0 although its value is whole; the kind of the JSON number
    // decides. The number fields further down take both kinds.
    row("sessioninfo", "time as a real",
        R"({"onoff":true,"sessionofftime":10.0,"showhide":true,"sessionend":true})", "error", "",
        "\"sessionofftime\" must be an integer, got number");
    row("sessioninfo", "end missing", R"({"onoff":true,"sessionofftime":0,"showhide":true})", "error", "",
        "\"sessionend\" must be a flag, got null");
    row("sessioninfo", "not an object", "true", "error", "", "must be an object");

    // The reminder is handed on as text, so a bare number is accepted and becomes "5".
    row("ssreminder", "number", "5", "value", "5");
    row("ssreminder", "text", R"("ten")", "value", "ten");

    row("gas", "object", R"({"ar":true})", "value", R"({"ar":true})");
    // Ignored means no value and no failure text, so nothing is reported for this shape, unlike
    // the error rows.
    row("gas", "not an object", "[1]", "ignored", "");

    // currentIndex is a plain number field whose fraction is cut off: 2.9 becomes 2.
    row("getplaylistitems", "whole",
        R"({"currentIndex":2.9,"items":[{"fileid":4,"title":"One","filepath":"C:/a"}],"randomMode":true})",
        "value", "2 [4:One:C:/a] true");
    // The defaults for absent fields are index 1, an empty list and random mode off.
    row("getplaylistitems", "all absent", "{}", "value", "1 [] false");
    row("getplaylistitems", "not an object", "[]", "error", "", "must be an object");
    // A wrong kind in one of the top-level fields fails the whole report, with no value at all.
    // Only a bad entry inside items, as in the two last rows of this key, gives a partial result.
    row("getplaylistitems", "index as text", R"({"currentIndex":"2"})", "error", "",
        "\"currentIndex\" must be a number");
    row("getplaylistitems", "items not a list", R"({"items":{}})", "error", "", "\"items\" must be a list");
    row("getplaylistitems", "random mode as number", R"({"randomMode":1})", "error", "",
        "\"randomMode\" must be a flag");
    // The bad item costs the list, but the index 3 and the random mode are still handed on,
    // together with the failure. The file id is refused because 4.0 is a real.
    row("getplaylistitems", "file id real empties the queue",
        R"({"currentIndex":3,"items":[{"fileid":4.0,"title":"One","filepath":"C:/a"}],"randomMode":true})",
        "partial", "3 [none] true", "\"fileid\" must be an integer, got number");
    row("getplaylistitems", "title missing empties the queue",
        R"({"items":[{"fileid":4,"filepath":"C:/a"}]})", "partial", "1 [none] false",
        "\"title\" must be a text, got null");

    // The numeric id becomes text and the null name becomes empty. The row with two entries and
    // the entry that is not a list are skipped without a failure.
    row("getlibraries", "rows", R"([[1,"Movies","Video"],[2,null,"audio"],[3,"x"],"y"])", "value",
        "1:Movies:Video,2::audio");
    row("getlibraries", "not a list", R"({"a":1})", "ignored", "");
    // Reading stops at the first bad row: row 1 is kept, and the valid row 3 after the bad one is
    // not read.
    row("getlibraries", "kind not a text keeps the rows before",
        R"([[1,"Movies","video"],[2,"Bad",5],[3,"S","audio"]])", "partial", "1:Movies:video",
        "\"library kind\" must be a text");
    // Even with no row before the bad one the result is partial, with an empty list, and not an
    // error.
    row("getlibraries", "name not a text", R"([[1,7,"video"]])", "partial", "",
        "\"library name\" must be a text");

    const char* artist = R"({"artist_id":1,"libid":2,"artist_name":"A","artist_photo":0})";
    // The text shows the page index, then the current page over the total, then the names.
    row("artists", "page",
        qPrintable(QStringLiteral(R"({"artists":[%1],"limitpageindex":10,"currentpage":2,"totalpage":3})")
                       .arg(artist)),
        "value", "10 2/3 A");
    // An object without an artists entry is dropped silently, while an artists entry of the wrong
    // kind is an error.
    row("artists", "no artists entry", R"({"limitpageindex":0})", "ignored", "");
    row("artists", "not an object", "[]", "ignored", "");
    row("artists", "artists not a list", R"({"artists":{},"limitpageindex":0,"currentpage":1,"totalpage":1})",
        "error", "", "\"artists\" must be a list");
    row("artists", "page as a real", R"({"artists":[],"limitpageindex":0,"currentpage":1.0,"totalpage":1})",
        "error", "", "\"currentpage\" must be an integer");
    row("artists", "total missing", R"({"artists":[],"limitpageindex":0,"currentpage":1})", "error", "",
        "\"totalpage\" must be an integer, got null");
    // One bad record fails the whole page. This differs from getlibraries, which keeps the rows
    // before the bad one.
    row("artists", "record id as text",
        R"({"artists":[{"artist_id":"1","libid":2}],"limitpageindex":0,"currentpage":1,"totalpage":1})",
        "error", "", "\"artist_id\" must be an integer");

    // A media row is a list read by position; the title is its second entry.
    const char* rows = R"([[1,"Song",120,"C:/s.mp4",0,"a",0,"b","c"]])";
    // Here 2.5 pages become 3, where the truncated number fields would give 2.
    row("getlibraryitemsv207", "page",
        qPrintable(
            QStringLiteral(R"({"limitpageindex":0,"pagesize":10,"totalpage":2.5,"items":%1})").arg(rows)),
        "value", "[Song] 0 10 3");
    // This parser always hands on a page in these rows, so even a value that is not an object
    // gives partial, with no rows and all three fields unset.
    row("getlibraryitemsv207", "not an object", "[]", "partial", "[] - - -", "must be an object");
    // The list is read before the page fields: when it fails, the valid index, size and total stay
    // unset.
    row("getlibraryitemsv207", "items not a list",
        R"({"limitpageindex":0,"pagesize":10,"totalpage":1,"items":1})", "partial", "[] - - -",
        "\"items\" must be a list");
    // The rows were already read and are kept. The size and the total come after the missing index
    // and are therefore not set, although both are valid.
    row("getlibraryitemsv207", "index missing",
        qPrintable(QStringLiteral(R"({"pagesize":10,"totalpage":1,"items":%1})").arg(rows)), "partial",
        "[Song] - - -", "\"limitpageindex\" must be an integer, got null");
    // One step further: the index 0 is kept, and reading stops at the size.
    row("getlibraryitemsv207", "page size real",
        qPrintable(
            QStringLiteral(R"({"limitpageindex":0,"pagesize":10.0,"totalpage":1,"items":%1})").arg(rows)),
        "partial", "[Song] 0 - -", "\"pagesize\" must be an integer, got number");
    // No items entry at all is not a failure, only a page without rows. The total takes any
    // number, so its message says number where the other two say integer.
    row("getlibraryitemsv207", "total as text", R"({"limitpageindex":0,"pagesize":10,"totalpage":"1"})",
        "partial", "[] 0 10 -", "\"totalpage\" must be a number");

    // These three hand on whole numbers and cut off the fraction, so 2.9 gives 2.
    for (const char* key : {"audiotracks", "cuat", "currentIndex"}) {
      row(key, "real truncated", "2.9", "value", "2");
      row(key, "integer", "3", "value", "3");
      row(key, "text", R"("3")", "error", "", "must be a number, got string");
    }
    // The volume keeps its fraction, unlike the three keys above.
    row("cuvol", "real", "49.5", "value", "49.5");
    row("cuvol", "flag", "true", "error", "", "must be a number, got boolean");
    for (const char* key : {"cumute", "cuoriratio"}) {
      row(key, "flag", "false", "value", "false");
      row(key, "text", R"("yes")", "error", "", "must be a flag, got string");
    }
    // A number is accepted for these text values and handed on in its text form.
    for (const char* key : {"curepeat", "cuch"}) {
      row(key, "text", R"("All")", "value", "All");
      row(key, "number", "1", "value", "1");
    }
    // The row checks only that the list is accepted and how many keyboards it holds.
    row("kb", "list", R"([{"name":"ABC","keys":[]}])", "value", "1");
    row("kb", "not a list", R"({"name":"ABC"})", "ignored", "");
    row("playstatechanged", "play", R"("play")", "value", "play");
    row("playstatechanged", "pause", R"("pause")", "value", "pause");
    row("playstatechanged", "stop", R"("stop")", "value", "stop");
    // The match is case-sensitive, and a state that is not recognised, even a number, is a value
    // of its own and not a failure.
    row("playstatechanged", "other text", R"("Play")", "value", "unknown");
    row("playstatechanged", "number", "1", "value", "unknown");
    // Times keep their fraction, and a text is refused even when it holds a number.
    for (const char* key : {"durationchanged", "positionchanged", "duration"}) {
      row(key, "integer", "120", "value", "120");
      row(key, "real", "12.5", "value", "12.5");
      row(key, "text", R"("12")", "error", "", "must be a number, got string");
    }

    // An entry without any fields still counts; it only has to be an object.
    row("getplaylistcollection", "entries", R"([{"filename":"A"},{}])", "value", "2");
    row("getplaylistcollection", "not a list", "{}", "ignored", "");
    // The valid first entry is lost as well: the result is an error and not partial.
    row("getplaylistcollection", "entry not an object", R"([{"filename":"A"},"B"])", "error", "",
        "\"collection entry\" must be an object");

    // Entries that are not lists are left out without a failure.
    row("getcollectionitems", "list", R"([["One","a"],"skip"])", "value", R"(["One","a"])");
    // The list may also come wrapped in an object under the key's own name, here once and in the
    // next row twice.
    row("getcollectionitems", "nested once", R"({"getcollectionitems":[["One","a"]]})", "value",
        R"(["One","a"])");
    row("getcollectionitems", "nested twice", R"({"getcollectionitems":{"getcollectionitems":[["T","b"]]}})",
        "value", R"(["T","b"])");
    row("getcollectionitems", "other shape", R"({"getcollectionitems":5})", "ignored", "");

    row("getfavoriteitems", "rows", R"([[1,"Song",1,"p",0,"",1,"",""],"skip"])", "value", "Song");
    row("getfavoriteitems", "not a list", "{}", "ignored", "");
    // An entry that is no list is skipped, but a list whose title is a number fails the whole
    // reply.
    row("getfavoriteitems", "title not a text", R"([[1,2]])", "error", "",
        "title of a media row must be a text");

    // Bands may be integers or reals and keep their kind, so -2 gives i-2 and 3.0 gives r3. Tempo
    // and key carry no letter because only reals are allowed there.
    row("geteq", "bands keep their kind", "[[0,1.5,-2,3.0],12.0,0.0]", "value", "[i0,r1.5,i-2,r3] 12 0");
    // 12 is refused where 12.0 is taken, the reverse of the strict integer fields above.
    row("geteq", "tempo as an integer", "[[0,0],12,0.0]", "error", "", "\"tempo\" must be a real number");
    row("geteq", "key as an integer", "[[0,0],12.0,0]", "error", "", "\"key\" must be a real number");
    row("geteq", "bands not a list", "[0,12.0,12.0]", "error", "", "\"band values\" must be a list");
    row("geteq", "band as text", R"([["1"],12.0,12.0])", "error", "", "\"band value\" must be a number");
    // A list with fewer than the three parts is ignored, while one of full length with a wrong
    // part is an error.
    row("geteq", "too short", "[[0],12.0]", "ignored", "");
    row("geteq", "not a list", R"({"a":1})", "ignored", "");

    row("getemojimsg", "both", R"({"emoji":[[1,"a","b"]],"message":[[1,"Hi"]]})", "value",
        R"([[1,"a","b"]] [[1,"Hi"]])");
    // Either field may be absent and then reads as an empty list.
    row("getemojimsg", "both absent", "{}", "value", "[] []");
    row("getemojimsg", "message not a list", R"({"message":"Hi"})", "error", "",
        "\"message\" must be a list");
    row("getemojimsg", "not an object", "[]", "error", "", "must be an object");

    // A wrong shape is an error for these three keys, but is ignored for the three in the last
    // loop of this function.
    for (const char* key : {"getuserfiles", "getytdata", "ytdownloadlist"}) {
      row(key, "object", R"({"a":[1]})", "value", R"({"a":[1]})");
      row(key, "not an object", "[1]", "error", "", "must be an object, got array");
    }
    row("getnetworkfiles", "listing", R"({"root":"D:","filelist":[{"name":"a"}]})", "value",
        R"({"root":"D:","filelist":[{"name":"a"}]})");
    // An absent file list is ignored, but one of the wrong kind is an error.
    row("getnetworkfiles", "file list missing", R"({"root":"D:"})", "ignored", "");
    row("getnetworkfiles", "file list not a list", R"({"filelist":"a"})", "error", "",
        "\"filelist\" must be a list");
    row("gettvshowitemsv3", "object", R"({"News":[]})", "value", R"({"News":[]})");
    row("gettvshowitemsv3", "not an object", "[]", "ignored", "");
    row("gettvshowfilev3", "list", R"([{"filename":"a"}])", "value", R"([{"filename":"a"}])");
    row("gettvshowfilev3", "not a list", "{}", "ignored", "");
    row("getytmoredata", "more", R"({"result":[1],"hasmore":true})", "value", "[1] true");
    row("getytmoredata", "hasmore absent", R"({"result":[1]})", "value", "[1] false");
    // A missing result still gives a value, so the caller can tell it from an empty page.
    row("getytmoredata", "result absent", R"({"hasmore":true})", "value", "none true");
    // The failure comes with a value whose result is unset and whose hasMore is false.
    row("getytmoredata", "result not a list", R"({"result":5})", "partial", "none false",
        "\"result\" must be a list");
    row("getytmoredata", "not an object", "[]", "ignored", "");
    for (const char* key : {"wifi_scan", "wifi_connect", "audio_devices_payload"}) {
      row(key, "object", R"({"a":1})", "value", R"({"a":1})");
      row(key, "not an object", R"("a")", "ignored", "");
    }
  }
  void keys() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, failure);
    const auto parser = parsers().find(key);
    // Stops at a misspelt key in a row before the iterator is used.
    QVERIFY2(parser != parsers().end(), qPrintable(key));
    const auto json = parseJson(value.toStdString());
    // A value that is not valid JSON is a mistake in the row itself, so it ends here with its text
    // shown.
    QVERIFY2(json, qPrintable(value));
    const Outcome o = parser->second(*json);
    QTEST(o.state, "state");
    QTEST(o.value, "parsed");
    // An empty failure column demands that there is no error text. Otherwise the column needs to
    // be only a part of the message, so the wording around it may change.
    QVERIFY2(failure.isEmpty() ? o.error.isEmpty() : o.error.contains(failure), qPrintable(o.error));
  }

  // Every key the dispatcher reads has its parse function here.
  void everyKeyHasAParser() {
    // Written out apart from the table, so that a parser dropped from the table is noticed. A new
    // key has to be added in both places.
    const QStringList keys = {"chkadmin",
                              "flytxt",
                              "sessioninfo",
                              "ssreminder",
                              "gas",
                              "getplaylistitems",
                              "getlibraries",
                              "artists",
                              "getlibraryitemsv207",
                              "audiotracks",
                              "cuvol",
                              "cumute",
                              "curepeat",
                              "cuch",
                              "cuat",
                              "cuoriratio",
                              "kb",
                              "currentIndex",
                              "playstatechanged",
                              "durationchanged",
                              "positionchanged",
                              "duration",
                              "getplaylistcollection",
                              "getcollectionitems",
                              "getfavoriteitems",
                              "geteq",
                              "getemojimsg",
                              "getuserfiles",
                              "getnetworkfiles",
                              "gettvshowitemsv3",
                              "gettvshowfilev3",
                              "getytdata",
                              "getytmoredata",
                              "ytdownloadlist",
                              "wifi_scan",
                              "wifi_connect",
                              "audio_devices_payload"};
    for (const QString& key : keys) QVERIFY2(parsers().count(key) == 1, qPrintable(key));
    // The loop finds keys without a parser; the equal sizes find the reverse, a parser whose key
    // is not in this list.
    QCOMPARE(parsers().size(), size_t(keys.size()));
  }

  void frames_data() {
    QTest::addColumn<QString>("text");
    // An empty failure means that the frame must be accepted.
    QTest::addColumn<QString>("failure");
    QTest::newRow("object") << R"({"cuvol":5})"
                            << "";
    QTest::newRow("not json") << "{nope"
                              << "parse error";
    QTest::newRow("a list") << "[1,2]"
                            << "\"frame\" must be an object, got array";
    // An empty text is a parse error, not a frame to be ignored.
    QTest::newRow("empty") << ""
                           << "parse error";
    // The limit is spelled out in the expected message, while the rows of nesting_data() are built
    // from kMaxJsonDepth. If the limit changes, this text has to change with it.
    QTest::newRow("nested 60,000 deep") << R"({"curepeat":)" + nested(60000) + "}"
                                        << "nest deeper than 32 levels";
  }
  void frames() {
    QFETCH(QString, text);
    QFETCH(QString, failure);
    const Parsed<Json> frame = parseFrame(text);
    // A frame either gives a value or fails; these rows leave no room for a partial result.
    QCOMPARE(frame.hasValue(), failure.isEmpty());
    QVERIFY2(failure.isEmpty() ? !frame.failed() : frame.error().contains(failure),
             qPrintable(frame.error()));
  }

  // The depth is read on the text before anything is built: the frame's own object counts, brackets
  // inside strings do not.
  void nesting_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("deeper");
    QTest::newRow("flat") << R"({"cuvol":5})" << false;
    // This row and the next pin the limit from both sides: exactly kMaxJsonDepth levels pass, and
    // one more does not.
    QTest::newRow("at the limit") << nested(kMaxJsonDepth) << false;
    QTest::newRow("one past the limit") << nested(kMaxJsonDepth + 1) << true;
    QTest::newRow("objects count like lists")
        << QString(R"({"a":)").repeated(kMaxJsonDepth + 1) + "0" + QString(kMaxJsonDepth + 1, '}') << true;
    // The outer list is one level and each inner part adds kMaxJsonDepth - 1, which makes exactly
    // the limit. A count that missed the closing brackets of the first part would go past it at
    // the second.
    QTest::newRow("siblings do not add up")
        << "[" + nested(kMaxJsonDepth - 1) + "," + nested(kMaxJsonDepth - 1) + "]" << false;
    QTest::newRow("brackets in a string") << "{\"a\":\"" + QString(100, '[') + "\"}" << false;
    // The string begins with an escaped quote. If that quote were taken as the end of the string,
    // the 100 braces after it would count as levels.
    QTest::newRow("an escaped quote keeps the string open")
        << "{\"a\":\"\\\"" + QString(100, '{') + "\"}" << false;
    // The string holds one escaped backslash, so the next quote really ends it and the lists after
    // it count: one outer level plus the limit is one too many. Taking that quote as escaped would
    // hide them inside the string.
    QTest::newRow("an escaped backslash does not") << "[\"\\\\\"," + nested(kMaxJsonDepth) + "]" << true;
    // The count must not fall below zero. With a limit of 32, a count that went to -50 would reach
    // only -17 after the 33 opening brackets, and the depth would be missed.
    QTest::newRow("closing brackets first do not make room")
        << QString(50, ']') + nested(kMaxJsonDepth + 1) << true;
    QTest::newRow("60,000 deep") << nested(60000) << true;
  }
  void nesting() {
    QFETCH(QString, text);
    QFETCH(bool, deeper);
    // The view does not own its bytes, so this array has to stay alive until both calls below are
    // done.
    const QByteArray utf8 = text.toUtf8();
    const std::string_view view(utf8.constData(), size_t(utf8.size()));
    QCOMPARE(nestsDeeperThan(view), deeper);
    QString error;
    const std::optional<Json> parsed = parseJson(view, &error);
    // The parse must give the depth as its reason exactly when the scan says so. In the row that
    // starts with closing brackets the text is bad JSON from its first character, so the depth has
    // to be checked before the syntax.
    QCOMPARE(!parsed && error.contains("deeper"), deeper);
  }

  void serverOff() {
    QVERIFY(isServerOff(Json("serveroff")));
    QVERIFY(!isServerOff(Json("serveron")));
    // Values that are not texts, null included, simply give false.
    QVERIFY(!isServerOff(Json(1)));
    QVERIFY(!isServerOff(Json()));
  }

  // The group request of the open channel file: outside the list or without a group nothing is asked.
  void tvGroupRequest_data() {
    QTest::addColumn<QString>("files");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("request");
    // The group names differ in kind on purpose: a text in the first file, the number 7 in the
    // second.
    const QString two =
        R"([{"filename":"a.m3u","groupdata":[["News",3]]},{"filename":"b.m3u","groupdata":[[7,1]]}])";
    // The request pairs the file's name with the first entry of its first group.
    QTest::newRow("first file") << two << 0 << "value"
                                << "a.m3u|News";
    QTest::newRow("group in its text form") << two << 1 << "value"
                                            << "b.m3u|7";
    // With two files, index 2 is the first one outside the list.
    QTest::newRow("past the end") << two << 2 << "ignored"
                                  << "";
    QTest::newRow("negative") << two << -1 << "ignored"
                              << "";
    QTest::newRow("no groups") << R"([{"filename":"a.m3u","groupdata":[]}])" << 0 << "ignored"
                               << "";
    // An absent group list is treated like an empty one.
    QTest::newRow("groups absent") << R"([{"filename":"a.m3u"}])" << 0 << "ignored"
                                   << "";
    QTest::newRow("name not a text") << R"([{"filename":3,"groupdata":[["News"]]}])" << 0 << "error"
                                     << "";
    QTest::newRow("file not an object") << R"([3])" << 0 << "error"
                                        << "";
    // Each group has to be a list itself, because its name is read from inside it.
    QTest::newRow("group not a list") << R"([{"filename":"a","groupdata":["News"]}])" << 0 << "error"
                                      << "";
  }
  void tvGroupRequest() {
    QFETCH(QString, files);
    QFETCH(int, index);
    // The result of parseJson is used unchecked, so every row here has to be valid JSON.
    const auto parsed = parseTvGroupRequest(*parseJson(files.toStdString()), index);
    const Outcome o = outcomeOf(parsed, [](const TvGroupRequest& r) { return r.fileName + "|" + r.group; });
    // Only the state and the request are compared; the wording of a failure is not checked here.
    QTEST(o.state, "state");
    QTEST(o.value, "request");
  }
};

// Parsing needs no window, so the test runs with a core application and without a display.
QTEST_GUILESS_MAIN(TestProtocol)
#include "tst_protocol.moc"
