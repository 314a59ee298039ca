#pragma once

#include "core/helpers/json.h"
#include "core/helpers/observable.h"

#include <QColor>
#include <QString>

#include <functional>

namespace korvane {

class MyStorageController;
class ServerDataController;
class Settings;

// How the settings page changes things. Every row goes through updateSetting (the update rule: change
// the record in memory, set the unsaved-changes flag, refresh the settings holder so that every view
// that reads the settings follows), unless its row says otherwise: the key rows and the keyword delete
// change the record and set the flag without a refresh; the watched-mark label is stored at once.
class SettingsEdits final {
 public:
  SettingsEdits(MyStorageController* storage, ServerDataController* data)
      : m_storage(storage), m_data(data) {}

  void updateSetting(const std::function<void(Settings&)>& change) const;
  // The player's feature map ("rs", "ys"): the remote's copy, through the same rule.
  void updateFeatureMap(const std::function<void(Json&)>& change) const;
  // Changes the record and sets the flag; no refresh (the page is not rebuilt while a key is typed).
  void changeWithoutRefresh(const std::function<void(Settings&)>& change) const;
  // Sets the unsaved-changes flag only.
  void markChanged() const;
  // The watched-mark label, stored at once; the flag is not touched.
  void setWatchedLabel(const QString& label) const;

  [[nodiscard]] const Settings& settings() const;
  [[nodiscard]] const Json& featureMap() const;
  [[nodiscard]] QColor accent() const;
  [[nodiscard]] MyStorageController* storage() const { return m_storage; }
  [[nodiscard]] ServerDataController* data() const { return m_data; }

 private:
  MyStorageController* m_storage;
  ServerDataController* m_data;
};

// The view state of one visit of the settings page; it goes when the page goes.
struct SettingsViewState {
  Observable<QString> searchQuery;          // the search text without surrounding white space
  Observable<int> selectedSectionIndex{0};  // landscape: position among the sections the search keeps
  Observable<int> expandedSectionIndex{0};  // the section opened last, as a position in the full list
  Observable<bool> isUnlocking{false};
  Observable<bool> obscureUnlockKey{true};
};

}  // namespace korvane
