#pragma once

#include "core/helpers/json.h"
#include "data/models/bottom_bar_button.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace korvane {

// All user and administrator settings of the remote, with their stored keys and defaults. Stored as one
// map under "appsettings"; isAdminUser lives in memory only.
class Settings final {
 public:
  // The defaults of the three secrets. The player must be set up with the same admin key.
  static const QString kDefaultAdminKey;
  static const QString kDefaultUserKey;
  static const QString kDefaultTvmodePassword;
  // The stored keys of the three secrets (kept in the credential store, written empty in the map).
  static const char* const kAdminKeyKey;
  static const char* const kUserKeyKey;
  static const char* const kTvmodePasswordKey;

  Settings() { resetToDefault(); }

  // Every field back to its default; isAdminUser false, no wallpaper, the default keywords and bar.
  void resetToDefault();

  // The stored map: the 46 keys in their fixed order. isAdminUser is not written.
  [[nodiscard]] Json toMap() const;

  // A record from a stored map. Absent or null keys keep their default; a key whose value has the wrong
  // type keeps its default too, and its name is appended to *fallbacks (and logged, never the value).
  [[nodiscard]] static Settings fromMap(const Json& map, QStringList* fallbacks = nullptr);

  // The stored keys in the order toMap writes them.
  [[nodiscard]] static QStringList storedKeys();

  // True when the text contains one of the exclusion keywords, compared without letter case.
  [[nodiscard]] bool isExcluded(const QString& text) const;

  bool operator==(const Settings&) const = default;

  quint32 primarythemecolor = 0;
  QString adminKey;
  QString userKey;
  QString tvmodePassword;
  QString tvmodePort;
  bool tabletCtrlBarGlow = false;
  QString searchMethod;
  QString pageSize;
  QString sorting;
  QString sessionEndMessage;
  bool isShowHeader = false;
  bool isPlayOnDevice = false;
  bool isMarkAsEnabled = false;
  bool isShowFilePath = false;
  bool isMultiColor = false;
  bool isBorderFrame = false;
  bool isTVmode = false;
  bool is24HourFormat = false;
  bool isShowSubtitle = false;
  bool isShowPower = false;
  bool isShowLogout = false;
  bool isTabMode = false;
  bool isMediaLibraryGrid = false;
  bool isTitleUpper = false;
  bool isMultiSelectMode = false;
  bool allowRemoveFileInDB = false;
  bool allowVoiceOnAir = false;
  bool allowVidlane = false;
  bool allowTvShow = false;
  bool allowAdmin = false;
  bool allowNetworkDrive = false;
  bool allowFileUpload = false;
  bool allowUserFiles = false;
  bool allowEqualizer = false;
  bool allowDiskInfo = false;
  double animSpeed = 1.0;
  QString aniType;
  std::optional<QString> backgroundimagedata;  // Base64 of the wallpaper file; none: the built-in picture
  QString sessionTitle;
  QString sessionMessage;
  QString sessionSubMessage;
  QString sessionActionTitle;
  QString sessionActionDesc;
  QString reminderMsg;
  QStringList excludedList;
  QList<BottomBarButton> bottomBarButtons;

  // In memory only: the connected player accepted adminKey.
  bool isAdminUser = false;
};

}  // namespace korvane
