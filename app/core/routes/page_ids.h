#pragma once

namespace korvane {

// The pages of the main screen by their page index. The values are the indices themselves: they are what
// TabletMainController holds and observes, so any int converts back (an index the page table does not
// know shows the connection page). Every page has one row in the page table (shell/page_table).
enum class PageId : int {
  Home = 0,
  Collections = 1,
  Equalizer = 2,
  Favorites = 3,
  Emoji = 4,
  FileUpload = 5,
  NetworkDrive = 6,
  TvShow = 7,
  Vidlane = 8,
  ShareQr = 9,
  Connection = 10,
  CollectionItems = 11,
  UserFiles = 51,
  NetworkFilePlayer = 61,
  TvFavorites = 71,
  VidlaneDownloads = 81,
  NewPlayer = 101,
  EditPlayer = 102,
  QrScan = 103,
  Settings = 111,
  Logout = 112,  // the drawer's "Logout" entry; never shown as a page of its own
  TvMode = 123,
  StreamPlayer = 781,
  VidlanePlayer = 871,
  Admin = 999,
  DiskInfo = 1000,
  Libraries = 1101,
  LibraryDetail = 1102,
  Artists = 1103,
  Queue = 1200,
  LibraryItemPlayer = 11021,
  OnAir = 11101,
};

// The page index a page is stored and observed as.
[[nodiscard]] constexpr int toIndex(PageId page) { return static_cast<int>(page); }

// The page of a page index; any index converts (see above).
[[nodiscard]] constexpr PageId pageIdOf(int index) { return static_cast<PageId>(index); }

}  // namespace korvane
