/*
 * Hosts pairs of pages in a SwipePages and keeps its index in step with a page number held by a
 * controller, in both directions: a change in the controller moves the pages, and a swipe writes
 * the new index back. The first screen has two fixed pages. The second adds or drops its artists
 * page as the player's "ar" grant comes and goes.
 */
#include "features/library/library_swiper_screen.h"

#include "data/server_data_controller.h"
#include "features/artists/artists_controller.h"
#include "features/library/library_detail_controller.h"
#include "shared/widgets/backdrop_blur.h"
#include "shared/widgets/swipe_pages.h"
#include "shell/tabletmain_controller.h"

#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace korvane {

LibrarySwiperScreen::LibrarySwiperScreen(TabletMainController* tablet, SwiperPageBuilder libraryPage,
                                         SwiperPageBuilder queuePage, QWidget* parent)
    : QWidget(parent), m_pages(new SwipePages(this)), m_backdrop(new BackdropBlur(this, 8)) {
  setObjectName(QStringLiteral("librarySwiper"));
  m_pages->setSlide(kSlideMs, QEasingCurve::InOutCubic);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_pages);
  // Both builders must hold a function, as calling an empty std::function throws. They get no
  // parent; the page goes straight to SwipePages.
  m_pages->addPage(libraryPage(nullptr));
  m_pages->addPage(queuePage(nullptr));
  if (!tablet) return;
  // Applied before the two connections below exist, so taking over the stored page is not reported
  // back to the controller.
  m_pages->setCurrentIndex(tablet->libraryPage(), false);
  tablet->libraryPage.onChange(this, [this](int page) { m_pages->setCurrentIndex(page); });
  QPointer<TabletMainController> guard(tablet);
  connect(m_pages, &SwipePages::currentChanged, this, [guard](int page) {
    if (guard) guard->libraryPage.set(page);
  });
}

// Alpha 153 of 255 is a black veil of 60 percent.
void LibrarySwiperScreen::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor(0, 0, 0, 153)); }

LibraryDetailSwiperScreen::LibraryDetailSwiperScreen(LibraryDetailController* library,
                                                     ArtistsController* artists, ServerDataController* data,
                                                     SwiperPageBuilder detailPage,
                                                     SwiperPageBuilder artistsPage, QWidget* parent)
    : QWidget(parent),
      m_library(library),
      m_artists(artists),
      m_data(data),
      m_detailPage(std::move(detailPage)),
      m_artistsPage(std::move(artistsPage)),
      m_pages(new SwipePages(this)) {
  setObjectName(QStringLiteral("libraryDetailSwiper"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_pages);
  buildPages();
  if (m_library) {
    m_library->pageController.onChange(this, [this](int page) { m_pages->setCurrentIndex(page); });
  }
  connect(m_pages, &SwipePages::currentChanged, this, [this](int page) {
    // The keyboard of the page left behind closes.
    if (page == 1 && m_library) m_library->isKeyboardOpen.set(false);
    if (page == 0 && m_artists) m_artists->isKeyboardOpen.set(false);
    if (m_library) m_library->pageController.set(page);
  });
  if (m_data) {
    // The pages are touched only when their number must change, so other rebuild requests leave
    // them alone. A new grant appends the artists page beside the existing detail page; a
    // withdrawn one goes through buildPages(), which builds the detail page anew.
    connect(m_data, &Controller::rebuildRequested, this, [this] {
      const int wanted = m_data->isGranted("ar") ? 2 : 1;
      if (m_pages->count() == wanted) return;
      if (wanted == 2) {
        m_pages->addPage(m_artistsPage(nullptr));
      } else {
        buildPages();
      }
    });
  }
}

void LibraryDetailSwiperScreen::buildPages() {
  m_pages->clear();
  m_pages->addPage(m_detailPage(nullptr));
  if (m_data && m_data->isGranted("ar")) m_pages->addPage(m_artistsPage(nullptr));
  // The stored page may name an artists page that is not there: 1 with a single page is clamped to
  // 0 and written back. The detail page was added above, so the upper bound is at least 0, as
  // std::clamp requires.
  const int page = m_library ? std::clamp(m_library->pageController(), 0, m_pages->count() - 1) : 0;
  if (m_library) m_library->pageController.set(page);
  m_pages->setCurrentIndex(page, false);
}

}  // namespace korvane
