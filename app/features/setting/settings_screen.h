#pragma once

#include "features/setting/settings_catalog.h"
#include "features/setting/settings_edits.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QLineEdit;
class QStackedWidget;
class QTimer;

namespace korvane {

class GlassIconButton;
class MyStorageController;
class ServerDataController;
class SettingsButton;
class SettingsLandscapeView;
class SettingsLockCard;
class SettingsPortraitView;
class SettingsRow;
class TabletMainController;
class WebsocketController;

// The settings page behind the admin lock: the lock card until the player has accepted the admin key
// (and grants "ar"), then the ten sections of settings with a search over them, in one column for a
// portrait window and in two panes for a landscape one, and SAVE CHANGES in the app bar. The rows are
// built once per visit: the search, the conditions of the rows and a change of orientation show, hide
// and move the same widgets, so that nobody's typing is lost.
class SettingsScreen final : public QWidget {
  Q_OBJECT
 public:
  SettingsScreen(WebsocketController* link, MyStorageController* storage, TabletMainController* tablet,
                 ServerDataController* data, QWidget* parent = nullptr);
  ~SettingsScreen() override;

  [[nodiscard]] bool isShowingSettings() const;
  [[nodiscard]] bool isLandscape() const;
  [[nodiscard]] QWidget* appBar() const { return m_appBar; }
  [[nodiscard]] SettingsButton* saveButton() const { return m_save; }
  [[nodiscard]] GlassIconButton* homeButton() const { return m_home; }
  [[nodiscard]] SettingsLockCard* lockCard() const { return m_lock; }
  [[nodiscard]] QLineEdit* searchField() const { return m_search; }
  [[nodiscard]] GlassIconButton* clearSearchButton() const { return m_clearSearch; }
  [[nodiscard]] const SettingsViewState& state() const { return m_state; }
  // The sections and rows; nullptr until the settings were first shown on this visit.
  [[nodiscard]] const SettingsCatalog* catalog() const { return m_catalog ? &*m_catalog : nullptr; }
  [[nodiscard]] SettingsPortraitView* portraitView() const { return m_portrait; }
  [[nodiscard]] SettingsLandscapeView* landscapeView() const { return m_landscape; }
  // The sections the search keeps now, as positions in the full list.
  [[nodiscard]] const QList<int>& keptSections() const { return m_kept; }
  // The row is in the page: its condition holds and the search keeps it.
  [[nodiscard]] static bool isRowShown(const SettingsRow* row);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* _buildAppBar();
  QWidget* _buildAccessDeniedScreen();
  QWidget* _buildSearchField();
  SettingsButton* _buildSaveButton();
  void _buildSettingsBody();
  void _handleUnlock();
  void _handleSave();
  void _showAddKeywordDialog();
  void _openColorPicker();

  void followAccess();
  void followSettings();
  void applySearch();
  void applyLayout();
  void applyAccent();
  void watchWindow();
  [[nodiscard]] QColor accent() const { return m_edits.accent(); }

  WebsocketController* m_link;
  MyStorageController* m_storage;
  TabletMainController* m_tablet;
  ServerDataController* m_data;
  SettingsEdits m_edits;
  SettingsViewState m_state;
  std::optional<SettingsCatalog> m_catalog;
  QList<int> m_kept;
  QColor m_accent;
  std::optional<bool> m_landscapeShown;
  QPointer<QWidget> m_window;

  QWidget* m_appBar = nullptr;
  GlassIconButton* m_home = nullptr;
  SettingsButton* m_save = nullptr;
  QStackedWidget* m_body = nullptr;
  QWidget* m_lockPage = nullptr;
  SettingsLockCard* m_lock = nullptr;
  QWidget* m_settingsPage = nullptr;
  QLineEdit* m_search = nullptr;
  GlassIconButton* m_clearSearch = nullptr;
  QStackedWidget* m_layouts = nullptr;
  SettingsPortraitView* m_portrait = nullptr;
  SettingsLandscapeView* m_landscape = nullptr;
  QWidget* m_park = nullptr;
  QTimer* m_unlockTimer = nullptr;
};

}  // namespace korvane
