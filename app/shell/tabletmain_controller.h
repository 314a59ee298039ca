#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/observable.h"
#include "core/routes/page_ids.h"

#include <QColor>
#include <QList>
#include <QPointF>

#include <array>

namespace korvane {

// Navigation state of the main screen: the page index (every part of the app navigates by setting it),
// the last regular page, the page title, the sidebar and bottom-bar flags, the player editors' text
// fields and the accent colours of this run.
class TabletMainController final : public Controller {
  Q_OBJECT
 public:
  TabletMainController();

  TextValue newServerNameField;
  TextValue newServerIpField;
  TextValue newServerPortField{QStringLiteral("8091")};
  TextValue editServerIdField;
  TextValue editServerNameField;
  TextValue editServerIpField;
  TextValue editServerPortField{QStringLiteral("8091")};

  Observable<bool> isDrawerCollapsed{true};
  Observable<bool> isPlaylistOpen{false};
  Observable<int> selectedMenuIndex{toIndex(PageId::Connection)};
  Observable<QString> pageTitle{QStringLiteral("Home")};
  Observable<int> lastMenuIndex{toIndex(PageId::Home)};
  Observable<bool> isBottomBarShown{false};
  Observable<QPointF> bottomBarOffset{QPointF(0, 20)};
  Observable<bool> isVideoLibrary{true};
  // Page of the two-page library switcher (0: video, 1: audio).
  Observable<int> libraryPage{0};

  static const std::array<QRgb, 20> kBaseColors;
  Observable<QList<QList<QColor>>> colorSets;
  Observable<QList<QColor>> currentColorSet;

  // Writes the page index: a page the page table marks transient (connection, player editors, QR pairing,
  // queue, logout) changes only the index; every other index also becomes the last regular page.
  void setSelectedMenuIndex(int index);
  void setSelectedMenuIndex(PageId page) { setSelectedMenuIndex(toIndex(page)); }

  // True while page is the page on show.
  [[nodiscard]] bool isShowing(PageId page) const { return selectedMenuIndex() == toIndex(page); }

  void onInit() override;
};

}  // namespace korvane
