/*
 * Builds a fixed farewell page in one pass of the constructor, with no slots, timers or state kept
 * afterwards. The theme colour is read once at the start and reused for the badge, one headline
 * and the action box, so a later change of the setting does not recolour a page already built. A
 * centred column holds the badge, the messages and the box, with a footer pinned below it; text()
 * makes the plain text labels.
 */
#include "features/sessionend/sessionend_screen.h"

#include "core/helpers/icons.h"
#include "data/my_storage_controller.h"

#include <engine/channels.h>

#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr char16_t kHourglass = 0xea5b;    // hourglass_top
constexpr char16_t kMoreTime = 0xea5d;     // more_time

// The colour is pasted into a style sheet, so it may take either form that style sheets accept,
// such as "#eceff4" or "rgba(236,239,244,190)". Wrapping is on by default; callers with fixed
// lines switch it off afterwards.
QLabel* text(const QString& value, QWidget* parent, int pixelSize, bool bold, const QString& colour) {
  auto* label = new QLabel(value, parent);
  QFont f = label->font();
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  label->setFont(f);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
  return label;
}

}  // namespace

SessionEndScreen::SessionEndScreen(MyStorageController* storage, QWidget* parent) : QWidget(parent) {
  // Without a storage controller the page falls back to an opaque colour. The value is read as
  // AARRGGBB, so 0xFF00BCD4 has alpha 255.
  const QColor accent = QColor::fromRgba(storage ? storage->settings().primarythemecolor : 0xFF00BCD4);
  setObjectName("sessionEndScreen");
  // A QWidget subclass does not paint its style sheet background without this attribute. The
  // object name limits the gradient to the page itself, so the child widgets do not inherit it.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet("#sessionEndScreen { background: qradialgradient(cx:0.5, cy:0.35, radius:0.9, fx:0.5, fy:0.35, "
                "stop:0 #16202b, stop:1 #07090c); }");

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(32, 32, 32, 20);
  outer->addStretch();

  auto* column = new QVBoxLayout;
  column->setSpacing(18);
  auto* badge = new QLabel(icons::text(kHourglass), this);
  badge->setFont(icons::font(52));
  badge->setFixedSize(112, 112);
  badge->setAlignment(Qt::AlignCenter);
  // The radius is half of the fixed 112 pixel side, which makes the square label a circle; change
  // both together.
  badge->setStyleSheet(QStringLiteral("color: black; background: %1; border-radius: 56px;").arg(accent.name()));
  column->addWidget(badge, 0, Qt::AlignHCenter);
  column->addWidget(text("Thank You For Using Our Service!", this, 28, true, "#eceff4"));
  column->addWidget(text(QString::fromUtf8("လူကြီးမင်း၏ session အချိန် ကုန်ဆုံးသွားပါပြီ။"), this, 20, true, accent.name()));
  column->addWidget(text(QString::fromUtf8("အားပေးမှုကို အထူးကျေးဇူးတင်ရှိပြီး နောက်တစ်ကြိမ်လည်း\n"
                                           "ပြန်လည်ဆုံတွေ့ဖို့ ဖိတ်ခေါ်ပါတယ်ခင်ဗျာ။"),
                         this, 16, false, "rgba(236,239,244,190)"));

  auto* box = new QWidget(this);
  box->setObjectName("sessionActionBox");
  box->setAttribute(Qt::WA_StyledBackground);
  // Alpha 36 of 255 gives a fill of about 14 percent. HexArgb is needed to keep it, as plain
  // name() drops the alpha: the fallback accent becomes "#2400bcd4" for the fill and "#00bcd4" for
  // the border.
  QColor tint = accent;
  tint.setAlpha(36);
  box->setStyleSheet(QStringLiteral("#sessionActionBox { background: %1; border: 1px solid %2; border-radius: 18px; }")
                         .arg(tint.name(QColor::HexArgb), accent.name()));
  box->setMinimumWidth(620);
  box->setMaximumWidth(680);
  auto* boxColumn = new QVBoxLayout(box);
  boxColumn->setContentsMargins(22, 18, 22, 18);
  auto* headline = new QHBoxLayout;
  headline->addStretch();
  auto* clock = new QLabel(icons::text(kMoreTime), box);
  clock->setFont(icons::font(26));
  clock->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(accent.name()));
  headline->addWidget(clock);
  auto* question = text(QString::fromUtf8("Session အချိန်ထပ်တိုးလိုပါသလား?"), box, 17, true, "#eceff4");
  // Between the two stretches a wrapping label could settle for a narrow width and break the
  // question over several lines.
  question->setWordWrap(false);
  headline->addWidget(question);
  headline->addStretch();
  boxColumn->addLayout(headline);
  auto* advice = text(QString::fromUtf8("အချိန်ထပ်တိုးရန် သို့မဟုတ် ဝန်ဆောင်မှု ဆက်လက်ရယူရန်\n"
                                        "Counter သို့ ဆက်သွယ်မေးမြန်းနိုင်ပါတယ်။"),
                      box, 15, false, "rgba(236,239,244,200)");
  advice->setWordWrap(false);  // two fixed lines; wrapping Burmese inside them overlaps the line boxes
  boxColumn->addSpacing(6);
  boxColumn->addWidget(advice);
  column->addWidget(box, 0, Qt::AlignHCenter);
  outer->addLayout(column);
  outer->addStretch();

  auto* footer = new QHBoxLayout;
  footer->addStretch();
  footer->addWidget(text("Powered by", this, 13, false, "rgba(236,239,244,150)"));
  auto* logo = new QLabel(this);
  // The logo from the assets directory comes first, and the built-in SVG stands in when that file
  // can't be loaded.
  QPixmap pixmap(QDir(engine::assetsPath()).filePath("images/logo.png"));
  if (pixmap.isNull()) pixmap = QIcon(":/images/logo.svg").pixmap(22, 22);
  logo->setPixmap(pixmap.scaled(22, 22, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  footer->addWidget(logo);
  footer->addWidget(text(" korvane", this, 13, true, "rgba(236,239,244,190)"));
  footer->addStretch();
  outer->addLayout(footer);
}

}  // namespace korvane
