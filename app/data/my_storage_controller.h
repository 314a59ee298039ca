#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/observable.h"
#include "data/models/server_list.h"
#include "data/models/settings.h"
#include "data/services/image_file_picker.h"
#include "data/storage/key_value_store.h"
#include "data/storage/secret_backend.h"
#include "data/storage/secret_store.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace korvane {

// Who asks for the settings to be saved; only the settings screen's save pushes the online-video settings.
enum class SaveOrigin {
  SettingsScreen,  // the SAVE button of the settings screen
  ConnectionPin,   // the connection PIN dialog (new web port)
  AdminCheck,      // the player's answer to the admin-key check
};

// Where the storage controller keeps things; every part may be left empty for the real one.
struct StorageSetup {
  QString directory;                             // empty: KeyValueStore::defaultDirectory()
  std::unique_ptr<SecretBackend> secretBackend;  // null: the OS credential store
  std::unique_ptr<ImageFilePicker> imagePicker;  // null: the native file-open dialog
  int secretTimeoutMs = 3000;                    // how long the credential store may take to answer
  int secretRetryMs = 5000;  // first gap before asking the credential store again after an error answer
};

// The remote's persistent state: settings, known players, default player, watched list, favourite
// channels, and the text fields and flags of the settings screen. Registered permanently at start.
class MyStorageController final : public Controller {
  Q_OBJECT
 public:
  static constexpr const char* kSecretsFileName = "secrets.json";
  // The largest wallpaper file the pick takes (it is kept whole, as Base64, in the store).
  static constexpr qint64 kMaxWallpaperBytes = 16 * 1024 * 1024;

  enum class NoticeKind { Success, Error };
  Q_ENUM(NoticeKind)

  explicit MyStorageController(StorageSetup setup = {}, QObject* parent = nullptr);
  ~MyStorageController() override;

  // Loads every stored key. Settings, players, watched list and channels are in place when it returns;
  // the secrets follow from the credential store. ready (and storageReady) comes once they are in, or once
  // the credential store has kept the start waiting for secretTimeoutMs; secretsLoaded turns true when
  // they are in, however late, and their values then replace the defaults held until then.
  void initStorage(std::function<void()> ready = {});
  [[nodiscard]] bool isReady() const { return m_ready; }
  // A write to disk failed and none of that file has succeeded since.
  [[nodiscard]] bool isSaveFailing() const { return m_failingSaves != 0; }
  // Runs fn once the secrets are in: now when they are, else when they arrive (not after context is gone).
  // Whatever sends the admin key to the player waits for this, so it never sends a key that was not read.
  void whenSecretsLoaded(const QObject* context, std::function<void()> fn);

  void getAllSettings();
  void restoreServerList();
  void getDefaultServer();
  void getWatchedList();
  void getWatchedString();
  void getFavChList();

  // Stores the settings in memory (secrets to the credential store) and clears isSettingsChanged. Only
  // the settings screen's save also emits the "update_yt" command with the player's own values.
  void saveSettings(SaveOrigin origin);
  // Writes a settings map under "appsettings"; its three secrets go to the credential store, the map on
  // disk carries them empty. Until the secrets are in, only a secret the user changed is kept for the
  // credential store, and written once the stored ones have arrived.
  void saveAllSettings(Json map);
  // The player's answer to the admin-key check: accepted keeps the settings and saves them; refused puts
  // every setting back to its default but keeps the web port, then saves. Neither sends anything.
  void applyAdminCheck(bool accepted);

  void saveDefaultServer(const ServerItem& player);
  void storeServerList();

  void toggleWatchedList(const QString& pathOrUrl);
  void saveWatchedList(const QStringList& list);
  [[nodiscard]] bool checkWatchedItem(const QString& pathOrUrl) const;
  void saveWatchedString(const QString& label);
  void saveFavChList(const QStringList& list);

  // The wallpaper pick: one image file of at most kMaxWallpaperBytes, test-decoded, kept as Base64 until
  // the next save.
  void pickBackgroundImage();

  // The text "update_yt" carries for "rs", "ys" or "sl" of the player's feature map: the value's text
  // form, or "1080p", "false" and "en" where the map holds none.
  [[nodiscard]] static QString onlineVideoValue(const Json& featureMap, const char* key);

  // The player's feature map ("gas") the "update_yt" command reads; the start-up code points it at the
  // server-data controller.
  void setFeatureMapSource(std::function<Json()> source) { m_featureMap = std::move(source); }

  [[nodiscard]] KeyValueStore& storage() { return *m_storage; }
  [[nodiscard]] SecretStore& secretStore() { return *m_secrets; }

  Observable<ServerList> serverList;
  ServerItem defaultServer;
  TextValue adminKeyController;
  TextValue userKeyController;
  TextValue tvmodePasswordController;
  TextValue sessionEndMessageController{QStringLiteral("Session Ended:\nThank You.")};
  TextValue sessionTitleController;
  TextValue sessionMessageController;
  TextValue sessionSubMessageController;
  TextValue sessionActionTitleController;
  TextValue sessionActionDescController;
  Observable<bool> isSettingsChanged{false};
  const QString sortOrder = QStringLiteral("ASC");
  Observable<QStringList> watchedList;
  Observable<QString> watchedString{QStringLiteral("Watched")};
  Observable<Settings> settings;
  Observable<QStringList> favChannels;
  Observable<bool> isUserKeyHidden{true};
  Observable<bool> isAdminKeyHidden{true};
  Observable<bool> isTvmodePasswordHidden{true};
  Observable<bool> secretsLoaded{false};

 signals:
  // The settings are loaded and the start may go on (the secrets are in, or overdue: see initStorage).
  void storageReady();
  // A command for the player (only "update_yt" after the settings screen's save); the link sends it.
  void commandForPlayer(const QString& command);
  // Saving to disk failed (the store file or the secrets file; a full disk, say): once, and again only
  // after a save has worked in between. reason: the system's words, never a value.
  void saveFailed(const QString& reason);
  // The credential store answered the load with an error; it is asked again until it answers (once a run).
  void secretsDelayed(const QString& reason);
  // A snack bar to show (wallpaper pick).
  void noticeRequested(const QString& title, const QString& message,
                       korvane::MyStorageController::NoticeKind kind);

 private:
  void applySecrets(const StoredSecrets& secrets);
  // Hands the secrets of a saved settings map to the secret store (or keeps them until it has answered).
  void keepSecrets(StoredSecrets inMap);
  void updateLogSecrets() const;
  void fillTextFields();
  void finishLoading();
  void migrateClearSecrets();
  void readListKey(const char* key, Observable<QStringList>& target);
  enum SaveTarget { StoreFile = 1, SecretsFile = 2 };
  void noteSaveOutcome(SaveTarget target, bool ok, const QString& reason);

  std::unique_ptr<KeyValueStore> m_storage;
  std::unique_ptr<SecretStore> m_secrets;
  std::unique_ptr<ImageFilePicker> m_picker;
  std::function<Json()> m_featureMap;
  std::function<void()> m_readyCallback;
  StoredSecrets m_savedSecrets;  // what the secret store holds as far as this run knows
  StoredSecrets m_clearSecrets;  // secrets found in clear in an older "appsettings"
  StoredSecrets m_heldSecrets;   // the values in memory until the secrets are in (defaults or clear ones)
  StoredSecrets m_savedEarly;    // secrets the user saved before the stored ones arrived
  // Since start, the stored list has not been replaced, and it holds records (or is itself) unreadable.
  bool m_serverListUnread = false;
  bool m_serverListNothingRead = false;  // ... and not one record of it could be read
  bool m_serverListKeptAside = false;    // the copy of the stored list beside the store was written
  bool m_ready = false;
  int m_failingSaves = 0;  // SaveTarget bits whose last write failed
};

}  // namespace korvane
