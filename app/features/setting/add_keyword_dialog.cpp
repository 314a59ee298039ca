/*
 * Lays out a small form whose OK button and Enter key both lead to confirm(), while CANCEL goes
 * straight to QDialog::reject(). The keyword leaves the dialog only through the m_onOk callback,
 * and nothing here checks or stores it.
 */
#include "features/setting/add_keyword_dialog.h"

#include "features/setting/settings_button.h"
#include "features/setting/settings_style.h"
#include "shared/theme/theme.h"
#include "shared/widgets/plain_text_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korvane {

AddKeywordDialog::AddKeywordDialog(const QColor& accent, std::function<void(const QString&)> onOk,
                                   QWidget* parent)
    : QDialog(parent),
      m_input(new QLineEdit(this)),
      m_cancel(
          new SettingsButton(QStringLiteral("CANCEL"), SettingsButton::Style::Text, theme::white(190), this)),
      m_ok(new SettingsButton(QStringLiteral("OK"), SettingsButton::Style::Text, accent, this)),
      m_onOk(std::move(onOk)) {
  setObjectName("addKeywordDialog");
  setWindowTitle(QStringLiteral("Add Exclusion Keyword"));
  setAccessibleName(windowTitle());
  setStyleSheet(settings_style::dialogSheet());
  setFixedWidth(380);
  auto* title = plainTextLabel(windowTitle(), this);
  title->setProperty("role", "title");
  m_input->setPlaceholderText(QStringLiteral("e.g. +18, secret"));
  m_input->setAccessibleName(QStringLiteral("Keyword"));
  connect(m_input, &QLineEdit::returnPressed, this, &AddKeywordDialog::confirm);
  connect(m_cancel, &QAbstractButton::clicked, this, &QDialog::reject);
  connect(m_ok, &QAbstractButton::clicked, this, &AddKeywordDialog::confirm);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  buttons->addStretch(1);
  buttons->addWidget(m_cancel);
  buttons->addWidget(m_ok);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 22, 24, 16);
  layout->setSpacing(16);
  layout->addWidget(title);
  layout->addWidget(m_input);
  layout->addLayout(buttons);
  setTabOrder(m_input, m_cancel);
  setTabOrder(m_cancel, m_ok);
}

// Runs at every show, so a dialog that is shown again also starts with the focus in the input.
void AddKeywordDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  m_input->setFocus(Qt::OtherFocusReason);
}

// The handler runs before the dialog closes and may be empty, in which case OK just closes. "
// beach " arrives as "beach", and input of spaces alone arrives as an empty string, so the handler
// must cope with that.
void AddKeywordDialog::confirm() {
  if (m_onOk) m_onOk(m_input->text().trimmed());
  accept();
}

}  // namespace korvane
