#include "network_guard_app.h"

#include "core/helpers/icons.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/kinetic_scroll.h"

#include <engine/channels.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korvane {

NetworkGuardApp::Content NetworkGuardApp::contentFor(NetworkStatus status) {
  switch (status) {
    case NetworkStatus::vpn:
      return {icons::kGppMaybe, theme::colour(theme::kRedAccent), QString::fromUtf8("VPN ဖွင့်ထားတာ တွေ့ရပါတယ်"),
              QString::fromUtf8("VPN ကွန်ရက် ချိတ်ဆက်ထားခြင်းကြောင့် တူညီသော Local Server (PC) နှင့် "
                                "ချိတ်ဆက်ရန် အဆင်မပြေဖြစ်နိုင်ပါသည်။\n\nကျေးဇူးပြု၍ သင်၏ VPN ဆော့ဖ်ဝဲလ်ကို "
                                "ပိတ်ပြီးနောက် အက်ပ်ကို ပြန်လည်ဖွင့်လှစ်ပေးပါ။"),
              QStringLiteral("OK (Exit)")};
    case NetworkStatus::mobileData:
      return {icons::kSignalWifiBad, theme::colour(theme::kAmber),
              QString::fromUtf8("မိုဘိုင်းဒေတာ (Mobile Data) ဖွင့်ထားပါသည်"),
              QString::fromUtf8("ယခု အက်ပ်သည် Local Network (WiFi) အတွင်းသာ အသုံးပြုရန် ဖြစ်သည်။\n\n"
                                "အကယ်၍ ဖုန်းမှတစ်ဆင့် Hotspot လွှင့်၍ Player စက်နှင့် တွဲဖက်သုံးစွဲမည်ဆိုပါက "
                                "'Continue' ကိုနှိပ်၍ ရှေ့ဆက်သွားနိုင်ပါသည်။\n\n• Player စက် (PC) နှင့် ဖုန်း "
                                "WiFi ကွန်ရက် တူညီမှု ရှိ/မရှိ စစ်ဆေးပါ။\n• VPN သို့မဟုတ် မိုဘိုင်းဒေတာ "
                                "သီးသန့်သုံးနေပါက WiFi သို့ ပြောင်းလဲချိတ်ဆက်ပါ။"),
              QStringLiteral("Exit App")};
    case NetworkStatus::ok:
    case NetworkStatus::noNetwork:
      break;
  }
  return {icons::kWifiOff, theme::colour(theme::kOrangeAccent),
          QString::fromUtf8("ကွန်ရက် (Network) ချိတ်ဆက်ထားခြင်း မရှိပါ"),
          QString::fromUtf8("အက်ပ်အတွင်း စောင့်ဆိုင်းရမည့် Timeout အချိန်များ မဖြစ်ပေါ်စေရန် "
                            "ကွန်ရက်ချိတ်ပြီးမှ အသုံးပြုပါ။\n\nအကယ်၍ ဖုန်းမှတစ်ဆင့် Hotspot အသုံးပြုကာ "
                            "ကွန်ရက်မဲ့စနစ်ဖြင့် သုံးစွဲမည်ဆိုပါက 'Continue' ကို နှိပ်ဝင်နိုင်ပါသည်။\n\n• "
                            "ကျေးဇူးပြု၍ WiFi သို့မဟုတ် ကြိုးလိုင်း (Ethernet) ချိတ်ဆက်ပေးပါ။\n• Player စက် "
                            "(PC) နှင့် WiFi Network တူညီပါစေ။"),
          QStringLiteral("Exit App")};
}

NetworkGuardApp::NetworkGuardApp(NetworkStatus status, QWidget* parent) : QWidget(parent), m_status(status) {
  const Content content = contentFor(status);
  setObjectName("networkGuard");
  setAttribute(Qt::WA_StyledBackground);
  using namespace theme;
  setStyleSheet(css::background(QStringLiteral("#networkGuard"), colour(kBackground)) +
                css::frame(QStringLiteral("#guardCard"), white(20), colour(kHairline), int(kRadiusCard)) +
                css::labels(colour(kText)));

  auto* outer = new QVBoxLayout(this);
  auto* card = new QWidget(this);
  card->setObjectName("guardCard");
  card->setAttribute(Qt::WA_StyledBackground);
  // 450 wide where the window allows, the window's width less the margins on a phone.
  card->setMaximumWidth(450);
  card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  outer->addStretch(1);
  outer->addWidget(card, 0, Qt::AlignVCenter);
  outer->addStretch(1);

  auto* column = new QVBoxLayout(card);
  column->setContentsMargins(28, 28, 28, 24);
  column->setSpacing(16);

  auto* badge = new QLabel(icons::text(content.glyph), card);
  badge->setObjectName("guardIcon");
  badge->setFont(icons::font(44));
  badge->setFixedSize(88, 88);
  badge->setAlignment(Qt::AlignCenter);
  badge->setStyleSheet(css::badge(content.colour, alpha(content.colour, 40), 44));
  column->addWidget(badge, 0, Qt::AlignHCenter);

  auto* title = new QLabel(content.title, card);
  title->setObjectName("guardTitle");
  QFont titleFont = title->font();
  titleFont.setPixelSize(20);
  titleFont.setBold(true);
  title->setFont(titleFont);
  title->setWordWrap(true);
  title->setAlignment(Qt::AlignCenter);
  column->addWidget(title);

  auto* scroll = new QScrollArea(card);
  KineticScroll::enable(scroll);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setStyleSheet(css::scrollArea({Qt::Vertical, 4, {}, 2, 0}));
  auto* scrollBody = new QWidget;
  auto* bodyColumn = new QVBoxLayout(scrollBody);
  bodyColumn->setContentsMargins(0, 0, 0, 0);
  bodyColumn->setSpacing(14);

  const qsizetype split = content.body.indexOf(QStringLiteral("\n\n"));
  const QString first = split < 0 ? content.body : content.body.left(split);
  auto* firstParagraph = new QLabel(first, scrollBody);
  firstParagraph->setObjectName("guardFirstParagraph");
  firstParagraph->setWordWrap(true);
  firstParagraph->setStyleSheet(css::box(alpha(content.colour, 30), content.colour, 12) +
                                QStringLiteral(" padding: 12px;"));
  bodyColumn->addWidget(firstParagraph);
  if (split >= 0) {
    auto* rest = new QLabel(content.body.mid(split + 2), scrollBody);
    rest->setObjectName("guardRest");
    rest->setWordWrap(true);
    rest->setStyleSheet(css::text({dimText(170)}));
    bodyColumn->addWidget(rest);
  }
  bodyColumn->addStretch();
  scroll->setWidget(scrollBody);
  scroll->setMinimumHeight(220);
  column->addWidget(scroll, 1);

  m_exitButton = new QPushButton(content.button, card);
  m_exitButton->setObjectName("guardExit");
  m_exitButton->setAccessibleName(content.button);
  m_exitButton->setMinimumHeight(48);
  m_exitButton->setCursor(Qt::PointingHandCursor);
  m_exitButton->setDefault(true);
  m_exitButton->setStyleSheet(css::filledButton(colour(kRedAccent), colour(kWhite), 12,
                                                QStringLiteral("2px solid white"),
                                                QStringLiteral("font-weight: bold; font-size: 15px;")));
  column->addWidget(m_exitButton);
  connect(m_exitButton, &QPushButton::clicked, this, [] { engine::exitApplication(0); });
  m_exitButton->setFocus();
}

}  // namespace korvane
