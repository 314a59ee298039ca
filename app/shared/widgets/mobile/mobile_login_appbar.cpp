#include "shared/widgets/mobile/mobile_login_appbar.h"

#include "core/constants/theme.h"
#include "core/helpers/icons.h"
#include "core/helpers/responsive.h"
#include "data/my_storage_controller.h"
#include "features/remote/websocket_controller.h"
#include "shared/widgets/drawer.h"
#include "shared/widgets/header_action_button.h"
#include "shell/tabletmain_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace korvane {

namespace {
constexpr char16_t kArrowBack = 0xe5c4;
constexpr char16_t kHub = 0xe9f4;
constexpr char16_t kAddCircle = 0xe148;
constexpr char16_t kQrScanner = 0xf206;

QColor themeColour() {
  auto* storage = storagecontroller();
  const quint32 argb = storage ? storage->settings().primarythemecolor : 0;
  return QColor::fromRgba(argb ? argb : theme::kDefaultAccent);
}

void go(PageId page) {
  if (auto* tablet = tabletcontroller()) tablet->setSelectedMenuIndex(page);
}
}  // namespace

MobileLoginAppbar::MobileLoginAppbar(QWidget* parent) : QWidget(parent) {
  setObjectName("mobileLoginAppbar");
  const QColor t = themeColour();
  m_back = new HeaderActionButton(kArrowBack, t, "Back", this);
  connect(m_back, &QAbstractButton::clicked, this, [] { go(PageId::Home); });
  m_icon = new QLabel(icons::text(kHub), this);
  m_icon->setFont(icons::font(24));
  m_title = new QLabel(QString::fromLatin1(kTitle), this);
  m_add = new HeaderActionButton(kAddCircle, t, "Add player", this);
  connect(m_add, &QAbstractButton::clicked, this, [] { go(PageId::NewPlayer); });
  m_qr = new HeaderActionButton(kQrScanner, t, "Scan QR code", this);
  connect(m_qr, &QAbstractButton::clicked, this, [] { go(PageId::QrScan); });
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(12, 10, 12, 10);
  row->setSpacing(10);
  row->addWidget(m_back);
  row->addWidget(m_icon);
  row->addWidget(m_title, 1);
  row->addWidget(m_add);
  row->addWidget(m_qr);

  if (auto* storage = storagecontroller()) {
    storage->serverList.onChange(this, [this](const ServerList&) { refresh(); });
    storage->settings.onChange(this, [this](const Settings&) { refresh(); });
  }
  if (auto* link = websocketcontroller()) link->isConnected.onChange(this, [this](bool) { refresh(); });
  refresh();
}

QSize MobileLoginAppbar::sizeHint() const { return m_empty ? QSize(0, 0) : QSize(400, kHeight); }

void MobileLoginAppbar::refresh() {
  auto* storage = storagecontroller();
  auto* link = websocketcontroller();
  m_empty = !storage || storage->serverList().servers.isEmpty();
  const bool connected = link && link->isConnected();
  setFixedHeight(m_empty ? 0 : kHeight);
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->setVisible(!m_empty);
  if (!m_empty) {
    m_back->setVisible(connected && Responsive::isMobile(window() ? window()->width() : width()));
    m_qr->setVisible(!connected);
  }
  const QString css = themeColour().name();
  m_icon->setStyleSheet("color: " + css + "; background: transparent;");
  m_title->setStyleSheet("color: " + css + "; font-size: 18px; font-weight: 600; background: transparent;");
  updateGeometry();
}

void MobileLoginAppbar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  refresh();
}

void MobileLoginAppbar::paintEvent(QPaintEvent*) {
  if (m_empty) return;
  QPainter p(this);
  p.fillRect(rect(), QColor::fromRgbF(1, 1, 1, 0.04));
  p.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgbF(1, 1, 1, 0.08));
}

}  // namespace korvane
