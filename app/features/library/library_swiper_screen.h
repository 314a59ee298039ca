#pragma once

#include <QWidget>

#include <functional>

namespace korvane {

class ArtistsController;
class BackdropBlur;
class LibraryDetailController;
class ServerDataController;
class SwipePages;
class TabletMainController;

// Builds one page of a switcher.
using SwiperPageBuilder = std::function<QWidget*(QWidget* parent)>;

// Page 1101: the library list and the queue side by side as two swipeable pages, driven by the main
// screen controller's library page (0 the list, 1 the queue), over a dark veil.
class LibrarySwiperScreen final : public QWidget {
  Q_OBJECT
 public:
  LibrarySwiperScreen(TabletMainController* tablet, SwiperPageBuilder libraryPage,
                      SwiperPageBuilder queuePage, QWidget* parent = nullptr);

  [[nodiscard]] SwipePages* pages() const { return m_pages; }

  // The slide between the libraries and the queue, easing in and out.
  static constexpr int kSlideMs = 500;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  SwipePages* m_pages;
  BackdropBlur* m_backdrop;
};

// Page 1102: the library detail page and, while the player grants "ar", the artists page, as two
// swipeable pages driven by the library controller's page. Moving to one page closes the other's
// on-screen keyboard.
class LibraryDetailSwiperScreen final : public QWidget {
  Q_OBJECT
 public:
  LibraryDetailSwiperScreen(LibraryDetailController* library, ArtistsController* artists,
                            ServerDataController* data, SwiperPageBuilder detailPage,
                            SwiperPageBuilder artistsPage, QWidget* parent = nullptr);

  [[nodiscard]] SwipePages* pages() const { return m_pages; }

 private:
  void buildPages();

  LibraryDetailController* m_library;
  ArtistsController* m_artists;
  ServerDataController* m_data;
  SwiperPageBuilder m_detailPage;
  SwiperPageBuilder m_artistsPage;
  SwipePages* m_pages;
};

}  // namespace korvane
