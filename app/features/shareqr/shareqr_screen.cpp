/*
 * Builds the share page: an app bar above a centred white card that holds either the QR code or a
 * line saying there is no address. The address is read from the current server once, in the
 * constructor, and turned into an image there, so a page already open keeps its code when the
 * player changes. The back button follows the width class at each resize.
 */
#include "features/shareqr/shareqr_screen.h"

#include "core/helpers/icons.h"
#include "core/helpers/responsive.h"
#include "core/routes/page_ids.h"
#include "data/models/server_item.h"
#include "data/my_storage_controller.h"
#include "features/remote/websocket_controller.h"
#include "features/shareqr/qr_code_image.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/page_app_bar.h"
#include "shell/tabletmain_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr int kCodeSide = 280;  // the code's size on the card, at most

// The white card with the code drawn module by module (never smoothed).
class CodeCard final : public QWidget {
 public:
  CodeCard(const QImage& code, QWidget* parent) : QWidget(parent), m_code(code) {
    setObjectName(QStringLiteral("shareQrCard"));
    setAccessibleName(code.isNull() ? QStringLiteral("No player address to share")
                                    : QStringLiteral("QR code of the current player"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    if (code.isNull()) {
      auto* line = new QLabel(QStringLiteral("No player address to share"), this);
      line->setTextFormat(Qt::PlainText);
      line->setAlignment(Qt::AlignCenter);
      line->setWordWrap(true);
      line->setStyleSheet(theme::css::text({theme::colour(theme::kInkOnWhite), 16, 0, 0, true}));
      layout->addWidget(line);
      setFixedSize(kCodeSide, 120);
    } else {
      // Whole-number scaling gives each module the same size. A code 37 pixels wide gets 280 / 37
      // = 7, so it is drawn 259 across on a card of 307. A code wider than 280 keeps scale 1 and
      // makes the card larger.
      const int scale = std::max(1, kCodeSide / code.width());
      m_side = code.width() * scale;
      setFixedSize(m_side + 48, m_side + 48);
    }
  }

 protected:
  // The white card is painted in both cases; without a code the label lies on top of it and the
  // drawing ends early.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::colour(theme::kWhite));
    painter.drawRoundedRect(rect(), 16, 16);
    if (m_code.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The offset of 24 is half of the 48 added to the card's size, which leaves an equal white
    // border on all sides.
    painter.drawImage(QRect(24, 24, m_side, m_side), m_code);
  }

 private:
  QImage m_code;
  int m_side = 0;
};

}  // namespace

ShareQRScreen::ShareQRScreen(WebsocketController* link, MyStorageController* storage,
                             TabletMainController* tablet, QWidget* parent)
    : QWidget(parent), m_tablet(tablet) {
  setObjectName(QStringLiteral("shareQrScreen"));
  // Without a storage controller the theme's general accent is used.
  const QColor accent =
      storage ? theme::accentFor(storage->settings().primarythemecolor) : theme::accentColour();
  // With no link or no current server the text stays empty.
  if (link && link->currentServer()) m_text = link->currentServer()->getWSUrl();
  m_code = qrCodeImage(m_text);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* appBar = new PageAppBar(
      QStringLiteral("Share QR"), accent,
      [this] {
        if (m_tablet) m_tablet->setSelectedMenuIndex(PageId::Home);
      },
      this);
  m_backButton = appBar->backButton();
  layout->addWidget(appBar);
  layout->addStretch(1);
  layout->addWidget(new CodeCard(m_code.isNull() ? QImage() : m_code, this), 0, Qt::AlignCenter);
  layout->addStretch(1);
  // Hidden until the first resize event, when the page's real width is known.
  m_backButton->setVisible(false);
}

void ShareQRScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The back arrow belongs to the mobile layout only.
  m_backButton->setVisible(Responsive::classOf(this) == WidthClass::Mobile);
}

}  // namespace korvane
