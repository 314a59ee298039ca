#include "features/setting/settings_lock_card.h"

#include "core/helpers/icons.h"
#include "features/setting/settings_button.h"
#include "features/setting/settings_style.h"
#include "shared/theme/theme.h"
#include "shared/widgets/glass_panel/glass_icon_button.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/plain_text_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace korvane {

namespace {
constexpr char16_t kLock = 0xe897;
constexpr char16_t kVisibility = 0xe8f4;
constexpr char16_t kVisibilityOff = 0xe8f5;

}  // namespace

SettingsLockCard::SettingsLockCard(const QColor& accent, QWidget* parent)
    : QWidget(parent),
      m_accent(accent),
      m_lock(plainTextLabel(icons::text(kLock), this)),
      m_input(new QLineEdit(this)),
      m_eye(new GlassIconButton(
          kVisibility, theme::white(170), [this] { emit eyeToggled(); }, QStringLiteral("Show Admin Key"),
          this)),
      m_error(plainTextLabel({}, this)),
      m_unlock(new SettingsButton(QStringLiteral("UNLOCK NOW"), SettingsButton::Style::Filled, accent, this)),
      m_home(new SettingsButton(QStringLiteral("GO BACK HOME"), SettingsButton::Style::Text, accent, this)) {
  setObjectName("settingsLockCard");
  setFixedWidth(kWidth);
  m_lock->setFont(icons::font(56));
  m_lock->setAlignment(Qt::AlignCenter);
  auto* heading = plainTextLabel(QStringLiteral("ACCESS RESTRICTED"), this);
  heading->setAlignment(Qt::AlignCenter);
  heading->setStyleSheet(settings_style::text(theme::colour(theme::kWhite), 20, 800, 2));
  auto* hint = plainTextLabel(QStringLiteral("Enter Admin Key to unlock settings."), this);
  hint->setAlignment(Qt::AlignCenter);
  hint->setWordWrap(true);
  hint->setStyleSheet(settings_style::text(theme::white(160), 14));
  m_input->setPlaceholderText(QStringLiteral("Enter Admin Key"));
  m_input->setAccessibleName(QStringLiteral("Admin Key"));
  m_input->setAlignment(Qt::AlignCenter);
  m_error->setObjectName("lockCardError");
  m_error->setAlignment(Qt::AlignCenter);
  m_error->setWordWrap(true);
  m_error->setStyleSheet(settings_style::text(settings_style::errorText(), 12));
  m_error->hide();
  m_unlock->setMinimumHeight(48);
  connect(m_unlock, &QAbstractButton::clicked, this, &SettingsLockCard::unlockRequested);
  connect(m_home, &QAbstractButton::clicked, this, &SettingsLockCard::homeRequested);

  auto* inputLine = new QHBoxLayout;
  inputLine->setSpacing(8);
  inputLine->addWidget(m_input, 1);
  inputLine->addWidget(m_eye);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 28, 24, 20);
  layout->setSpacing(12);
  layout->addWidget(m_lock);
  layout->addWidget(heading);
  layout->addWidget(hint);
  layout->addSpacing(8);
  layout->addLayout(inputLine);
  layout->addWidget(m_error);
  layout->addSpacing(4);
  layout->addWidget(m_unlock);
  layout->addWidget(m_home, 0, Qt::AlignHCenter);
  setTabOrder(m_input, m_eye);
  setTabOrder(m_eye, m_unlock);
  setTabOrder(m_unlock, m_home);
  setAccent(accent);
  setObscured(true);
}

void SettingsLockCard::setObscured(bool obscured) {
  m_input->setEchoMode(obscured ? QLineEdit::Password : QLineEdit::Normal);
  QFont f = m_input->font();
  f.setLetterSpacing(QFont::AbsoluteSpacing, obscured ? 2.0 : 0.0);
  m_input->setFont(f);
  m_eye->setAccessibleName(obscured ? QStringLiteral("Show Admin Key") : QStringLiteral("Hide Admin Key"));
  m_eye->setToolTip(m_eye->accessibleName());
  if (auto* glyph = qobject_cast<IconGlyph*>(m_eye->iconView()))
    glyph->setGlyph(obscured ? kVisibility : kVisibilityOff);
}

void SettingsLockCard::setBusy(bool busy) { m_unlock->setBusy(busy); }

void SettingsLockCard::showError(const QString& reason) {
  m_error->setText(reason);
  m_error->setAccessibleName(reason);
  m_error->setVisible(!reason.isEmpty());
}

void SettingsLockCard::setAccent(const QColor& accent) {
  m_accent = accent;
  m_lock->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(accent.name()));
  m_input->setStyleSheet(settings_style::lockInputSheet(accent));
  m_unlock->setAccent(accent);
  m_home->setAccent(accent);
  update();
}

void SettingsLockCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(theme::white(30), 1));
  p.setBrush(theme::alpha(theme::colour(theme::kSurface), 215));
  p.drawRoundedRect(box, 24, 24);
}

}  // namespace korvane
