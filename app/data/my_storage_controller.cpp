#include "data/my_storage_controller.h"

#include "core/helpers/command_builder.h"
#include "core/helpers/log.h"
#include "data/services/dialog_image_file_picker.h"
#include "data/storage/keychain_secret_backend.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStorage, "korvane.store")

namespace korvane {

namespace {

constexpr const char* kAppSettings = "appsettings";
constexpr const char* kServerList = "serverlist";
constexpr const char* kDefaultServer = "defaultserver";
constexpr const char* kWatchedList = "watchedlist";
constexpr const char* kWatchedString = "watchedstring";
constexpr const char* kFavChannels = "Favchannels";
const char* const kSecretKeys[] = {Settings::kAdminKeyKey, Settings::kUserKeyKey,
                                   Settings::kTvmodePasswordKey};

const QString kWatchedDefault = QStringLiteral("Watched");

// Gives both slash styles one form, so D:\Films\a.mkv and D:/Films/a.mkv count as the same watched
// entry.
QString normalisedPath(QString text) { return text.replace(u'\\', u'/'); }

Json textList(const QStringList& list) {
  Json out = Json::array();
  for (const QString& item : list) out.push_back(item.toStdString());
  return out;
}

std::optional<QString>& secretField(StoredSecrets& s, std::string_view key) {
  if (key == Settings::kAdminKeyKey) return s.adminKey;
  if (key == Settings::kUserKeyKey) return s.userKey;
  return s.tvmodePassword;
}

// The same map with the three secrets written empty.
Json withoutSecrets(Json map) {
  if (!map.is_object()) return map;
  for (const char* key : kSecretKeys) {
    if (map.contains(key)) map[key] = "";
  }
  return map;
}

}  // namespace

MyStorageController::MyStorageController(StorageSetup setup, QObject* parent)
    : Controller(parent),
      m_storage(std::make_unique<KeyValueStore>(setup.directory)),
      m_picker(setup.imagePicker ? std::move(setup.imagePicker) : std::make_unique<DialogImageFilePicker>()),
      m_featureMap([] { return Json::object(); }) {
  std::unique_ptr<SecretBackend> backend =
      setup.secretBackend ? std::move(setup.secretBackend) : std::make_unique<KeychainSecretBackend>();
  m_secrets = std::make_unique<SecretStore>(
      std::move(backend), QDir(m_storage->directory()).filePath(QString::fromLatin1(kSecretsFileName)),
      setup.secretTimeoutMs, setup.secretRetryMs);
  connect(m_secrets.get(), &SecretStore::saved, this, [this](bool ok, const QString& error) {
    if (!ok) m_savedSecrets = StoredSecrets{};  // try again with the next save
    // A credential store that refuses a save is no disk failure; the fallback file failing is.
    if (ok || m_secrets->mode() == SecretStore::Mode::OwnerOnlyFile) noteSaveOutcome(SecretsFile, ok, error);
  });
  connect(m_storage.get(), &KeyValueStore::writeFailed, this,
          [this](const QString& error) { noteSaveOutcome(StoreFile, false, error); });
  connect(m_storage.get(), &KeyValueStore::writeRecovered, this,
          [this] { noteSaveOutcome(StoreFile, true, QString()); });
  // A credential store that takes too long does not hold up the start; its answer still counts when it comes.
  connect(m_secrets.get(), &SecretStore::loadOverdue, this, &MyStorageController::finishLoading);
  connect(m_secrets.get(), &SecretStore::loadRetrying, this, &MyStorageController::secretsDelayed);
  settings.onChange(this, [this](const Settings&) { updateLogSecrets(); });
  // A key being typed into its field is hidden from its first keystroke, before it reaches the settings.
  for (TextValue* field : {&adminKeyController, &userKeyController, &tvmodePasswordController}) {
    field->onChange(this, [this](const QString&) { updateLogSecrets(); });
  }
  updateLogSecrets();
}

MyStorageController::~MyStorageController() = default;

// The order matters: applySecrets edits the settings that getAllSettings has put in place, so the
// secrets are loaded last. The callback is stored first because load may answer before it returns.
void MyStorageController::initStorage(std::function<void()> ready) {
  m_readyCallback = std::move(ready);
  if (!m_storage->isOpen()) m_storage->open();
  getAllSettings();
  restoreServerList();
  getDefaultServer();
  getWatchedList();
  getWatchedString();
  getFavChList();
  m_secrets->load([this](const StoredSecrets& secrets) { applySecrets(secrets); });
}

void MyStorageController::getAllSettings() {
  Settings loaded;
  m_clearSecrets = StoredSecrets{};
  if (std::optional<Json> raw = m_storage->value(kAppSettings)) {
    QStringList fallbacks;
    loaded = Settings::fromMap(*raw, &fallbacks);
    if (!fallbacks.isEmpty()) m_storage->keepAside(kAppSettings, withoutSecrets(*raw));
    // Older files kept the secrets in clear; take them over until the credential store answers.
    if (raw->is_object()) {
      for (const char* key : kSecretKeys) {
        const auto it = raw->find(key);
        if (it != raw->end() && it->is_string() && !it->get<std::string>().empty()) {
          secretField(m_clearSecrets, key) = QString::fromStdString(it->get<std::string>());
        }
      }
    }
  }
  // The map on disk carries the secrets empty: they come from the credential store.
  const Settings defaults;
  loaded.adminKey = m_clearSecrets.adminKey.value_or(defaults.adminKey);
  loaded.userKey = m_clearSecrets.userKey.value_or(defaults.userKey);
  loaded.tvmodePassword = m_clearSecrets.tvmodePassword.value_or(defaults.tvmodePassword);
  m_heldSecrets = {loaded.adminKey, loaded.userKey, loaded.tvmodePassword};
  for (QString Settings::*text :
       {&Settings::sessionTitle, &Settings::sessionMessage, &Settings::sessionSubMessage,
        &Settings::sessionActionTitle, &Settings::sessionActionDesc}) {
    if ((loaded.*text).isEmpty()) loaded.*text = defaults.*text;
  }
  settings.set(std::move(loaded));
  fillTextFields();
  qCDebug(lcStorage) << "settings loaded";
}

void MyStorageController::restoreServerList() {
  const std::optional<Json> raw = m_storage->value(kServerList);
  if (!raw || raw->is_null()) return;
  ServerList read;
  QString error;
  QList<ServerList::UnreadRecord> unread;
  if (!read.fromMap(*raw, &error, &unread)) {
    qCWarning(lcStorage) << "the stored player list could not be read:" << error;
    m_serverListUnread = true;
    m_serverListNothingRead = true;
    m_serverListKeptAside = !m_storage->keepAside(kServerList, *raw).isEmpty();
    return;
  }
  if (!unread.isEmpty()) {
    // One bad record hides no other player: it is set aside with the whole stored list.
    for (const ServerList::UnreadRecord& record : unread) {
      qCWarning(lcStorage) << "stored player record" << record.index + 1
                           << "could not be read:" << record.reason
                           << "- set aside; the other players are kept";
    }
    m_serverListUnread = true;
    m_serverListNothingRead = read.servers.isEmpty();
    m_serverListKeptAside = !m_storage->keepAside(kServerList, *raw).isEmpty();
  }
  // The chosen index is not taken over: nothing is chosen at start.
  serverList.edit().servers = read.servers;
  serverList.refresh();
}

void MyStorageController::getDefaultServer() {
  defaultServer = ServerItem{};
  const std::optional<Json> raw = m_storage->value(kDefaultServer);
  if (!raw || raw->is_null()) return;
  QString error;
  if (std::optional<ServerItem> item = ServerItem::fromMap(*raw, &error)) {
    defaultServer = std::move(*item);
  } else {
    qCWarning(lcStorage) << "the stored default player could not be read:" << error;
  }
}

// All or nothing: the list is published only if each entry is a text. For ["a", 5] the loop stops
// at 5, the raw value is kept aside and target keeps what it had. A missing or null key also
// leaves target alone.
void MyStorageController::readListKey(const char* key, Observable<QStringList>& target) {
  const std::optional<Json> raw = m_storage->value(key);
  if (!raw || raw->is_null()) return;
  QStringList list;
  bool ok = raw->is_array();
  if (ok) {
    for (const Json& item : *raw) {
      if (!item.is_string()) {
        ok = false;
        break;
      }
      list.append(QString::fromStdString(item.get<std::string>()));
    }
  }
  if (!ok) {
    qCWarning(lcStorage) << "the stored" << key << "is not a list of texts; starting with an empty list";
    m_storage->keepAside(key, *raw);
    return;
  }
  target.set(list);
}

void MyStorageController::getWatchedList() { readListKey(kWatchedList, watchedList); }

void MyStorageController::getWatchedString() {
  const std::optional<Json> raw = m_storage->value(kWatchedString);
  if (raw && raw->is_string()) {
    watchedString.set(QString::fromStdString(raw->get<std::string>()));
    return;
  }
  if (raw && !raw->is_null()) qCWarning(lcStorage) << "the stored watched label is not a text";
  watchedString.set(kWatchedDefault);
}

void MyStorageController::getFavChList() { readListKey(kFavChannels, favChannels); }

void MyStorageController::applySecrets(const StoredSecrets& stored) {
  // A secret the user changed (or saved) while the credential store was answering stays as the user set
  // it; every other one takes the stored value. What is written back never replaces a stored value by one
  // that was only held until the answer came.
  struct Secret {
    QString Settings::*field;
    TextValue* text;
    std::optional<QString> StoredSecrets::*value;
  };
  const Secret secrets[] = {
      {&Settings::adminKey, &adminKeyController, &StoredSecrets::adminKey},
      {&Settings::userKey, &userKeyController, &StoredSecrets::userKey},
      {&Settings::tvmodePassword, &tvmodePasswordController, &StoredSecrets::tvmodePassword}};
  Settings& s = settings.edit();
  StoredSecrets toStore;
  for (const Secret& secret : secrets) {
    const std::optional<QString>& value = stored.*secret.value;
    const QString held = (m_heldSecrets.*secret.value).value_or(QString());
    if (value) {
      if (s.*secret.field == held) s.*secret.field = *value;
      if (secret.text->get() == held) secret.text->set(*value);
    }
    const std::optional<QString>& early = m_savedEarly.*secret.value;
    toStore.*secret.value = early ? early : value ? value : m_clearSecrets.*secret.value;
  }
  m_heldSecrets = StoredSecrets{};
  m_savedEarly = StoredSecrets{};
  m_savedSecrets = stored;
  settings.refresh();
  if (toStore != stored) {
    m_savedSecrets = toStore;
    m_secrets->save(toStore);
  }
  migrateClearSecrets();
  secretsLoaded.set(true);
  finishLoading();
}

void MyStorageController::migrateClearSecrets() {
  if (m_clearSecrets.isEmpty()) return;
  m_clearSecrets = StoredSecrets{};
  std::optional<Json> stored = m_storage->value(kAppSettings);
  if (!stored) return;
  Json blank = withoutSecrets(*stored);
  if (blank == *stored) return;  // a save has already written them empty
  qCInfo(lcStorage) << "the stored settings held secrets in clear; moving them to the credential store";
  m_storage->write(kAppSettings, std::move(blank));
}

void MyStorageController::noteSaveOutcome(SaveTarget target, bool ok, const QString& reason) {
  const bool wasFailing = m_failingSaves != 0;
  if (ok) {
    m_failingSaves &= ~target;
    return;
  }
  m_failingSaves |= target;
  if (wasFailing) return;
  qCWarning(lcStorage).noquote() << "settings could not be saved:" << reason;
  emit saveFailed(reason);
}

void MyStorageController::finishLoading() {
  if (m_ready) return;
  m_ready = true;
  emit storageReady();
  if (m_readyCallback) std::exchange(m_readyCallback, nullptr)();
}

void MyStorageController::whenSecretsLoaded(const QObject* context, std::function<void()> fn) {
  if (secretsLoaded.get()) return fn();
  connect(secretsLoaded.notifier(), &ObservableNotifier::changed, context, std::move(fn),
          Qt::SingleShotConnection);
}

void MyStorageController::saveAllSettings(Json map) {
  StoredSecrets inMap;
  if (map.is_object()) {
    for (const char* key : kSecretKeys) {
      const auto it = map.find(key);
      if (it != map.end() && it->is_string())
        secretField(inMap, key) = QString::fromStdString(it->get<std::string>());
    }
  }
  m_storage->write(kAppSettings, withoutSecrets(std::move(map)));
  keepSecrets(std::move(inMap));
}

void MyStorageController::keepSecrets(StoredSecrets inMap) {
  if (!secretsLoaded.get()) {
    // The stored secrets are not known yet; what memory holds for them (the defaults) must not go over
    // them. Only a secret the user changed is kept, and written when the stored ones have arrived.
    for (const char* key : kSecretKeys) {
      const std::optional<QString>& value = secretField(inMap, key);
      secretField(m_savedEarly, key) = value != secretField(m_heldSecrets, key) ? value : std::nullopt;
    }
    return;
  }
  m_clearSecrets = StoredSecrets{};
  StoredSecrets secrets = m_savedSecrets;
  const Settings defaults;
  StoredSecrets builtIn{defaults.adminKey, defaults.userKey, defaults.tvmodePassword};
  for (const char* key : kSecretKeys) {
    const std::optional<QString>& value = secretField(inMap, key);
    if (!value) continue;
    // A built-in default is what an absent secret means already; written where nothing is known to be
    // stored, it could go over an entry that is there (and win over it at the next start).
    if (value == secretField(builtIn, key) && !secretField(m_savedSecrets, key)) continue;
    secretField(secrets, key) = value;
  }
  if (secrets != m_savedSecrets) {
    m_savedSecrets = secrets;
    m_secrets->save(secrets);
  }
}

void MyStorageController::saveSettings(SaveOrigin origin) {
  // The map is built from a copy (which shares the wallpaper's text) on the store's writer thread: with a
  // large wallpaper, building it here would hold up the UI thread.
  const Settings& current = settings.get();
  m_storage->write(kAppSettings, [copy = current] { return withoutSecrets(copy.toMap()); });
  keepSecrets({current.adminKey, current.userKey, current.tvmodePassword});
  updateLogSecrets();
  if (origin == SaveOrigin::SettingsScreen) {
    // The player's own online-video settings, possibly changed on the settings screen, go back unchanged.
    const Json gas = m_featureMap ? m_featureMap() : Json::object();
    if (gas.is_object() || gas.is_null()) {
      emit commandForPlayer(cmd::fill(
          u"{'action': 'update_yt', 'rs': '%1', 'ys': '%2', 'sl': '%3'}",
          {cmd::Arg::player(onlineVideoValue(gas, "rs")), cmd::Arg::player(onlineVideoValue(gas, "ys")),
           cmd::Arg::player(onlineVideoValue(gas, "sl"))}));
    } else {
      qCWarning(lcStorage) << "Error syncing settings to server: the player's feature map is not a map";
    }
  }
  isSettingsChanged.set(false);
}

QString MyStorageController::onlineVideoValue(const Json& featureMap, const char* key) {
  if (featureMap.is_object()) {
    const auto it = featureMap.find(key);
    if (it != featureMap.end() && !it->is_null()) return textForm(*it);
  }
  const std::string_view name(key);
  if (name == "rs") return QStringLiteral("1080p");
  if (name == "ys") return QStringLiteral("false");
  return QStringLiteral("en");
}

void MyStorageController::applyAdminCheck(bool accepted) {
  if (accepted) {
    settings.edit().isAdminUser = true;
    settings.refresh();
  } else {
    // The web port came from the connection PIN: without it every later HTTP request goes astray.
    Settings& s = settings.edit();
    const QString port = s.tvmodePort;
    s.resetToDefault();
    s.tvmodePort = port;
    settings.refresh();
    fillTextFields();
  }
  saveSettings(SaveOrigin::AdminCheck);
}

void MyStorageController::saveDefaultServer(const ServerItem& player) {
  // Kept in memory too: the automatic connect after a network change goes to the player last connected,
  // not to the one that was the default when the app started.
  defaultServer = player;
  defaultServer.isServerOnline = false;
  m_storage->write(kDefaultServer, player.toMap());
}

void MyStorageController::storeServerList() {
  const ServerList& list = serverList.get();
  // Records that could not be read at start are only in the copy kept aside: without that copy the stored
  // list is not replaced, and an empty list never replaces one of which nothing could be read.
  if (m_serverListUnread && !m_serverListKeptAside) {
    qCWarning(lcStorage) << "the stored player list holds records that could not be read and no copy of them"
                            " could be kept; it is not replaced";
    return;
  }
  if (m_serverListNothingRead && list.servers.isEmpty()) {
    qCWarning(lcStorage) << "the stored player list could not be read at start; it is not replaced by an"
                            " empty list";
    return;
  }
  if (m_storage->write(kServerList, list.toMap())) {
    m_serverListUnread = false;
    m_serverListNothingRead = false;
  }
}

// Adds or removes the entry and saves at once. The path is stored in normalised form, so marking
// C:\a.mkv and then toggling C:/a.mkv removes it again; removeAll also takes out duplicates.
void MyStorageController::toggleWatchedList(const QString& pathOrUrl) {
  const QString text = normalisedPath(pathOrUrl);
  QStringList& list = watchedList.edit();
  if (list.contains(text)) {
    list.removeAll(text);
  } else {
    list.append(text);
  }
  watchedList.refresh();
  saveWatchedList(watchedList.get());
}

void MyStorageController::saveWatchedList(const QStringList& list) {
  m_storage->write(kWatchedList, textList(list));
}

bool MyStorageController::checkWatchedItem(const QString& pathOrUrl) const {
  return watchedList.get().contains(normalisedPath(pathOrUrl));
}

void MyStorageController::saveWatchedString(const QString& label) {
  m_storage->write(kWatchedString, label.toStdString());
}

void MyStorageController::saveFavChList(const QStringList& list) {
  m_storage->write(kFavChannels, textList(list));
}

void MyStorageController::pickBackgroundImage() {
  m_picker->pickImage(this, [this](const QString& path) {
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      qCWarning(lcStorage) << "Error picking image: " << file.errorString();
      return;
    }
    // The whole file goes into the store as Base64 and is held in memory: a larger one is refused before
    // it is read (and a file that grows while it is read is refused too).
    const QByteArray bytes =
        file.size() > kMaxWallpaperBytes ? QByteArray() : file.read(kMaxWallpaperBytes + 1);
    if (file.size() > kMaxWallpaperBytes || bytes.size() > kMaxWallpaperBytes) {
      qCWarning(lcStorage) << "the picked wallpaper is larger than" << kMaxWallpaperBytes
                           << "bytes; not taken";
      emit noticeRequested(QStringLiteral("Wallpaper Not Supported"),
                           QStringLiteral("This image is larger than 16 MB. Try a smaller JPG or PNG file."),
                           NoticeKind::Error);
      return;
    }
    bool decodes = false;
    {
      QBuffer buffer;
      buffer.setData(bytes);
      buffer.open(QIODevice::ReadOnly);
      QImageReader reader(&buffer);
      decodes = !reader.read().isNull();
    }
    if (!decodes) {
      emit noticeRequested(QStringLiteral("Wallpaper Not Supported"),
                           QStringLiteral("This image could not be opened. Try a JPG or PNG file."),
                           NoticeKind::Error);
      return;
    }
    settings.edit().backgroundimagedata = QString::fromLatin1(bytes.toBase64());
    isSettingsChanged.set(true);
    settings.refresh();
    emit noticeRequested(QStringLiteral("Wallpaper Updated"),
                         QStringLiteral("Don't forget to press SAVE button."), NoticeKind::Success);
  });
}

// One-way copy from the settings to the input fields. It overwrites text that was typed but not
// saved, so call it only after the settings themselves were replaced.
void MyStorageController::fillTextFields() {
  const Settings& s = settings.get();
  adminKeyController.set(s.adminKey);
  userKeyController.set(s.userKey);
  tvmodePasswordController.set(s.tvmodePassword);
  sessionEndMessageController.set(s.sessionEndMessage);
  sessionTitleController.set(s.sessionTitle);
  sessionMessageController.set(s.sessionMessage);
  sessionSubMessageController.set(s.sessionSubMessage);
  sessionActionTitleController.set(s.sessionActionTitle);
  sessionActionDescController.set(s.sessionActionDesc);
}

void MyStorageController::updateLogSecrets() const {
  // In use, in the settings screen's fields, and as stored.
  const Settings& s = settings.get();
  QStringList secrets{s.adminKey,
                      s.userKey,
                      s.tvmodePassword,
                      adminKeyController.get(),
                      userKeyController.get(),
                      tvmodePasswordController.get()};
  for (const std::optional<QString>& stored :
       {m_savedSecrets.adminKey, m_savedSecrets.userKey, m_savedSecrets.tvmodePassword}) {
    if (stored) secrets << *stored;
  }
  log::setSecrets(secrets);
}

}  // namespace korvane
