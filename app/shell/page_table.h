#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace korvane {

// One row of the main screen's page table: how to build the page for a page index and the page title it
// sets (none: the title stays as it is).
struct PageEntry {
  std::function<QWidget*(QWidget* parent)> build;
  std::optional<QString> title;
};

// The page table. Every index without a page of its own, and every page that is not part of the app yet,
// gives the connection page with the title "Connect".
[[nodiscard]] PageEntry pageEntryFor(int index);

}  // namespace korvane
