// The session-end page from a phone-wide window up: its box narrows and its lines wrap, nothing is cut
// off; pictures of the narrowest and a wide window for review.
#include "features/sessionend/sessionend_screen.h"

#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace korvane;

class TestSessionEnd : public QObject {
  Q_OBJECT
 private slots:
  void nothingIsCutOff_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("320 wide") << QSize(320, 720);
    QTest::newRow("480 wide") << QSize(480, 800);
    QTest::newRow("680 wide") << QSize(680, 720);
    QTest::newRow("1280 wide") << QSize(1280, 720);
  }
  void nothingIsCutOff() {
    QFETCH(QSize, size);
    SessionEndScreen page(nullptr);
    page.resize(size);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTRY_COMPARE(page.size(), size);
    // The page scrolls when the window is too short, never sideways: its content is as wide as the window.
    auto* scroll = page.findChild<QScrollArea*>();
    QWidget* content = scroll ? scroll->widget() : &page;
    QVERIFY(content);
    if (scroll) {
      QVERIFY(page.rect().contains(
          QRect(scroll->viewport()->mapTo(&page, QPoint(0, 0)), scroll->viewport()->size())));
      QTRY_COMPARE(content->width(), scroll->viewport()->width());
    }
    const QList<QLabel*> labels = content->findChildren<QLabel*>();
    QVERIFY(labels.size() >= 8);
    for (QLabel* label : labels) {
      const QString what = label->text().left(24);
      const QRect box(label->mapTo(content, QPoint(0, 0)), label->size());
      QVERIFY2(content->rect().contains(box), qPrintable(what));
      // Text that wraps has the height its lines need at the width it got; text that does not has its width.
      if (label->wordWrap()) {
        QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(what));
      } else {
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(what));
      }
    }
    // On a phone the box's two lines need more than two.
    QLabel* advice = nullptr;
    for (QLabel* label : labels) {
      if (label->text().startsWith(QString::fromUtf8("အချိန်ထပ်တိုးရန်"))) advice = label;
    }
    QVERIFY(advice);
    if (size.width() == 320) QVERIFY(advice->height() / advice->fontMetrics().lineSpacing() > 2);
    if (size.width() == 320 || size.width() == 1280) {
      // The picture shows the whole page: the window is made as tall as the page needs.
      // (the height for the width beside a scroll bar, so that the bar is sure to go)
      if (scroll) {
        const int narrowest = size.width() - scroll->verticalScrollBar()->sizeHint().width();
        page.resize(size.width(), std::max(size.height(), content->heightForWidth(narrowest)));
        QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
      }
      const QString folder =
          qEnvironmentVariable("KR_SCREENSHOT_DIR", QDir::tempPath() + "/korvane-screenshots");
      QVERIFY(QDir().mkpath(folder));
      QVERIFY(page.grab().save(QDir(folder).filePath(QString("session_end_%1.png").arg(size.width()))));
    }
  }
};

QTEST_MAIN(TestSessionEnd)
#include "tst_session_end.moc"
