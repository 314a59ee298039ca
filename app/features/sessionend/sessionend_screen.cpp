/*
 * Builds a fixed farewell page entirely in the constructor: a gradient background, a scroll area
 * over it, and in that a centred column of badge, messages and action box above a footer.
 * styleText() and text() give the labels one look, and OneLineFirstLabel serves the one line that
 * sits beside an icon. Nothing is connected or refreshed afterwards, so the accent colour stays
 * the one read from storage when the page was created.
 */
#include "features/sessionend/sessionend_screen.h"

#include "core/helpers/icons.h"
#include "data/my_storage_controller.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/kinetic_scroll.h"

#include <engine/channels.h>

#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr char16_t kHourglass = 0xea5b;  // hourglass_top
constexpr char16_t kMoreTime = 0xea5d;   // more_time

// Works on a label that already exists, so a subclass such as OneLineFirstLabel gets the same look
// as the plain labels from text(). Word wrap is on for both, which lets the page narrow without a
// horizontal scroll bar.
void styleText(QLabel* label, int pixelSize, bool bold, const QColor& colour) {
  QFont f = label->font();
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  label->setFont(f);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setStyleSheet(theme::css::label(colour));
}

QLabel* text(const QString& value, QWidget* parent, int pixelSize, bool bold, const QColor& colour) {
  auto* label = new QLabel(value, parent);
  styleText(label, pixelSize, bold, colour);
  return label;
}

// A wrapping label that asks for the room of its text on one line: beside an icon between two stretches it
// stays on one line wherever that fits, and wraps only in a narrower window.
class OneLineFirstLabel final : public QLabel {
 public:
  using QLabel::QLabel;

  // A wrapping QLabel normally suggests a compact block of several lines, so the width is measured
  // here from the unwrapped text. An advance of 300 with no margins gives 301; the spare pixel
  // keeps the text from filling the label exactly. Inside this class text() is QLabel's getter,
  // which hides the free helper of that name.
  [[nodiscard]] QSize sizeHint() const override {
    const QMargins m = contentsMargins();
    const int width = fontMetrics().horizontalAdvance(text()) + m.left() + m.right() + 2 * margin() + 1;
    return {width, heightForWidth(width)};
  }
};

}  // namespace

SessionEndScreen::SessionEndScreen(MyStorageController* storage, QWidget* parent) : QWidget(parent) {
  // Storage may be null; the page then takes the theme's current accent.
  const QColor accent =
      storage ? theme::accentFor(storage->settings().primarythemecolor) : theme::accentColour();
  const QColor ink = theme::colour(theme::kText);
  setObjectName("sessionEndScreen");
  // Without this attribute a QWidget subclass does not paint the background its style sheet gives
  // it. The sheet's selector is the object name, so the name and the rule must change together,
  // and child widgets do not take on the gradient.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(theme::css::rule(
      QStringLiteral("#sessionEndScreen"),
      QStringLiteral(
          "background: qradialgradient(cx:0.5, cy:0.35, radius:0.9, fx:0.5, fy:0.35, stop:0 %1, stop:1 %2);")
          .arg(theme::css::colour(theme::colour(theme::kSessionGlow)),
               theme::css::colour(theme::colour(theme::kSessionDeep)))));

  // A window too short for the page (a phone held sideways) scrolls it; it never cuts it off.
  auto* scroll = new QScrollArea(this);
  KineticScroll::enable(scroll);
  scroll->setObjectName("sessionEndScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  // The content is stretched to the viewport, which gives the layout's stretches room to centre
  // the column; once the viewport is smaller than the content's minimum height, the page scrolls.
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The viewport and the content must both be transparent, or they would cover the gradient
  // painted by the screen itself.
  scroll->setStyleSheet(
      "#sessionEndScroll, #sessionEndScroll > QWidget, #sessionEndContent { background: transparent; }");
  auto* content = new QWidget;
  content->setObjectName("sessionEndContent");
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scroll);

  auto* outer = new QVBoxLayout(content);
  outer->setContentsMargins(32, 32, 32, 20);
  outer->addStretch();

  auto* column = new QVBoxLayout;
  column->setSpacing(18);
  auto* badge = new QLabel(icons::text(kHourglass), content);
  badge->setFont(icons::font(52));
  // The corner radius of 56 passed to the badge style below is half of this side, which makes the
  // badge a circle; change the two together.
  badge->setFixedSize(112, 112);
  badge->setAlignment(Qt::AlignCenter);
  badge->setStyleSheet(theme::css::badge(theme::colour(theme::kBlack), accent, 56));
  column->addWidget(badge, 0, Qt::AlignHCenter);
  column->addWidget(text("Thank You For Using Our Service!", content, 28, true, ink));
  column->addWidget(text(QString::fromUtf8("လူကြီးမင်း၏ session အချိန် ကုန်ဆုံးသွားပါပြီ။"), content, 20, true, accent));
  column->addWidget(text(QString::fromUtf8("အားပေးမှုကို အထူးကျေးဇူးတင်ရှိပြီး နောက်တစ်ကြိမ်လည်း\n"
                                           "ပြန်လည်ဆုံတွေ့ဖို့ ဖိတ်ခေါ်ပါတယ်ခင်ဗျာ။"),
                         content, 16, false, theme::dimText(190)));

  auto* box = new QWidget(content);
  box->setObjectName("sessionActionBox");
  box->setAttribute(Qt::WA_StyledBackground);
  box->setStyleSheet(
      theme::css::frame(QStringLiteral("#sessionActionBox"), theme::alpha(accent, 36), accent, 18));
  // At most 680 wide, and as narrow as the window needs: its lines wrap instead.
  box->setMaximumWidth(680);
  auto* boxColumn = new QVBoxLayout(box);
  boxColumn->setContentsMargins(18, 16, 18, 16);
  auto* headline = new QHBoxLayout;
  headline->setSpacing(8);
  auto* clock = new QLabel(icons::text(kMoreTime), box);
  clock->setFont(icons::font(26));
  clock->setStyleSheet(theme::css::label(accent));
  clock->setAlignment(Qt::AlignCenter);
  headline->addStretch();
  headline->addWidget(clock, 0, Qt::AlignVCenter);
  // The stretches on both sides keep the clock and the question together in the middle. They would
  // also take the room an ordinary wrapping label does not ask for, hence the label with its own
  // size hint.
  auto* question = new OneLineFirstLabel(QString::fromUtf8("Session အချိန်ထပ်တိုးလိုပါသလား?"), box);
  styleText(question, 17, true, ink);
  headline->addWidget(question);
  headline->addStretch();
  boxColumn->addLayout(headline);
  auto* advice = text(QString::fromUtf8("အချိန်ထပ်တိုးရန် သို့မဟုတ် ဝန်ဆောင်မှု ဆက်လက်ရယူရန်\n"
                                        "Counter သို့ ဆက်သွယ်မေးမြန်းနိုင်ပါတယ်။"),
                      box, 15, false, theme::dimText(200));
  boxColumn->addSpacing(6);
  boxColumn->addWidget(advice);
  // Centred: the stretches beside it take only what is left once the box has its largest width.
  auto* boxRow = new QHBoxLayout;
  boxRow->addStretch(1);
  // With factors 1, 1000 and 1 the box gets nearly the whole row until its maximum stops it: in a
  // row 1002 wide its share would be 1000, it is held at 680, and each side gets 161.
  boxRow->addWidget(box, 1000);
  boxRow->addStretch(1);
  column->addLayout(boxRow);
  outer->addLayout(column);
  outer->addStretch();

  auto* footer = new QHBoxLayout;
  footer->addStretch();
  footer->addWidget(text("Powered by", content, 13, false, theme::dimText(150)));
  auto* logo = new QLabel(content);
  QPixmap pixmap(QDir(engine::assetsPath()).filePath("images/logo.png"));
  // The logo in the assets folder comes first; the built-in SVG stands in when that file is absent
  // or cannot be read.
  if (pixmap.isNull()) pixmap = QIcon(":/images/logo.svg").pixmap(22, 22);
  logo->setPixmap(pixmap.scaled(22, 22, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  footer->addWidget(logo);
  footer->addWidget(text(" korvane", content, 13, true, theme::dimText(190)));
  footer->addStretch();
  outer->addLayout(footer);
  // Set last, when the layout is complete. The scroll area takes ownership here of the content,
  // which was created without a parent.
  scroll->setWidget(content);
}

}  // namespace korvane
