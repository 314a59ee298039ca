#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace korvane {

class BottomBarEditor;
class ExclusionChips;
class SettingsEdits;
class SettingsRow;

// One section of the settings page: its title and icon, the colour of its badge in the landscape list
// (invalid: the theme colour), its rows in order and the widget that holds them.
struct SettingsSection {
  QString title;
  char16_t icon = 0;
  QColor badge;
  QList<SettingsRow*> rows;
  QWidget* body = nullptr;
};

// What the rows ask of the page.
struct CatalogActions {
  std::function<void()> openColorPicker;
  std::function<void()> openAddKeyword;
  std::function<void()> pickWallpaper;
};

// The ten sections with every row, built once per visit of the page. Rows whose condition depends on
// the settings or on the player's feature map stay in the list and show or hide as their condition turns.
struct SettingsCatalog {
  QList<SettingsSection> sections;
  ExclusionChips* chips = nullptr;
  BottomBarEditor* barEditor = nullptr;

  [[nodiscard]] QList<SettingsRow*> allRows() const;
};

[[nodiscard]] SettingsCatalog buildSettingsCatalog(const SettingsEdits& edits, const CatalogActions& actions);

}  // namespace korvane
