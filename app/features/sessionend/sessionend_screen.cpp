#include "features/sessionend/sessionend_screen.h"

#include "core/helpers/icons.h"
#include "data/my_storage_controller.h"

#include <engine/channels.h>

#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr char16_t kHourglass = 0xea5b;    // hourglass_top
constexpr char16_t kMoreTime = 0xea5d;     // more_time

void styleText(QLabel* label, int pixelSize, bool bold, const QString& colour) {
  QFont f = label->font();
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  label->setFont(f);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
}

QLabel* text(const QString& value, QWidget* parent, int pixelSize, bool bold, const QString& colour) {
  auto* label = new QLabel(value, parent);
  styleText(label, pixelSize, bold, colour);
  return label;
}

// A wrapping label that asks for the room of its text on one line: beside an icon between two stretches it
// stays on one line wherever that fits, and wraps only in a narrower window.
class OneLineFirstLabel final : public QLabel {
 public:
  using QLabel::QLabel;

  [[nodiscard]] QSize sizeHint() const override {
    const QMargins m = contentsMargins();
    const int width = fontMetrics().horizontalAdvance(text()) + m.left() + m.right() + 2 * margin() + 1;
    return {width, heightForWidth(width)};
  }
};

}  // namespace

SessionEndScreen::SessionEndScreen(MyStorageController* storage, QWidget* parent) : QWidget(parent) {
  const QColor accent = QColor::fromRgba(storage ? storage->settings().primarythemecolor : 0xFF00BCD4);
  setObjectName("sessionEndScreen");
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet("#sessionEndScreen { background: qradialgradient(cx:0.5, cy:0.35, radius:0.9, fx:0.5, fy:0.35, "
                "stop:0 #16202b, stop:1 #07090c); }");

  // A window too short for the page (a phone held sideways) scrolls it; it never cuts it off.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("sessionEndScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setStyleSheet("#sessionEndScroll, #sessionEndScroll > QWidget, #sessionEndContent { background: transparent; }");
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
  badge->setFixedSize(112, 112);
  badge->setAlignment(Qt::AlignCenter);
  badge->setStyleSheet(QStringLiteral("color: black; background: %1; border-radius: 56px;").arg(accent.name()));
  column->addWidget(badge, 0, Qt::AlignHCenter);
  column->addWidget(text("Thank You For Using Our Service!", content, 28, true, "#eceff4"));
  column->addWidget(text(QString::fromUtf8("လူကြီးမင်း၏ session အချိန် ကုန်ဆုံးသွားပါပြီ။"), content, 20, true, accent.name()));
  column->addWidget(text(QString::fromUtf8("အားပေးမှုကို အထူးကျေးဇူးတင်ရှိပြီး နောက်တစ်ကြိမ်လည်း\n"
                                           "ပြန်လည်ဆုံတွေ့ဖို့ ဖိတ်ခေါ်ပါတယ်ခင်ဗျာ။"),
                         content, 16, false, "rgba(236,239,244,190)"));

  auto* box = new QWidget(content);
  box->setObjectName("sessionActionBox");
  box->setAttribute(Qt::WA_StyledBackground);
  QColor tint = accent;
  tint.setAlpha(36);
  box->setStyleSheet(QStringLiteral("#sessionActionBox { background: %1; border: 1px solid %2; border-radius: 18px; }")
                         .arg(tint.name(QColor::HexArgb), accent.name()));
  // At most 680 wide, and as narrow as the window needs: its lines wrap instead.
  box->setMaximumWidth(680);
  auto* boxColumn = new QVBoxLayout(box);
  boxColumn->setContentsMargins(18, 16, 18, 16);
  auto* headline = new QHBoxLayout;
  headline->setSpacing(8);
  auto* clock = new QLabel(icons::text(kMoreTime), box);
  clock->setFont(icons::font(26));
  clock->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(accent.name()));
  clock->setAlignment(Qt::AlignCenter);
  headline->addStretch();
  headline->addWidget(clock, 0, Qt::AlignVCenter);
  auto* question = new OneLineFirstLabel(QString::fromUtf8("Session အချိန်ထပ်တိုးလိုပါသလား?"), box);
  styleText(question, 17, true, "#eceff4");
  headline->addWidget(question);
  headline->addStretch();
  boxColumn->addLayout(headline);
  auto* advice = text(QString::fromUtf8("အချိန်ထပ်တိုးရန် သို့မဟုတ် ဝန်ဆောင်မှု ဆက်လက်ရယူရန်\n"
                                        "Counter သို့ ဆက်သွယ်မေးမြန်းနိုင်ပါတယ်။"),
                      box, 15, false, "rgba(236,239,244,200)");
  boxColumn->addSpacing(6);
  boxColumn->addWidget(advice);
  // Centred: the stretches beside it take only what is left once the box has its largest width.
  auto* boxRow = new QHBoxLayout;
  boxRow->addStretch(1);
  boxRow->addWidget(box, 1000);
  boxRow->addStretch(1);
  column->addLayout(boxRow);
  outer->addLayout(column);
  outer->addStretch();

  auto* footer = new QHBoxLayout;
  footer->addStretch();
  footer->addWidget(text("Powered by", content, 13, false, "rgba(236,239,244,150)"));
  auto* logo = new QLabel(content);
  QPixmap pixmap(QDir(engine::assetsPath()).filePath("images/logo.png"));
  if (pixmap.isNull()) pixmap = QIcon(":/images/logo.svg").pixmap(22, 22);
  logo->setPixmap(pixmap.scaled(22, 22, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  footer->addWidget(logo);
  footer->addWidget(text(" korvane", content, 13, true, "rgba(236,239,244,190)"));
  footer->addStretch();
  outer->addLayout(footer);
  scroll->setWidget(content);
}

}  // namespace korvane
