// The TV-mode page with the real web engine against the fake player's "/video_page" on loopback: the
// address with its password, the HTTP and connection errors and their texts, Retry, an address that
// cannot be built, a link to another origin, and the display mode while the page is shown.
#include "core/helpers/timings.h"
#include "data/models/server_item.h"
#include "features/webview/web_view_screen.h"
#include "shared/widgets/display_control.h"
#include "shared/widgets/embedded_web_view.h"
#include "shell/page_table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <QWheelEvent>

#include "link_fixture.h"
#include "web_view_plugin.h"

using namespace korvane;
using namespace korvane::testing;

namespace {

const QString kRefused = QStringLiteral("ဝက်ဘ်ဆာဗာနှင့် ချိတ်ဆက်နိုင်ခြင်းမရှိပါ။");
const QString kOther = QStringLiteral("စာမျက်နှာကို ဖွင့်နိုင်ခြင်းမရှိပါ။ (");

void screenshot(QWidget* w, const QString& name) {
  const QString dir = qEnvironmentVariable("KR_SCREENSHOT_DIR", QDir::tempPath());
  QDir().mkpath(dir);
  QCoreApplication::processEvents();
  const QRect area = w->frameGeometry();
  w->screen()
      ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
      .save(dir + "/tvmode_" + name + ".png");
}

// Whether a widget's part of the screen shows any dark text on the page's white.
bool showsText(QWidget* w) {
  const QPoint at = w->mapToGlobal(QPoint());
  const QImage image = w->screen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      if (qGray(image.pixel(x, y)) < 100) return true;
  return false;
}

}  // namespace

class TestWebViewScreen : public QObject {
  Q_OBJECT
  LinkFixture f;
  std::unique_ptr<WebViewPlugin> m_web;
  std::unique_ptr<QWidget> m_window;

  WebViewScreen* showPage() {
    m_window = std::make_unique<QWidget>();
    m_window->resize(900, 560);
    m_window->setObjectName("testWindow");
    m_window->setStyleSheet("#testWindow { background: #0B0F14; }");
    QWidget* page = pageEntryFor(123).build(m_window.get());
    page->setGeometry(0, 0, 900, 560);
    m_window->show();
    return qobject_cast<WebViewScreen*>(page);
  }
  void setTvMode(const QString& port, const QString& password) {
    Settings& s = f.storage->settings.edit();
    s.tvmodePort = port;
    s.tvmodePassword = password;
    f.storage->settings.refresh();
  }
  QList<FakePlayer::HttpRecord> videoPageRequests() const {
    QList<FakePlayer::HttpRecord> out;
    for (const auto& r : f.player->httpRequests())
      if (r.path == "/video_page") out << r;
    return out;
  }

 private slots:
  void init() {
    f.setUp(1.0);
    m_web = std::make_unique<WebViewPlugin>(engine::messenger());
    QVERIFY(f.connectAndSettle(f.addPlayer()));
    f.player->setTvPassword("a&b c+d");
  }
  void cleanup() {
    m_window.reset();
    f.tearDown();
    m_web.reset();
  }

  // The error texts by code and description: the first matching row wins.
  void errorMapping_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("message");
    const QString slow = "အင်တာနက်ချိတ်ဆက်မှု နှေးနေပါသည်။ ကျေးဇူးပြု၍ နောက်မှထပ်ကြိုးစားပါ။";
    const QString offline = "အင်တာနက်ချက်ဆက်မှု မရှိပါ။ ကျေးဇူးပြု၍ သင့်အင်တာနက်ကို စစ်ဆေးပါ။";
    const QString badAddress = "မှားယွင်းသော လိပ်စာဖြစ်နေပါသည်။\nကျေးဇူးပြု၍ URL လိပ်စာကို ပြန်လည်စစ်ဆေးပေးပါ။";
    QTest::newRow("-8") << -8 << "" << slow;
    QTest::newRow("timed out, any code") << -10 << "net::ERR_CONNECTION_TIMED_OUT" << slow;
    QTest::newRow("-2") << -2 << "" << offline;
    QTest::newRow("internet disconnected") << 0 << "net::ERR_INTERNET_DISCONNECTED" << offline;
    QTest::newRow("name not resolved") << 0 << "net::ERR_NAME_NOT_RESOLVED" << badAddress;
    QTest::newRow("webpage not available") << 0 << "Webpage not available" << badAddress;
    QTest::newRow("-10") << -10 << "" << kRefused;
    QTest::newRow("refused by name") << 0 << "net::ERR_CONNECTION_REFUSED" << kRefused;
    QTest::newRow("HTTP 403 Forbidden") << 403 << "Forbidden" << kOther + "Forbidden)";
    QTest::newRow("HTTP unknown") << 0 << "HTTP Error Unknown" << kOther + "HTTP Error Unknown)";
    QTest::newRow("case-sensitive") << 0 << "timed_out" << kOther + "timed_out)";
  }
  void errorMapping() {
    QFETCH(int, code);
    QFETCH(QString, description);
    QFETCH(QString, message);
    QCOMPARE(WebViewScreen::errorMessageFor(code, description), message);
  }

  // The page opens the player's address with the password as one query value; the player sees the
  // password decoded. Landscape and immersive while shown, everything back after. A link to another
  // origin is refused.
  void opensTheTvModePage() {
    setTvMode(QString::number(f.player->webPort()), "a&b c+d");
    const QUrl address =
        WebViewScreen::addressFor("127.0.0.1", QString::number(f.player->webPort()), "a&b c+d");
    QCOMPARE(address.toString(QUrl::FullyEncoded),
             QString("http://127.0.0.1:%1/video_page?password=a%26b%20c%2Bd").arg(f.player->webPort()));
    WebViewScreen* page = showPage();
    QVERIFY(page);
    QCOMPARE(DisplayControl::instance().preferredOrientations(),
             DisplayControl::Orientation::LandscapeLeft | DisplayControl::Orientation::LandscapeRight);
    QCOMPARE(DisplayControl::instance().systemBars(), DisplayControl::SystemBars::Immersive);
    QTRY_VERIFY_WITH_TIMEOUT(!page->isLoading() && page->progress() == 100, 20000);
    QVERIFY(!page->hasError());
    QVERIFY(!page->showsProgressBar());
    QCOMPARE(page->body(), WebViewScreen::Body::Web);
    const auto requests = videoPageRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(QUrlQuery(requests[0].query).queryItemValue("password", QUrl::FullyDecoded), QString("a&b c+d"));
    QCOMPARE(requests[0].status, 200);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_VERIFY_WITH_TIMEOUT(showsText(page), 10000);  // the player's page is drawn
    screenshot(m_window.get(), "page");

    // Zoom stays within 1 to 5.
    page->setZoom(9);
    QCOMPARE(page->zoom(), 5.0);
    QTest::keyClick(page->webViewController()->view(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(page->zoom(), 4.75);
    page->setZoom(0.2);
    QCOMPARE(page->zoom(), 1.0);
    QWidget* target = page->webViewController()->view()->focusProxy()
                          ? page->webViewController()->view()->focusProxy()
                          : page->webViewController()->view();
    QWheelEvent up(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, 240), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &up);
    QCOMPARE(page->zoom(), 1.1 * 1.1);

    QSignalSpy refused(page->webViewController(), &EmbeddedWebView::navigationRefused);
    page->webViewController()->evaluate("document.getElementById('away').click();");
    QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1, 10000);
    QCOMPARE(refused.first().first().toUrl().host(), QStringLiteral("127.0.0.2"));
    QVERIFY(!page->hasError());
    // The player's own host on another port is another origin.
    const int otherPort = LinkFixture::closedPort();
    page->webViewController()->evaluate(
        QStringLiteral("window.location.href = 'http://127.0.0.1:%1/elsewhere';").arg(otherPort));
    QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 2, 10000);
    QCOMPARE(refused.at(1).first().toUrl().host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(refused.at(1).first().toUrl().port(), otherPort);
    QVERIFY(!page->hasError());

    m_window.reset();
    QCOMPARE(DisplayControl::instance().preferredOrientations(), DisplayControl::allOrientations());
    QCOMPARE(DisplayControl::instance().systemBars(), DisplayControl::SystemBars::Shown);
  }

  // A wrong password: the player answers 403, the error view says "(HTTP Error 403)"; Retry with the
  // right one loads the page.
  void forbiddenThenRetry() {
    setTvMode(QString::number(f.player->webPort()), "wrong");
    WebViewScreen* page = showPage();
    QTRY_VERIFY_WITH_TIMEOUT(page->hasError(), 20000);
    QCOMPARE(page->body(), WebViewScreen::Body::Error);
    QCOMPARE(page->errorMessage().value_or(QString()), kOther + "HTTP Error 403)");
    QCOMPARE(page->findChild<QLabel*>("tvModeErrorMessage")->text(), kOther + "HTTP Error 403)");
    QVERIFY(!page->findChild<QLabel*>("tvModeErrorMessage")->text().contains("wrong"));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    screenshot(m_window.get(), "error");

    f.player->setTvPassword("wrong");
    QAbstractButton* retry = nullptr;
    for (auto* b : page->findChildren<QAbstractButton*>())
      if (b->accessibleName() == QStringLiteral("ပြန်လည်ကြိုးစားမည်")) retry = b;
    QVERIFY(retry && retry->isVisible() && (retry->focusPolicy() & Qt::TabFocus));
    retry->click();
    QVERIFY(!page->hasError());
    QTRY_VERIFY_WITH_TIMEOUT(!page->isLoading() && page->progress() == 100, 20000);
    QVERIFY(!page->hasError());
    QCOMPARE(videoPageRequests().size(), 2);
    QCOMPARE(videoPageRequests().last().status, 200);
  }

  // The player's page redirects to another origin: the view refuses it, and instead of a blank page the
  // error view shows with Retry; Retry loads the player's own address again.
  void refusedRedirect() {
    setTvMode(QString::number(f.player->webPort()), "a&b c+d");
    f.player->media().setVideoPageRedirect(
        QUrl(QString("http://127.0.0.2:%1/elsewhere").arg(f.player->webPort())));
    WebViewScreen* page = showPage();
    QTRY_VERIFY_WITH_TIMEOUT(page->hasError(), 20000);
    QCOMPARE(page->body(), WebViewScreen::Body::Error);
    QCOMPARE(page->errorMessage().value_or(QString()), kOther + "Redirect to another address refused)");
    QAbstractButton* retry = nullptr;
    for (auto* b : page->findChildren<QAbstractButton*>())
      if (b->accessibleName() == QStringLiteral("ပြန်လည်ကြိုးစားမည်")) retry = b;
    QVERIFY(retry && retry->isVisible());
    // The label keeps its 20 px to the sides and 10 px above and below, beside the 18 px icon.
    QVERIFY(retry->sizeHint().width() >= retry->fontMetrics().horizontalAdvance(retry->text()) + 18 + 40);
    QVERIFY(retry->sizeHint().height() >= retry->fontMetrics().height() + 20);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    screenshot(m_window.get(), "refused_redirect");

    f.player->media().setVideoPageRedirect({});
    retry->click();
    QTRY_VERIFY_WITH_TIMEOUT(!page->isLoading() && page->progress() == 100, 20000);
    QVERIFY(!page->hasError());
    QCOMPARE(videoPageRequests().last().status, 200);
  }

  // Nobody listening on the port: the refused text.
  void refusedConnection() {
    setTvMode(QString::number(LinkFixture::closedPort()), "a&b c+d");
    WebViewScreen* page = showPage();
    QTRY_VERIFY_WITH_TIMEOUT(page->hasError(), 20000);
    QCOMPARE(page->errorMessage().value_or(QString()), kRefused);
  }

  // A port that is not a number: the invalid-address text and no request at all.
  void invalidPort() {
    setTvMode("abc", "a&b c+d");
    WebViewScreen* page = showPage();
    QCOMPARE(page->body(), WebViewScreen::Body::InvalidAddress);
    QVERIFY(!page->webViewController());
    QVERIFY(f.flushToPlayer());
    QCOMPARE(videoPageRequests().size(), 0);
    const auto labels = page->findChildren<QLabel*>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
      return l->isVisible() && l->text() == QStringLiteral("မှားယွင်းသော URL လိပ်စာ ဖြစ်နေပါသည်။");
    }));
  }
};

int main(int argc, char** argv) {
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
          "--disable-gpu --host-resolver-rules=\"MAP * ~NOTFOUND, EXCLUDE 127.0.0.1\"");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  TestWebViewScreen test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_web_view_screen.moc"
