// The Linux engine's platform handles: the native window of a view is its window id, which the host window
// embeds, and the DPI of a monitor is the DPI of the screen it names. Runs on an offscreen platform with four
// screens of different DPI.
#include <engine/embedder.h>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace {

// Logical DPI and device pixel ratio per screen; the first one is the primary screen.
constexpr struct {
  int logicalDpi;
  int ratio;
} kScreens[] = {{144, 1}, {96, 1}, {120, 1}, {96, 2}};

KrMonitorHandle monitor(quintptr number) { return reinterpret_cast<KrMonitorHandle>(number); }

QWidget* engineView() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String("engineView")) return widget;
  }
  return nullptr;
}

}  // namespace

class TestEngineNative : public QObject {
  Q_OBJECT

 private slots:
  void nativeWindowIsTheViewsWindowId() {
    const std::wstring app = QString::fromUtf8(KR_TEST_APP).toStdWString();
    KrEngineProperties properties{};
    properties.app_library_path = app.c_str();
    KrEngineRef engine = KrEngineCreate(&properties);
    QVERIFY(engine);
    KrViewControllerRef controller = KrViewControllerCreate(640, 480, engine);
    QVERIFY(controller);
    KrViewRef view = KrViewControllerGetView(controller);
    QVERIFY(view);
    QWidget* widget = engineView();
    QVERIFY(widget);

    const KrNativeWindowHandle handle = KrViewGetNativeWindow(view);
    QVERIFY(handle);
    QVERIFY(reinterpret_cast<quintptr>(handle) != reinterpret_cast<quintptr>(widget));
    QCOMPARE(reinterpret_cast<quintptr>(handle), quintptr(widget->winId()));
    QCOMPARE(QWidget::find(WId(reinterpret_cast<quintptr>(handle))), widget);
    QVERIFY(!KrViewGetNativeWindow(nullptr));

    // The handle is what the host window embeds.
    KrHostWindowRef window = KrHostWindowCreate("embedding", 0, 0, 640, 480);
    KrHostWindowEmbed(window, handle);
    QVERIFY(widget->parentWidget());
    QCOMPARE(widget->window()->windowTitle(), QStringLiteral("embedding"));

    KrViewControllerDestroy(controller);
    KrHostWindowDestroy(window);
  }

  void dpiOfTheScreenTheMonitorNames_data() {
    QTest::addColumn<quintptr>("number");
    QTest::addColumn<unsigned>("dpi");
    QTest::newRow("none: primary") << quintptr(0) << 144u;
    QTest::newRow("first") << quintptr(1) << 144u;
    QTest::newRow("second") << quintptr(2) << 96u;
    QTest::newRow("third") << quintptr(3) << 120u;
    QTest::newRow("fourth, ratio 2") << quintptr(4) << 192u;
    QTest::newRow("no such screen: primary") << quintptr(5) << 144u;
  }
  void dpiOfTheScreenTheMonitorNames() {
    QFETCH(quintptr, number);
    QFETCH(unsigned, dpi);
    QCOMPARE(QGuiApplication::screens().size(), qsizetype(std::size(kScreens)));
    QCOMPARE(KrGetDpiForMonitor(monitor(number)), dpi);
  }
};

int main(int argc, char** argv) {
  // The offscreen platform reads its screens from a file named in the platform's options.
  QTemporaryDir dir;
  QFile config(dir.filePath("screens.json"));
  if (!config.open(QIODevice::WriteOnly)) return 2;
  QStringList screens;
  int x = 0;
  for (const auto& s : kScreens) {
    screens << QStringLiteral(R"({"name": "screen%1", "x": %2, "y": 0, "width": 800, "height": 600, )"
                              R"("logicalDpi": %3, "logicalBaseDpi": 96, "dpr": %4})")
                   .arg(screens.size() + 1)
                   .arg(x)
                   .arg(s.logicalDpi)
                   .arg(s.ratio);
    x += 800;
  }
  config.write(QStringLiteral(R"({"screens": [%1]})").arg(screens.join(", ")).toUtf8());
  config.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
  QApplication app(argc, argv);
  TestEngineNative test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_engine_native.moc"
