// A gallery of the shared visual parts on the animated backdrop, saved as a screenshot for review.
#include "core/helpers/icons.h"
#include "core/helpers/observable.h"
#include "core/helpers/registry.h"
#include "shared/widgets/ai_hud_frame.h"
#include "shared/widgets/animated_slogan.h"
#include "shared/widgets/glass_card.h"
#include "shared/widgets/glass_panel/glass_icon_button.h"
#include "shared/widgets/glass_panel/glass_panel_empty_state.h"
#include "shared/widgets/glass_panel/glass_panel_header.h"
#include "shared/widgets/glass_panel/glass_panel_loading_state.h"
#include "shared/widgets/glass_panel/small_spinner.h"
#include "shared/widgets/glyphs.h"
#include "shared/widgets/hud/animation_layer.h"
#include "shared/widgets/loading_indicator/centered_loading_indicator.h"
#include "shared/widgets/menu_icon_row.h"
#include "shared/widgets/overlay_sidebar.h"
#include "shared/widgets/toggle_divider/horizontal_toggle_button.h"
#include "shared/widgets/toggle_divider/vertical_toggle_button.h"
#include "shell/tabletmain_controller.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

using namespace korvane;

namespace {

// Written as ARGB and read with fromRgba, so the leading FF is the alpha: 0xFF00BCD4 is an opaque
// (0, 188, 212). The Wi-Fi header further down repeats these three channels as literals with alpha
// 46, so a new accent has to be entered there as well.
const QColor kAccent = QColor::fromRgba(0xFF00BCD4);

// Stacks the widgets in a parentless box. addWidget makes each one a child of the box, so the
// caller has just the box left to place. Margins start at zero; callers that want some set them on
// the box's layout afterwards.
QWidget* column(std::initializer_list<QWidget*> widgets, int spacing = 10) {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  for (QWidget* w : widgets) layout->addWidget(w);
  return box;
}

QLabel* caption(const QString& text) {
  auto* label = new QLabel(text);
  label->setStyleSheet("color: rgba(255,255,255,150); font-size: 12px; background: transparent;");
  return label;
}

}  // namespace

// The one test builds the page from the leaves up: rows and panels go into columns, columns into
// sidebars or cards, and those into a row with the toggles between them. The finished page goes
// into the frame that draws the backdrop. Widgets are made without parents and get one when a
// layout takes them.
class TestWidgetsGallery : public QObject {
  Q_OBJECT
 private slots:
  void gallery() {
    // The registry is shared by the whole process, so it is emptied first. The controller goes in
    // before any widget is built, so that a part looking it up in its constructor can find it.
    Registry::instance().reset();
    Registry::instance().putPermanent(new TabletMainController);
    // These three are declared ahead of frame. Locals are destroyed in reverse order, so the
    // values outlive the frame and the toggle buttons it shows.
    Observable<bool> drawerCollapsed(false);
    Observable<bool> queueOpen(true);
    Observable<bool> barShown(false);

    auto* content = new QWidget;
    auto* outer = new QHBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Drawer-like sidebar with menu rows, and its toggle.
    auto* drawerList = column({buildMenuIconRow(icons::kHome, "Home", kAccent),
                               buildMenuIconRow(glyphs::kQueueMusic, "Collection", QColor(0x7C, 0x4D, 0xFF)),
                               buildMenuIconRow(glyphs::kFavorite, "Favorite", QColor(0xFF, 0x40, 0x81)),
                               buildMenuIconRow(glyphs::kMovieFilter, "TV Show", QColor(0xFF, 0xAB, 0x40)),
                               buildMenuIconRow(glyphs::kMic, "On Air", QColor(0x1D, 0xE9, 0xB6)),
                               buildMenuIconRow(icons::kSettings, "Settings", QColor(0xB0, 0xBE, 0xC5))},
                              6);
    drawerList->layout()->setContentsMargins(14, 24, 14, 14);
    // QWidget::layout() returns a plain QLayout, which has no addStretch. The cast holds because
    // column() gives its box a QVBoxLayout. The stretch takes the spare height, so the rows stay
    // packed at the top.
    static_cast<QVBoxLayout*>(drawerList->layout())->addStretch(1);
    outer->addWidget(new OverlaySidebar(drawerList, 240));
    outer->addWidget(new VerticalHudToggleButton(kAccent, drawerCollapsed));

    // The middle: slogan, glass panels.
    auto* middle = new QWidget;
    auto* grid = new QGridLayout(middle);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(0);
    auto* slogan = new AnimatedSlogan(kAccent);
    // Row 0, column 0, one row high and two columns wide: the slogan runs above both panels.
    grid->addWidget(slogan, 0, 0, 1, 2);

    auto* refreshing = new GlassIconButton(new SmallSpinner(Qt::white, 16), {}, "Refresh");
    auto* scan = new GlassIconButton(
        icons::kRefresh, Qt::white, [] {}, "Scan");
    auto* wifiPanel = column({new GlassPanelHeader(icons::kWifi, kAccent, QColor(0, 188, 212, 46), "Wi-Fi",
                                                   "Nearby networks", {refreshing, scan}),
                              new GlassPanelLoadingState(kAccent, "Scanning for Wi-Fi networks...")});
    grid->addWidget(GlassCard::panel(wifiPanel), 1, 0);

    auto* diskPanel =
        column({new GlassPanelHeader(glyphs::kStorage, QColor(0xFF, 0xAB, 0x40), QColor(255, 171, 64, 46),
                                     "Disk Info", "Drives of the player"),
                new GlassPanelEmptyState(
                    glyphs::kInbox, "No drives reported yet", QColor(0xFF, 0xAB, 0x40), "Retry", [] {},
                    icons::kRefresh)});
    grid->addWidget(GlassCard::panel(diskPanel), 1, 1);

    auto* editorBody = column({caption("PLAYER EDITOR CARD"),
                               buildMenuIconRow(icons::kPlayArrow, "Play Now", QColor(0x00, 0xE6, 0x76)),
                               buildMenuIconRow(glyphs::kPlayCircle, "Play on Device", kAccent),
                               buildMenuIconRow(icons::kDelete, "Remove", QColor(0xFF, 0x52, 0x52))});
    // The grid has no spacing of its own, so this holder's margins make the gap around the card.
    auto* editorHolder = new QWidget;
    auto* editorLayout = new QVBoxLayout(editorHolder);
    editorLayout->setContentsMargins(16, 8, 16, 16);
    editorLayout->addWidget(GlassCard::editor(editorBody));
    grid->addWidget(editorHolder, 2, 0);

    auto* loadingBody = column({caption("CENTRED INDICATOR"), new CenteredLoadingIndicator(Qt::white)});
    // Row 1 has the grid's only stretch, so this row gets no share of the spare height. The
    // minimum of 140 keeps room around the indicator.
    loadingBody->setMinimumHeight(140);
    auto* loadingHolder = new QWidget;
    auto* loadingLayout = new QVBoxLayout(loadingHolder);
    loadingLayout->setContentsMargins(16, 8, 16, 16);
    loadingLayout->addWidget(new GlassCard(loadingBody, std::nullopt, 20, 24, 0.05, 0.1, 1.5));
    grid->addWidget(loadingHolder, 2, 1);
    grid->setRowStretch(1, 1);
    outer->addWidget(middle, 1);

    // Queue-like sidebar on the right with its toggle.
    auto* queueBody =
        column({caption("QUEUE SIDEBAR"), new GlassPanelLoadingState(Qt::white, "Loading queue...")});
    queueBody->layout()->setContentsMargins(16, 24, 16, 16);
    outer->addWidget(new VerticalHudToggleButton(kAccent, queueOpen));
    outer->addWidget(new OverlaySidebar(queueBody, 260));

    auto* screen = new QWidget;
    auto* screenLayout = new QVBoxLayout(screen);
    screenLayout->setContentsMargins(0, 0, 0, 0);
    screenLayout->setSpacing(0);
    screenLayout->addWidget(content, 1);
    screenLayout->addWidget(new HorizontalHudToggleButton(kAccent, barShown));

    AiHudFrame frame(screen);
    HudBackdropConfig config;
    config.aniType = "Default";
    config.isMultiColor = true;
    for (QRgb rgb : TabletMainController::kBaseColors) config.currentColorSet << QColor::fromRgba(rgb);
    frame.setConfig(config);
    frame.resize(1280, 800);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    scan->setFocus();  // shows the focus ring in the picture
    // The picture shows the slogan standing in place (after it slid in, before it slides out) and the
    // backdrop moving.
    QTRY_VERIFY(slogan->isStill());
    QVERIFY(frame.animationLayer()->isAnimating());

    // The default folder applies only while the variable is unset.
    const QString folder =
        qEnvironmentVariable("KR_SCREENSHOT_DIR", QDir::tempPath() + "/korvane-screenshots");
    // mkpath creates missing parents and also succeeds when the folder is already there, so
    // repeated runs pass. The file name is fixed, so each run replaces the last picture.
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath("widgets_gallery.png");
    QVERIFY(frame.grab().save(path));
    qInfo() << "saved" << path;
  }
};

QTEST_MAIN(TestWidgetsGallery)
#include "tst_widgets_gallery.moc"
