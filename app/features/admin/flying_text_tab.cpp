#include "features/admin/flying_text_tab.h"

#include "core/helpers/icons.h"
#include "core/helpers/overlay.h"
#include "features/admin/admin_controller.h"
#include "features/admin/admin_views.h"
#include "shared/theme/theme.h"
#include "shared/widgets/action_chip.h"
#include "shared/widgets/plain_text_label.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace korvane {

namespace {

// A template member as text: a text as it is, anything else in its text form, absent as nothing.
QString memberText(const Json& entry, const char* key) {
  if (!entry.is_object()) return key == std::string_view("name") ? textForm(entry) : QString();
  const auto it = entry.find(key);
  if (it == entry.end() || it->is_null()) return QString();
  return textForm(*it);
}

// Runs only when the player says true.
bool isRunning(const Json& entry) {
  if (!entry.is_object()) return false;
  const auto it = entry.find("isShow");
  return it != entry.end() && it->is_boolean() && it->get<bool>();
}

QColor withAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

// A template's running mark: a rounded box, filled with the accent and a dark check when set.
class TemplateBox final : public QCheckBox {
 public:
  TemplateBox(const QColor& accent, QWidget* parent) : QCheckBox(parent), m_accent(accent) {
    setFixedSize(28, 28);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(3, 3, -3, -3);
    p.setPen(QPen(isChecked() ? m_accent : theme::white(hasFocus() ? 230 : 120), hasFocus() ? 2.5 : 2));
    p.setBrush(isChecked() ? m_accent : Qt::transparent);
    p.drawRoundedRect(box, 5, 5);
    if (isChecked()) {
      p.setFont(icons::font(18));
      p.setPen(theme::colour(theme::kInkOnAccent));
      p.drawText(box, Qt::AlignCenter, icons::text(admin::glyph::kCheck));
    }
  }

 private:
  QColor m_accent;
};

}  // namespace

FlyingTextTab::FlyingTextTab(AdminController* admin, AdminLink link, const QColor& accent, QWidget* parent)
    : QWidget(parent), m_admin(admin), m_link(std::move(link)), m_accent(accent) {
  setObjectName(QStringLiteral("FlyingTextTab"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(20, 12, 20, 10);
  column->setSpacing(14);
  auto* chips = new QWidget;
  auto* chipRow = new QHBoxLayout(chips);
  chipRow->setContentsMargins(0, 0, 0, 0);
  chipRow->addStretch(1);
  chipRow->addWidget(_buildToggleChip(QStringLiteral("Random Color"), cmd::FlyingTextOption::RandomColor));
  chipRow->addStretch(1);
  chipRow->addWidget(_buildToggleChip(QStringLiteral("Pause"), cmd::FlyingTextOption::Animation));
  chipRow->addStretch(1);
  chipRow->addWidget(_buildToggleChip(QStringLiteral("Live"), cmd::FlyingTextOption::Live));
  chipRow->addStretch(1);
  column->addWidget(admin::glassContainer(chips, 12));

  m_list = new QWidget;
  m_listLayout = new QVBoxLayout(m_list);
  m_listLayout->setContentsMargins(0, 0, 0, 0);
  m_listLayout->setSpacing(10);
  m_listLayout->addStretch(1);
  column->addWidget(admin::scrollArea(m_list), 1);
  // Room for the page's save button below the last template.
  column->addSpacing(70);

  m_admin->flyingText.observe(this, [this](const FlyingTextData& data) { showData(data); });
}

QWidget* FlyingTextTab::_buildToggleChip(const QString& label, cmd::FlyingTextOption option) {
  auto* chip = new ActionChip(label, 0, {theme::white(20), theme::white(40), theme::white(220)});
  chip->setSelectedLook({m_accent, m_accent, theme::colour(theme::kChipInkOnAccent)});
  connect(chip, &QAbstractButton::toggled, this,
          [this, option](bool on) { _updateFlyingTextSetting(option, on); });
  m_chips << chip;
  return chip;
}

ActionChip* FlyingTextTab::optionChip(cmd::FlyingTextOption option) const {
  return m_chips.value(int(option));
}

void FlyingTextTab::_updateFlyingTextSetting(cmd::FlyingTextOption option, bool on) {
  if (!m_link.sendCommand(cmd::flyingTextOption(option, on, m_link.adminKey()))) {
    showData(m_admin->flyingText());
    return;
  }
  FlyingTextData data = m_admin->flyingText();
  switch (option) {
    case cmd::FlyingTextOption::RandomColor:
      data.randomColor = on;
      break;
    case cmd::FlyingTextOption::Animation:
      data.animation = on;
      break;
    case cmd::FlyingTextOption::Live:
      data.isShow = on;
      break;
  }
  m_admin->setFlyingText(std::move(data));
}

void FlyingTextTab::_handleSaveFlyingText() {
  if (!m_link.sendCommand(cmd::flyingTextSave(m_link.adminKey()))) return;
  Overlay::instance().showSnackBar(QStringLiteral("SYNCED WITH PLAYER"),
                                   QStringLiteral("Flying text configurations updated successfully."),
                                   NoticeStyle::Success, 2000,
                                   SnackBarLook::tinted(theme::black(204), SnackPlacement::Top,
                                                        admin::glyph::kCheckCircle, admin::kGreenAccent));
}

void FlyingTextTab::showData(const FlyingTextData& data) {
  const bool states[] = {data.randomColor, data.animation, data.isShow};
  for (int i = 0; i < m_chips.size(); ++i) {
    const QSignalBlocker quiet(m_chips[i]);
    m_chips[i]->setChecked(states[i]);
  }
  const Json& templates = data.templates;
  const int count = templates.is_array() ? int(templates.size()) : 0;
  // The same number of templates: the rows are updated in place, so a box keeps the keyboard focus.
  if (count != m_rows.size()) rebuildTemplates(count);
  for (int i = 0; i < count; ++i) {
    const Json& entry = templates[size_t(i)];
    const bool running = isRunning(entry);
    const QSignalBlocker quiet(m_boxes[i]);
    m_boxes[i]->setChecked(running);
    const QString name = memberText(entry, "name");
    m_boxes[i]->setAccessibleName(name.isEmpty() ? QStringLiteral("Template %1").arg(i + 1) : name);
    // A long unbroken text from the player wraps inside the row instead of widening the list.
    m_titles[i]->setText(breakableAnywhere(name));
    m_texts[i]->setText(breakableAnywhere(memberText(entry, "text")));
    m_titles[i]->setStyleSheet(
        QStringLiteral("color: %1; font-size: 15px; font-weight: 700; background: transparent;")
            .arg(running ? m_accent.name() : QStringLiteral("white")));
    m_rows[i]->setStyleSheet(
        QStringLiteral("#templateRow { background: %1; border: 1px solid %2; border-radius: 14px; }")
            .arg(running ? withAlpha(m_accent, 26).name(QColor::HexArgb) : "rgba(255,255,255,13)",
                 running ? withAlpha(m_accent, 102).name(QColor::HexArgb) : "rgba(255,255,255,26)"));
  }
}

void FlyingTextTab::rebuildTemplates(int count) {
  qDeleteAll(m_rows);
  m_rows.clear();
  m_boxes.clear();
  m_titles.clear();
  m_texts.clear();
  for (int i = 0; i < count; ++i) {
    auto* row = new QFrame(m_list);
    row->setObjectName(QStringLiteral("templateRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->setSpacing(14);
    QCheckBox* box = new TemplateBox(m_accent, row);
    // The tap asks the player; the box shows the player's answer, not the tap.
    connect(box, &QCheckBox::clicked, this, [this, box, i](bool on) {
      m_link.sendCommand(cmd::flyingTextChecked(on, m_link.adminKey(), i));
      const QSignalBlocker quiet(box);
      box->setChecked(!on);
    });
    layout->addWidget(box);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    QLabel* title = plainTextLabel(QString(), row);
    QLabel* text = plainTextLabel(QString(), row);
    text->setStyleSheet(
        QStringLiteral("color: rgba(255,255,255,140); font-size: 12px; background: transparent;"));
    text->setWordWrap(true);
    title->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(text);
    layout->addLayout(texts, 1);
    m_listLayout->insertWidget(i, row);
    m_rows << row;
    m_boxes << box;
    m_titles << title;
    m_texts << text;
  }
}

}  // namespace korvane
