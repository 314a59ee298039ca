#include "data/models/settings.h"

#include <QLoggingCategory>

#include <variant>

Q_LOGGING_CATEGORY(lcSettings, "korvane.settings")

namespace korvane {

const QString Settings::kDefaultAdminKey = QStringLiteral("482916");
const QString Settings::kDefaultUserKey = QStringLiteral("735104");
const QString Settings::kDefaultTvmodePassword = QStringLiteral("qvmtrelkaz");
const char* const Settings::kAdminKeyKey = "adminkey";
const char* const Settings::kUserKeyKey = "userkey";
const char* const Settings::kTvmodePasswordKey = "tvmodepassword";

namespace {

// "pagesize" is read from any text or number; every other text key needs a text.
struct PageSizeText {
  // The wrapper gives this member a type of its own within Member. A bare QString member pointer
  // would be handled by the strict text branch and refuse numbers.
  QString Settings::*member;
};

using Member = std::variant<quint32 Settings::*, QString Settings::*, PageSizeText, bool Settings::*,
                            double Settings::*, std::optional<QString> Settings::*, QStringList Settings::*,
                            QList<BottomBarButton> Settings::*>;

// To add a setting, add its entry to kFields and its default to resetToDefault. A member type not
// yet in Member also needs a branch in both readField and writeField, because their last else
// takes whatever is left to be the button list. Changing a key's spelling or letter case makes
// values stored under the old key count as absent. isAdminUser has no entry, which is what keeps
// it out of the stored map.
struct Field {
  const char* key;
  Member member;
};

// The stored map, in the order it is written.
const Field kFields[] = {
    {"primarythemecolor", &Settings::primarythemecolor},
    {Settings::kAdminKeyKey, &Settings::adminKey},
    {Settings::kUserKeyKey, &Settings::userKey},
    {Settings::kTvmodePasswordKey, &Settings::tvmodePassword},
    {"tvmodeport", &Settings::tvmodePort},
    {"tabletctrlbarglow", &Settings::tabletCtrlBarGlow},
    {"searchmethod", &Settings::searchMethod},
    {"pagesize", PageSizeText{&Settings::pageSize}},
    {"sorting", &Settings::sorting},
    {"sessionmsg", &Settings::sessionEndMessage},
    {"isshowheader", &Settings::isShowHeader},
    {"isplayondevice", &Settings::isPlayOnDevice},
    {"ismarkasenabled", &Settings::isMarkAsEnabled},
    {"isshowfilepath", &Settings::isShowFilePath},
    {"ismulticolor", &Settings::isMultiColor},
    {"isBorderFrame", &Settings::isBorderFrame},
    {"isTVmode", &Settings::isTVmode},
    {"is24HourFormat", &Settings::is24HourFormat},
    {"isShowSubtitle", &Settings::isShowSubtitle},
    {"isShowPower", &Settings::isShowPower},
    {"isShowLogout", &Settings::isShowLogout},
    {"isTabMode", &Settings::isTabMode},
    {"isMediaLibraryGrid", &Settings::isMediaLibraryGrid},
    {"isTitleUpper", &Settings::isTitleUpper},
    {"ismultiselectmode", &Settings::isMultiSelectMode},
    {"allowRemoveFileInDB", &Settings::allowRemoveFileInDB},
    {"allowVoiceOnAir", &Settings::allowVoiceOnAir},
    {"allowVidlane", &Settings::allowVidlane},
    {"allowTvShow", &Settings::allowTvShow},
    {"allowAdmin", &Settings::allowAdmin},
    {"allowNetworkDrive", &Settings::allowNetworkDrive},
    {"allowFileUpload", &Settings::allowFileUpload},
    {"allowUserFiles", &Settings::allowUserFiles},
    {"allowEqualizer", &Settings::allowEqualizer},
    {"allowDiskInfo", &Settings::allowDiskInfo},
    {"animSpeed", &Settings::animSpeed},
    {"aniType", &Settings::aniType},
    {"backgroundimagedata", &Settings::backgroundimagedata},
    {"sessionTitle", &Settings::sessionTitle},
    {"sessionMessage", &Settings::sessionMessage},
    {"sessionSubMessage", &Settings::sessionSubMessage},
    {"sessionActionTitle", &Settings::sessionActionTitle},
    {"sessionActionDesc", &Settings::sessionActionDesc},
    {"reminderMsg", &Settings::reminderMsg},
    {"excludedList", &Settings::excludedList},
    {"bottomBarButtons", &Settings::bottomBarButtons},
};

// isExcluded looks for these as plain substrings, so both orders of the sign are needed: "Film
// 18+" contains "18+" but not "+18".
const QStringList kDefaultKeywords = {QStringLiteral("+18"), QStringLiteral("18+"), QStringLiteral("+21"),
                                      QStringLiteral("21+"), QStringLiteral("xxx"), QStringLiteral("adult")};

QList<BottomBarButton> defaultBottomBar() {
  return {
      {"home", "Home", true},         {"tv", "TV Mode", true},
      {"osd", "OSD", false},          {"stop", "Stop", true},
      {"replay", "Replay", true},     {"list", "List", false},
      {"sing", "Sing", true},         {"vol_minus", "Vol -", true},
      {"prev", "Prev", true},         {"fb", "- RW", true},
      {"tempo_ctrl", "Tempo", false}, {"play_pause", "Play/Pause", true},
      {"key_ctrl", "Key", false},     {"ff", "+ FF", true},
      {"next", "Next", true},         {"vol_plus", "Vol +", true},
      {"achl", "L", false},           {"achs", "S", false},
      {"achr", "R", false},           {"audio_tracks", "Audio Tracks", true},
  };
}

// The value must already be known to be a text, since get<std::string>() throws on other types;
// the callers below check is_string() first.
QString text(const Json& value) { return QString::fromStdString(value.get<std::string>()); }

// One item that is not a text rejects the whole list, and the setting keeps its default. An empty
// list is valid and is not replaced by the default keywords.
std::optional<QStringList> readTextList(const Json& value) {
  if (!value.is_array()) return std::nullopt;
  QStringList out;
  for (const Json& item : value) {
    if (!item.is_string()) return std::nullopt;
    out.append(text(item));
  }
  return out;
}

// The stored list replaces the default bar as a whole: its order is kept, and a default button
// missing from it is not added back. Only "id" is required in each entry. A single malformed entry
// rejects the complete list, so the bar is never half read.
std::optional<QList<BottomBarButton>> readBottomBar(const Json& value) {
  if (!value.is_array()) return std::nullopt;
  QList<BottomBarButton> out;
  for (const Json& item : value) {
    if (!item.is_object()) return std::nullopt;
    const auto id = item.find("id");
    const auto label = item.find("label");
    const auto visible = item.find("isVisible");
    if (id == item.end() || !id->is_string()) return std::nullopt;
    if (label != item.end() && !label->is_string() && !label->is_null()) return std::nullopt;
    if (visible != item.end() && !visible->is_boolean() && !visible->is_null()) return std::nullopt;
    BottomBarButton button;
    button.id = text(*id);
    if (label != item.end() && label->is_string()) button.label = text(*label);
    // A button is hidden only by an explicit false; an absent or null "isVisible" gives true. The
    // order of the tests matters, because the iterator may be read only after the end check, and
    // get<bool>() only after the type check.
    button.isVisible = visible == item.end() || !visible->is_boolean() || visible->get<bool>();
    out.append(button);
  }
  return out;
}

// Reads one stored value into the record; false when it has the wrong type (the default stays).
bool readField(Settings& s, const Member& member, const Json& v) {
  // The lambda takes m by value so that decltype(m) is the plain member pointer type. With a
  // reference parameter none of the is_same_v tests would match. Each branch checks the type
  // before it assigns, so a false result leaves the field as it was.
  return std::visit(
      [&](auto m) -> bool {
        using M = decltype(m);
        if constexpr (std::is_same_v<M, quint32 Settings::*>) {
          // Accepts signed and unsigned integers alike. The default colour 0xFF00BCD4 may be
          // stored as 4278238420 or as -16728876; both have the same low 32 bits and give the same
          // colour.
          if (!v.is_number_integer()) return false;
          // The colour's ARGB channels are the low 32 bits, whether stored signed or unsigned.
          s.*m = quint32(v.is_number_unsigned() ? v.get<quint64>() : quint64(v.get<qint64>()));
        } else if constexpr (std::is_same_v<M, QString Settings::*>) {
          if (!v.is_string()) return false;
          s.*m = text(v);
        } else if constexpr (std::is_same_v<M, PageSizeText>) {
          if (v.is_string()) {
            s.*(m.member) = text(v);
          } else if (v.is_number()) {
            // A number is kept as its JSON text, so 25 becomes "25". writeField writes the page
            // size as a text, so the stored type changes with the next save.
            s.*(m.member) = dumpJson(v);
          } else {
            return false;
          }
        } else if constexpr (std::is_same_v<M, bool Settings::*>) {
          if (!v.is_boolean()) return false;
          s.*m = v.get<bool>();
        } else if constexpr (std::is_same_v<M, double Settings::*>) {
          // Whole numbers pass as well, so a stored 1 is read as 1.0.
          if (!v.is_number()) return false;
          s.*m = v.get<double>();
        } else if constexpr (std::is_same_v<M, std::optional<QString> Settings::*>) {
          // A stored null does not get here, because fromMap skips it; the optional then stays
          // unset, as resetToDefault left it.
          if (!v.is_string()) return false;
          s.*m = text(v);
        } else if constexpr (std::is_same_v<M, QStringList Settings::*>) {
          auto list = readTextList(v);
          if (!list) return false;
          s.*m = *list;
        } else {
          auto bar = readBottomBar(v);
          if (!bar) return false;
          s.*m = *bar;
        }
        return true;
      },
      member);
}

Json writeField(const Settings& s, const Member& member) {
  return std::visit(
      [&](auto m) -> Json {
        using M = decltype(m);
        if constexpr (std::is_same_v<M, quint32 Settings::*>) {
          return std::uint64_t(s.*m);
        } else if constexpr (std::is_same_v<M, QString Settings::*>) {
          return (s.*m).toStdString();
        } else if constexpr (std::is_same_v<M, PageSizeText>) {
          return (s.*(m.member)).toStdString();
        } else if constexpr (std::is_same_v<M, bool Settings::*>) {
          return s.*m;
        } else if constexpr (std::is_same_v<M, double Settings::*>) {
          return s.*m;
        } else if constexpr (std::is_same_v<M, std::optional<QString> Settings::*>) {
          return (s.*m) ? Json((s.*m)->toStdString()) : Json(nullptr);
        } else if constexpr (std::is_same_v<M, QStringList Settings::*>) {
          Json list = Json::array();
          for (const QString& item : s.*m) list.push_back(item.toStdString());
          return list;
        } else {
          Json list = Json::array();
          for (const BottomBarButton& b : s.*m) {
            list.push_back(Json{
                {"id", b.id.toStdString()}, {"label", b.label.toStdString()}, {"isVisible", b.isVisible}});
          }
          return list;
        }
      },
      member);
}

}  // namespace

void Settings::resetToDefault() {
  primarythemecolor = 0xFF00BCD4u;
  adminKey = kDefaultAdminKey;
  userKey = kDefaultUserKey;
  tvmodePassword = kDefaultTvmodePassword;
  tvmodePort = QStringLiteral("5000");
  tabletCtrlBarGlow = false;
  searchMethod = QStringLiteral("contain");
  pageSize = QStringLiteral("10");
  sorting = QStringLiteral("AZ");
  sessionEndMessage = QStringLiteral("Session Ended:\nThank You.");
  isShowHeader = true;
  isPlayOnDevice = false;
  isMarkAsEnabled = false;
  isShowFilePath = false;
  isMultiColor = true;
  isBorderFrame = true;
  isTVmode = false;
  is24HourFormat = false;
  isShowSubtitle = true;
  isShowPower = false;
  isShowLogout = false;
  isTabMode = false;
  isMediaLibraryGrid = true;
  isTitleUpper = false;
  isMultiSelectMode = false;
  allowRemoveFileInDB = false;
  allowVoiceOnAir = false;
  allowVidlane = true;
  allowTvShow = false;
  allowAdmin = true;
  allowNetworkDrive = false;
  allowFileUpload = false;
  allowUserFiles = false;
  allowEqualizer = true;
  allowDiskInfo = true;
  animSpeed = 1.0;
  aniType = QStringLiteral("Default");
  backgroundimagedata.reset();
  sessionTitle = QStringLiteral("Session Concluded");
  sessionMessage = QStringLiteral("လူကြီးမင်း၏ session အချိန် ကုန်ဆုံးသွားပါပြီ။");
  sessionSubMessage = QStringLiteral("အားပေးမှုကို အထူးကျေးဇူးတင်ရှိပြီး နောက်တစ်ကြိမ်လည်း ပြန်လည်ဆုံတွေ့ဖို့ ဖိတ်ခေါ်ပါတယ်ခင်ဗျာ။");
  sessionActionTitle = QStringLiteral("Session အချိန်ထပ်တိုးလိုပါသလား?");
  sessionActionDesc = QStringLiteral("အချိန်ထပ်တိုးရန် သို့မဟုတ် ဝန်ဆောင်မှု ဆက်လက်ရယူရန် Counter သို့ ဆက်သွယ်မေးမြန်းနိုင်ပါတယ်။");
  reminderMsg = QStringLiteral("သင့်ရဲ့ Session သက်တမ်းကုန်ဆုံးဖို့ ၅ မိနစ်ပဲ လိုပါတော့တယ်။");
  excludedList = kDefaultKeywords;
  bottomBarButtons = defaultBottomBar();
  isAdminUser = false;
}

Json Settings::toMap() const {
  Json map = Json::object();
  // Every table field is written with its current value, the three secrets included; nothing is
  // blanked at this point.
  for (const Field& f : kFields) map[f.key] = writeField(*this, f.member);
  return map;
}

// Always returns a usable record and reports problems through *fallbacks only. For example, a map
// with "animSpeed" as the text "fast" and "isTabMode" as true gives speed 1.0, tab mode on, and
// "animSpeed" in the list. Keys that are not in the table are ignored.
Settings Settings::fromMap(const Json& map, QStringList* fallbacks) {
  Settings s;
  if (!map.is_object()) {
    qCWarning(lcSettings) << "stored settings are not a map; using the defaults";
    // The name of the whole map stands for all settings here, since none of them could be read.
    if (fallbacks) fallbacks->append(QStringLiteral("appsettings"));
    return s;
  }
  for (const Field& f : kFields) {
    const auto it = map.find(f.key);
    // An absent or null key is normal and is not reported as a fallback; only a value of the wrong
    // type is.
    if (it == map.end() || it->is_null()) continue;
    if (!readField(s, f.member, *it)) {
      qCWarning(lcSettings) << "stored setting" << f.key << "has the wrong type; using its default";
      if (fallbacks) fallbacks->append(QString::fromLatin1(f.key));
    }
  }
  return s;
}

QStringList Settings::storedKeys() {
  QStringList keys;
  for (const Field& f : kFields) keys.append(QString::fromLatin1(f.key));
  return keys;
}

// Matches anywhere in the text and not by whole words, so the keyword "adult" also excludes
// "Adulthood". An empty keyword is contained in every text and would exclude everything, so the
// list should hold none. The parameter hides the helper function text() inside this method.
bool Settings::isExcluded(const QString& text) const {
  if (excludedList.isEmpty()) return false;
  const QString lower = text.toLower();
  for (const QString& keyword : excludedList) {
    if (lower.contains(keyword.toLower())) return true;
  }
  return false;
}

}  // namespace korvane
