#include "features/setting/settings_edits.h"

#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "shared/theme/theme.h"

namespace korvane {

namespace {
const Settings& defaults() {
  static const Settings record;
  return record;
}
const Json& emptyMap() {
  static const Json map = Json::object();
  return map;
}
}  // namespace

void SettingsEdits::updateSetting(const std::function<void(Settings&)>& change) const {
  if (!m_storage) return;
  change(m_storage->settings.edit());
  m_storage->isSettingsChanged.set(true);
  m_storage->settings.refresh();
}

void SettingsEdits::updateFeatureMap(const std::function<void(Json&)>& change) const {
  if (!m_storage || !m_data) return;
  if (!m_data->gas.is_object()) m_data->gas = Json::object();
  change(m_data->gas);
  m_storage->isSettingsChanged.set(true);
  m_storage->settings.refresh();
}

void SettingsEdits::changeWithoutRefresh(const std::function<void(Settings&)>& change) const {
  if (!m_storage) return;
  change(m_storage->settings.edit());
  m_storage->isSettingsChanged.set(true);
}

void SettingsEdits::markChanged() const {
  if (m_storage) m_storage->isSettingsChanged.set(true);
}

void SettingsEdits::setWatchedLabel(const QString& label) const {
  if (!m_storage) return;
  m_storage->watchedString.set(label);
  m_storage->saveWatchedString(label);
}

const Settings& SettingsEdits::settings() const { return m_storage ? m_storage->settings() : defaults(); }

const Json& SettingsEdits::featureMap() const { return m_data ? m_data->gas : emptyMap(); }

QColor SettingsEdits::accent() const { return theme::accentFor(settings().primarythemecolor); }

}  // namespace korvane
