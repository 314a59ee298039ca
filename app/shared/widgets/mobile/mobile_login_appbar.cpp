/*
 * Builds one row of buttons and labels up front and lets refresh() decide what of it shows.
 * Changes of the server list, the connection flag and the theme accent, and resizes too, all end
 * in refresh(), which works from the current values, so the order in which they arrive does not
 * matter. It leaves its result in m_empty, which sizeHint() and paintEvent() read. The buttons go
 * nowhere themselves: go() hands a page id to the owner.
 */
#include "shared/widgets/mobile/mobile_login_appbar.h"

#include "core/helpers/icons.h"
#include "core/helpers/responsive.h"
#include "data/models/server_list.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/header_action_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace korvane {

namespace {
constexpr char16_t kArrowBack = 0xe5c4;
constexpr char16_t kHub = 0xe9f4;
constexpr char16_t kAddCircle = 0xe148;
constexpr char16_t kQrScanner = 0xf206;
}  // namespace

MobileLoginAppbar::MobileLoginAppbar(MobileLoginAppbarSource source, QWidget* parent)
    : QWidget(parent), m_source(std::move(source)) {
  setObjectName("mobileLoginAppbar");
  const QColor t = theme::accentColour();
  m_back = new HeaderActionButton(kArrowBack, t, "Back", this);
  connect(m_back, &QAbstractButton::clicked, this, [this] { go(PageId::Home); });
  m_icon = new QLabel(icons::text(kHub), this);
  m_icon->setFont(icons::font(24));
  m_title = new QLabel(QString::fromLatin1(kTitle), this);
  m_add = new HeaderActionButton(kAddCircle, t, "Add player", this);
  connect(m_add, &QAbstractButton::clicked, this, [this] { go(PageId::NewPlayer); });
  m_qr = new HeaderActionButton(kQrScanner, t, "Scan QR code", this);
  connect(m_qr, &QAbstractButton::clicked, this, [this] { go(PageId::QrScan); });
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(12, 10, 12, 10);
  row->setSpacing(10);
  row->addWidget(m_back);
  row->addWidget(m_icon);
  row->addWidget(m_title, 1);
  row->addWidget(m_add);
  row->addWidget(m_qr);

  m_source.serverList.onChange(this, [this](const ServerList&) { refresh(); });
  m_source.isConnected.onChange(this, [this](bool) { refresh(); });
  theme::accent().onChange(this, [this](const QColor& accent) {
    // The buttons hold their colour themselves, while refresh() recolours just the icon and the
    // title.
    for (HeaderActionButton* b : {m_back, m_add, m_qr}) b->setColour(accent);
    refresh();
  });
  refresh();
}

void MobileLoginAppbar::go(PageId page) {
  // Calling an empty std::function throws, so without a callback a click does nothing.
  if (m_source.openPage) m_source.openPage(page);
}

QSize MobileLoginAppbar::sizeHint() const { return m_empty ? QSize(0, 0) : QSize(400, kHeight); }

void MobileLoginAppbar::refresh() {
  m_empty = m_source.serverList.get().servers.isEmpty();
  const bool connected = m_source.isConnected.get(false);
  setFixedHeight(m_empty ? 0 : kHeight);
  // Shows or hides the whole row first, so the exceptions for back and QR must come after this
  // loop. Direct children only: widgets inside the buttons keep their own visibility.
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->setVisible(!m_empty);
  if (!m_empty) {
    m_back->setVisible(connected && Responsive::isMobile(window() ? window()->width() : width()));
    m_qr->setVisible(!connected);
  }
  const QColor accent = theme::accentColour();
  m_icon->setStyleSheet(theme::css::label(accent));
  m_title->setStyleSheet(theme::css::text({accent, theme::kTypeAppbarTitle, 600, 0, true}));
  updateGeometry();
}

void MobileLoginAppbar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The back arrow depends on the window's width. Setting the same fixed height again causes no
  // new resize, so this does not loop.
  refresh();
}

void MobileLoginAppbar::paintEvent(QPaintEvent*) {
  if (m_empty) return;
  QPainter p(this);
  p.fillRect(rect(), theme::whiteF(0.04));
  p.fillRect(QRect(0, height() - 1, width(), 1), theme::whiteF(0.08));
}

}  // namespace korvane
