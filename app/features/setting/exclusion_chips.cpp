/*
 * Shows a list of keywords as deletable chips, or a placeholder text when the list is empty. A
 * chip's delete request goes to the m_onDelete handler, and the list it returns goes straight back
 * into setKeywords, which rebuilds the row. The widget itself decides nothing about which keywords
 * remain.
 */
#include "features/setting/exclusion_chips.h"

#include "features/setting/settings_style.h"
#include "shared/widgets/chip.h"
#include "shared/widgets/flow_layout.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/pressable.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

ExclusionChips::ExclusionChips(std::function<QStringList(const QString&)> onDelete, QWidget* parent)
    : QWidget(parent), m_onDelete(std::move(onDelete)) {
  setObjectName("exclusionChips");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 6, 14, 6);
  layout->setSpacing(0);
  auto* host = new QWidget(this);
  m_flow = new FlowLayout(host, 8, 8);
  layout->addWidget(host);
  m_empty = plainTextLabel(QStringLiteral("No keywords added"), this);
  m_empty->setStyleSheet(settings_style::text(settings_style::dimText(), 13) +
                         QStringLiteral(" font-style: italic;"));
  layout->addWidget(m_empty);
}

// Asks isHidden rather than isVisible, so the answer is right even before the parent window is
// shown.
bool ExclusionChips::isShowingEmptyText() const { return !m_empty->isHidden(); }

void ExclusionChips::setAccent(const QColor& accent) {
  m_accent = accent;
  for (Chip* chip : m_chips) chip->setAccent(accent);
}

void ExclusionChips::setKeywords(const QStringList& keywords) {
  // m_built lets the first call through even with an empty list, which would otherwise equal the
  // initial m_shown.
  if (m_built && keywords == m_shown) return;
  m_built = true;
  // Where the focus was among the chips, so that it can stay at that place in the new row.
  int focusedAt = -1;
  for (int i = 0; i < m_chips.size(); ++i) {
    if (m_chips.at(i)->isAncestorOf(focusWidget())) focusedAt = i;
  }
  m_shown = keywords;
  for (Chip* chip : std::as_const(m_chips)) {
    m_flow->removeWidget(chip);
    chip->hide();
    // Deletion is deferred because this can run inside the chip's own deleteRequested signal.
    chip->deleteLater();
  }
  m_chips.clear();
  QWidget* host = m_flow->parentWidget();
  for (const QString& keyword : keywords) {
    auto* chip = new Chip(keyword, Chip::Deletable::Yes, m_accent, host);
    connect(chip, &Chip::deleteRequested, this, [this, keyword] {
      if (m_onDelete) setKeywords(m_onDelete(keyword));
    });
    m_flow->addWidget(chip);
    chip->show();
    m_chips << chip;
  }
  for (int i = 1; i < m_chips.size(); ++i)
    setTabOrder(m_chips.at(i - 1)->deleteButton(), m_chips.at(i)->deleteButton());
  m_empty->setVisible(keywords.isEmpty());
  // The old place is clamped to the new row: with the last of three chips deleted, focusedAt is 2
  // and min(2, 1) focuses chip 1.
  if (focusedAt >= 0 && !m_chips.isEmpty())
    m_chips.at(std::min(focusedAt, int(m_chips.size()) - 1))->deleteButton()->setFocus();
  updateGeometry();
}

}  // namespace korvane
