// libFuzzer target: text frames of up to a few MB into the link's frame handler, with every controller in
// place and the screens that turn the player's values into widgets built and shown (offscreen): the main
// screen with home and the bottom bar, the remote panel, the admin page (audio outputs, Wi-Fi networks,
// flying-text templates), the disk drives page and the library page with its search keyboard open.
// Besides libFuzzer's own byte mutations, one mutation in eight writes a frame of the shapes a hostile
// player sends: nesting far past the limit, counts and numbers at and past every integer's end, long
// lists under the keys whose elements become widgets.
// Built only with -DKR_BUILD_FUZZERS=ON (clang); scripts/fuzz.sh builds and runs it.
#include "app_services.h"

#include "core/helpers/json.h"
#include "core/helpers/registry.h"
#include "core/routes/page_ids.h"
#include "data/server_data_controller.h"
#include "features/library/library_detail_controller.h"
#include "features/remote/remote_control_dialog.h"
#include "features/remote/websocket_controller.h"
#include "shell/main.h"
#include "shell/page_table.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using namespace korvane;

WebsocketController* g_link = nullptr;

// The screens under test; each is made again when something in the app closed it.
struct Screens {
  QPointer<TabletMainScreen> main;
  QPointer<QWidget> panel;
  QPointer<QWidget> admin;
  QPointer<QWidget> drives;
  QPointer<QWidget> library;

  static QWidget* page(PageId id) {
    QWidget* page = pageEntryFor(toIndex(id)).build(nullptr);
    page->resize(1280, 800);
    page->show();
    return page;
  }

  void ensure() {
    if (!main) {
      main = new TabletMainScreen;
      main->resize(1280, 800);
      main->show();
    }
    if (!panel) {
      panel = new RemoteControlDialog;
      panel->show();
    }
    if (!admin) admin = page(PageId::Admin);
    if (!drives) drives = page(PageId::DiskInfo);
    if (!library) {
      if (auto* detail = Registry::instance().find<LibraryDetailController>())
        detail->isKeyboardOpen.set(true);
      library = page(PageId::LibraryDetail);
    }
  }

  // The drives page reads the feature map when it is built, as when the user opens it.
  void rebuildDrives() {
    delete drives;
    drives = page(PageId::DiskInfo);
  }
};

Screens g_screens;

// ---- hostile frames ------------------------------------------------------------------------------------

// Keys whose value is turned into text, or read as one number.
const char* const kAnyValueKeys[] = {"curepeat",
                                     "cuch",
                                     "ssreminder",
                                     "playstatechanged",
                                     "gas",
                                     "kb",
                                     "getcollectionitems",
                                     "getuserfiles",
                                     "getytdata",
                                     "wifi_scan",
                                     "audio_devices_payload",
                                     "flytxt",
                                     "getplaylistitems"};
const char* const kNumberKeys[] = {"audiotracks",     "cuat",    "cuvol", "currentIndex", "durationchanged",
                                   "positionchanged", "duration"};
const char* const kNumbers[] = {"2147483647",
                                "2147483648",
                                "-2147483648",
                                "-2147483649",
                                "4294967296",
                                "9223372036854775807",
                                "9223372036854775808",
                                "-9223372036854775809",
                                "18446744073709551616",
                                "1e308",
                                "-1e308",
                                "1.7976931348623157e308",
                                "1e309",
                                "4.9e-324",
                                "-0.0",
                                "20000",
                                "100000",
                                "0.5",
                                "-1",
                                "0"};

// A list's opening under its key and its element; the closing is the opening's brackets reversed.
struct ListShape {
  const char* open;
  const char* element;
  const char* close;
};
const ListShape kLists[] = {
    {R"({"getlibraries":[)", R"([1,"Movies","video"])", "]}"},
    {R"({"kb":[)", R"({"name":"ABC","keys":[["a","b"]]})", "]}"},
    {R"({"kb":[{"name":"ABC","keys":[)", R"(["a","b","c"])", "]}]}"},
    {R"({"kb":[{"name":"ABC","keys":[[)", R"("q")", "]]}]}"},
    {R"({"audio_devices_payload":{"current_output_device":"a","audio_output_devices":[)",
     R"({"label":"Out","value":"a"})", "]}}"},
    {R"({"wifi_scan":{"networks":[)", R"("Home")", "]}}"},
    {R"({"gas":{"ar":true,"du":[)", R"({"name":"C:","total":100,"used":50})", "]}}"},
    {R"({"flytxt":{"isShow":true,"animation":true,"random_color":false,"templates":[)",
     R"({"name":"T","text":"x","isrunning":true})", "]}}"},
    {R"({"getplaylistitems":{"currentIndex":1,"items":[)", R"({"fileid":1,"filepath":"p","title":"t"})",
     "]}}"},
    {R"({"getfavoriteitems":[)", R"([1,"Song",1,"p",0,"",1,"",""])", "]}"},
    {R"({"getlibraryitemsv207":{"limitpageindex":0,"pagesize":10,"totalpage":1,"items":[)",
     R"([1,"Song",1,"p",0,"",0,"",""])", "]}}"},
    {R"({"getplaylistcollection":[)", R"({"filename":"Party"})", "]}"},
    {R"({"geteq":[[)", "1.5", "],12.0,12.0]}"},
};

template <typename T, size_t N>
const T& pick(std::minstd_rand& rng, const T (&items)[N]) {
  return items[rng() % N];
}

size_t pickCount(std::minstd_rand& rng) {
  // Around every bound, and past them all; the 100,000 libraries run once from the seed frames, since a
  // frame of that size takes seconds to parse in the sanitizer build.
  static const size_t kCounts[] = {16, 31, 32, 33, 64, 65, 100, 200, 201, 1000, 5000};
  return pick(rng, kCounts);
}

std::string deepFrame(std::minstd_rand& rng, size_t maxSize) {
  static const size_t kDepths[] = {
      kMaxJsonDepth - 2, kMaxJsonDepth - 1, kMaxJsonDepth, kMaxJsonDepth + 1, 1000, 60000};
  const size_t depth = std::min<size_t>(pick(rng, kDepths), maxSize / 8);
  const std::string key = pick(rng, kAnyValueKeys);
  std::string frame = R"({"cuvol":)" + std::to_string(rng() % 101) + R"(,")" + key + R"(":)";
  if (rng() % 2) {
    frame += std::string(depth, '[') + "0" + std::string(depth, ']');
  } else {
    for (size_t i = 0; i < depth; ++i) frame += R"({"a":)";
    frame += "0" + std::string(depth, '}');
  }
  return frame + "}";
}

std::string numberFrame(std::minstd_rand& rng) {
  const std::string number = pick(rng, kNumbers);
  switch (rng() % 4) {
    case 0:
      return R"({")" + std::string(pick(rng, kNumberKeys)) + R"(":)" + number + "}";
    case 1:
      return R"({"sessioninfo":{"onoff":true,"sessionofftime":)" + number +
             R"(,"showhide":true,"sessionend":false}})";
    case 2:
      return R"({"geteq":[[)" + number + "," + number + "]," + number + "," + number + "]}";
    default:
      return R"({"getlibraryitemsv207":{"limitpageindex":)" + number + R"(,"pagesize":)" + number +
             R"(,"totalpage":)" + number + R"(,"items":[]}})";
  }
}

std::string listFrame(std::minstd_rand& rng, size_t maxSize) {
  const ListShape& shape = pick(rng, kLists);
  const size_t element = std::strlen(shape.element) + 1;
  const size_t room = maxSize > 64 ? (maxSize - 64) / element : 0;
  const size_t count = std::min(pickCount(rng), room);
  std::string frame = shape.open;
  frame.reserve(frame.size() + count * element + 8);
  for (size_t i = 0; i < count; ++i) {
    if (i) frame += ',';
    frame += shape.element;
  }
  return frame + shape.close;
}

std::string hostileFrame(std::minstd_rand& rng, size_t maxSize) {
  switch (rng() % 3) {
    case 0:
      return deepFrame(rng, maxSize);
    case 1:
      return numberFrame(rng);
    default:
      return listFrame(rng, maxSize);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  (void)argv;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "*=false");  // a line per frame would slow the run to a crawl
  static int qtArgc = 1;
  static char name[] = "fuzz_dispatcher";
  static char* qtArgv[] = {name, nullptr};
  new QApplication(qtArgc, qtArgv);
  static QTemporaryDir store;
  testing::startAppServices(store.path());
  g_link = Registry::instance().find<WebsocketController>();
  g_screens.ensure();
  if (auto* data = Registry::instance().find<ServerDataController>())
    QObject::connect(data, &Controller::rebuildRequested, qApp, [] { g_screens.rebuildDrives(); });
  QCoreApplication::processEvents();
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  std::minstd_rand rng(seed);
  if (rng() % 8 != 0) return LLVMFuzzerMutate(data, size, maxSize);
  const std::string frame = hostileFrame(rng, maxSize);
  if (frame.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, frame.data(), frame.size());
  return frame.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  g_link->handleTextFrame(text);
  QCoreApplication::processEvents();
  // Widgets closed by the frame go now, not at the end of the run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  g_screens.ensure();
  return 0;
}
