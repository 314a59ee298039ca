#pragma once

#include "core/routes/page_ids.h"

#include <QFlags>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace korvane {

// Builds a page with the controllers it uses (the builders are where the registry is asked for them).
using PageBuilder = std::function<QWidget*(QWidget* parent)>;

// The text a page writes into the page title when it is built: a fixed text, one worked out at that
// moment, or none (the title stays as it is).
class PageTitle {
 public:
  PageTitle(const char* text) : m_text(QString::fromUtf8(text)) {}  // implicit, so that a row reads "Home"
  [[nodiscard]] static PageTitle unchanged() { return PageTitle(); }
  [[nodiscard]] static PageTitle from(std::function<QString()> source);

  [[nodiscard]] std::optional<QString> text() const;

 private:
  PageTitle() = default;
  std::optional<QString> m_text;
  std::function<QString()> m_source;
};

// Whether writing the page index of a page also makes it the last regular page, the one the session
// logic and a reconnect return to.
enum class PageFlow { Regular, Transient };

// What the shell around a page does differently on it.
enum class ShellFlag {
  HideHeader = 0x1,           // no header area at all
  HideBackdrop = 0x2,         // the backdrop draws only the wallpaper: no animation layer, no border frame
  ReachBottomOnTablet = 0x4,  // tablet layout: the page reaches the bottom edge (no 20 below it)
  MakerSubtitle = 0x8,        // the header's subtitle is the maker's address instead of the player's name
};
Q_DECLARE_FLAGS(ShellFlags, ShellFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ShellFlags)

// One page of the main screen.
struct PageRow {
  PageId id;
  PageBuilder build = {};  // empty: the page is not part of the app yet, and the connection page stands in
  PageTitle title;
  std::optional<PageId> drawerEntry =
      {};  // the drawer and rail entry lit on this page, named by the page it opens
  PageFlow flow = PageFlow::Regular;
  ShellFlags shell = {};
  std::optional<PageId> resumeAt =
      {};  // the page a connect opens when this is the last regular page (none: itself)
};

// Every row, in the order of the page indices.
[[nodiscard]] const std::vector<PageRow>& pageTable();

// The row of a page index; nullptr for an index the table does not know.
[[nodiscard]] const PageRow* pageRowOf(int index);

// What showing a page index builds, and the page title it sets (none: unchanged). An index without a row,
// and a row whose page is not part of the app yet, give the connection page titled "Connect".
struct PageEntry {
  PageBuilder build;
  std::optional<QString> title;
};
[[nodiscard]] PageEntry pageEntryFor(int index);

// True for the pages that never become the last regular page.
[[nodiscard]] bool isTransientPage(int index);

// The shell flags of a page index (none for an index without a row).
[[nodiscard]] ShellFlags shellFlagsOf(int index);

// The pages that light the drawer entry opening entryPage: entryPage first (a tap opens it), then every
// other row naming that entry, in index order.
[[nodiscard]] QList<PageId> litPagesOf(PageId entryPage);

// The page index a connect opens when lastIndex is the last regular page.
[[nodiscard]] int resumeIndexFor(int lastIndex);

}  // namespace korvane
