#include "features/setting/settings_row.h"

#include "core/helpers/icons.h"
#include "features/setting/highlight_label.h"
#include "features/setting/settings_style.h"
#include "shared/theme/theme.h"
#include "shared/widgets/plain_text_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

SettingsRow::SettingsRow(const QString& label, RowType type, QWidget* parent)
    : QWidget(parent), m_label(label), m_type(type), m_column(new QVBoxLayout(this)) {
  setObjectName(QStringLiteral("settingsRow_") + label);
  m_column->setContentsMargins(type == RowType::SectionLabel ? 6 : 4, type == RowType::SectionLabel ? 14 : 2,
                               4, 2);
  m_column->setSpacing(6);
}

QHBoxLayout* SettingsRow::addLine(char16_t glyph, const QColor& iconColour, bool markLabel,
                                  QWidget* lineOwner) {
  auto* line = new QHBoxLayout;
  line->setContentsMargins(10, 6, 10, 6);
  line->setSpacing(14);
  QWidget* owner = lineOwner ? lineOwner : this;
  if (glyph) {
    m_icon = plainTextLabel(icons::text(glyph), owner);
    m_icon->setFont(icons::font(22));
    m_icon->setFixedWidth(26);
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(iconColour.name(QColor::HexArgb)));
    line->addWidget(m_icon);
  }
  if (markLabel) {
    m_title = new HighlightLabel(m_label, owner);
    m_title->setStyleSheet(settings_style::text(theme::white(225), 15));
    line->addWidget(m_title, 1);
  } else {
    QLabel* plain = plainTextLabel(m_label, owner);
    plain->setStyleSheet(settings_style::text(theme::white(225), 15));
    line->addWidget(plain, 1);
  }
  if (lineOwner) {
    lineOwner->setLayout(line);
    m_column->addWidget(lineOwner);
  } else {
    m_column->addLayout(line);
  }
  return line;
}

void SettingsRow::addErrorLine() {
  m_errorLine = plainTextLabel({}, this);
  m_errorLine->setObjectName("settingsRowError");
  m_errorLine->setStyleSheet(settings_style::text(settings_style::errorText(), 12));
  m_errorLine->setContentsMargins(50, 0, 10, 4);
  m_errorLine->hide();
  m_column->addWidget(m_errorLine);
}

void SettingsRow::showError() {
  if (!m_errorLine) return;
  const std::optional<QString> reason = error();
  m_errorLine->setText(reason.value_or(QString()));
  m_errorLine->setVisible(reason.has_value());
  m_errorLine->setAccessibleName(reason.value_or(QString()));
}

void SettingsRow::setQuery(const QString& query) {
  if (m_title) m_title->setQuery(query);
  for (const auto& fn : m_queryHooks) fn(query);
}

void SettingsRow::setAccent(const QColor& accent) {
  if (m_title) m_title->setAccent(accent);
  for (const auto& fn : m_accentHooks) fn(accent);
}

void SettingsRow::sync() {
  for (const auto& fn : m_syncHooks) fn();
}

}  // namespace korvane
