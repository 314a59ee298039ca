#include "features/setting/settings_rows.h"

#include "core/helpers/icons.h"
#include "features/setting/highlight_label.h"
#include "features/setting/settings_edits.h"
#include "features/setting/settings_rules.h"
#include "features/setting/settings_style.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/glass_panel/glass_icon_button.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/pressable.h"
#include "shared/widgets/switch.h"

#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace korvane {

namespace {

constexpr char16_t kArrowForward = 0xe5e1;  // arrow_forward_ios
constexpr char16_t kVisibility = 0xe8f4;
constexpr char16_t kVisibilityOff = 0xe8f5;
constexpr char16_t kSpeed = 0xe9e4;
constexpr char16_t kColorLens = 0xe3b7;

using settings_style::comboSheet;
using settings_style::fieldSheet;

// A text field that follows a text holder: the holder's value shows in it unless it is the same text,
// and every edit goes into the holder before the handler hears of it.
void bindField(QLineEdit* field, TextValue& holder) {
  field->setText(holder.get());
  holder.onChange(field, [field](const QString& text) {
    if (field->text() == text) return;
    const QSignalBlocker quiet(field);
    field->setText(text);
  });
  QObject::connect(field, &QLineEdit::textChanged, field,
                   [&holder](const QString& text) { holder.set(text); });
}

// The round swatch of the theme colour at the end of its row.
class Swatch final : public QWidget {
 public:
  explicit Swatch(QWidget* parent) : QWidget(parent) {
    setFixedSize(30, 30);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void setColour(const QColor& c) {
    m_colour = c;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme::white(150), 2));
    p.setBrush(m_colour);
    p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
  }

 private:
  QColor m_colour;
};

// A row that is a button as a whole: it lights under the mouse and carries the focus ring.
class RowButton final : public Pressable {
 public:
  explicit RowButton(QWidget* parent) : Pressable(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }
  void setAccent(const QColor& c) {
    m_accent = c;
    update();
  }
  [[nodiscard]] QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(200, 48); }
  // As narrow as its layout allows (its texts elide), not as wide as its texts: a phone's width.
  [[nodiscard]] QSize minimumSizeHint() const override {
    return layout() ? layout()->minimumSize() : sizeHint();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isHovered() || isDown()) {
      p.setPen(Qt::NoPen);
      p.setBrush(theme::white(isDown() ? 26 : 14));
      p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
    }
    paintFocusRing(p, rect(), 12, m_accent.lighter(130));
  }

 private:
  QColor m_accent = theme::accentColour();
};

}  // namespace

QString SettingsRowFactory::percentText(double value) {
  return QString::number(static_cast<long long>(std::trunc(value * 100))) + u'%';
}

SettingsRow* SettingsRowFactory::switchTile(const QString& label, char16_t glyph, const QColor& iconColour,
                                            std::function<bool()> value,
                                            std::function<void(bool)> onChange) const {
  auto* row = new SettingsRow(label, RowType::Tile);
  QHBoxLayout* line = row->addLine(glyph, iconColour);
  auto* toggle = new Switch(m_edits.accent(), row);
  toggle->setAccessibleName(label);
  toggle->setChecked(value());
  line->addWidget(toggle);
  QObject::connect(toggle, &QAbstractButton::toggled, toggle,
                   [onChange = std::move(onChange)](bool on) { onChange(on); });
  row->onSync([toggle, value = std::move(value)] {
    const QSignalBlocker quiet(toggle);
    toggle->setChecked(value());
  });
  row->onAccent([toggle](const QColor& c) { toggle->setOnColour(c); });
  return row;
}

SettingsRow* SettingsRowFactory::dropdownTile(const QString& label, char16_t glyph, const QColor& iconColour,
                                              QStringList options, std::function<QString()> current,
                                              std::function<void(const QString&)> onChange) const {
  auto* row = new SettingsRow(label, RowType::Tile);
  QHBoxLayout* line = row->addLine(glyph, iconColour);
  auto* combo = new QComboBox(row);
  combo->setAccessibleName(label);
  combo->setFocusPolicy(Qt::StrongFocus);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  combo->setMaximumWidth(240);  // a long value from the player must not push the row apart
  combo->setStyleSheet(comboSheet(m_edits.accent()));
  line->addWidget(combo);
  const auto fill = [combo, options, current] {
    const QString now = current();
    const QStringList items = settings_rules::optionsWith(options, now);
    const QSignalBlocker quiet(combo);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    if (shown != items) {
      combo->clear();
      combo->addItems(items);
    }
    combo->setCurrentIndex(int(items.indexOf(now)));
  };
  fill();
  row->onSync(fill);
  if (onChange) {
    QObject::connect(combo, &QComboBox::textActivated, combo,
                     [combo, current, onChange = std::move(onChange)](const QString& text) {
                       if (text != current()) onChange(text);
                     });
  } else {
    row->setEnabled(false);
    auto* faint = new QGraphicsOpacityEffect(row);
    faint->setOpacity(0.45);
    row->setGraphicsEffect(faint);
  }
  row->onAccent([combo](const QColor& c) { combo->setStyleSheet(comboSheet(c)); });
  return row;
}

SettingsRow* SettingsRowFactory::actionTile(const QString& label, char16_t glyph, const QColor& iconColour,
                                            std::function<void()> onTap) const {
  auto* row = new SettingsRow(label, RowType::Tile);
  auto* button = new RowButton(row);
  button->setAccessibleName(label);
  button->setAccent(m_edits.accent());
  QHBoxLayout* line = row->addLine(glyph, iconColour, true, button);
  auto* arrow = plainTextLabel(icons::text(kArrowForward), button);
  arrow->setFont(icons::font(16));
  arrow->setStyleSheet(theme::css::label(theme::white(110)));
  line->addWidget(arrow);
  QObject::connect(button, &QAbstractButton::clicked, button, [onTap = std::move(onTap)] { onTap(); });
  row->onAccent([button](const QColor& c) { button->setAccent(c); });
  return row;
}

SettingsRow* SettingsRowFactory::inputTile(const QString& label, char16_t glyph, const QColor& iconColour,
                                           std::function<QString()> value,
                                           std::function<void(const QString&)> onChange, Check check,
                                           const QString& allowed) const {
  auto* row = new SettingsRow(label, RowType::Tile);
  QHBoxLayout* line = row->addLine(glyph, iconColour);
  auto* field = new QLineEdit(row);
  field->setAccessibleName(label);
  field->setPlaceholderText(QStringLiteral("Edit"));
  field->setFixedWidth(110);
  field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  field->setFrame(false);
  field->setStyleSheet(fieldSheet(m_edits.accent(), false));
  if (!allowed.isEmpty())
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(allowed), field));
  field->setText(value());
  line->addWidget(field);
  if (check) {
    row->addErrorLine();
    row->setErrorSource([field, check] { return check(field->text()); });
  }
  QPointer<SettingsRow> guard(row);
  QObject::connect(field, &QLineEdit::textChanged, field,
                   [edits = m_edits, guard, check, onChange = std::move(onChange)](const QString& text) {
                     if (guard) guard->showError();
                     // Refused text is a change all the same: SAVE CHANGES then says why nothing is stored.
                     if (check && check(text)) return edits.markChanged();
                     onChange(text);
                   });
  // A value changed elsewhere shows here, but never over what the user is typing.
  row->onSync([field, value = std::move(value), check] {
    if (field->hasFocus() || (check && check(field->text()))) return;
    const QString now = value();
    if (field->text() == now) return;
    const QSignalBlocker quiet(field);
    field->setText(now);
  });
  row->onAccent([field](const QColor& c) { field->setStyleSheet(fieldSheet(c, false)); });
  return row;
}

SettingsRow* SettingsRowFactory::securityInputTile(const QString& label, char16_t glyph,
                                                   const QColor& iconColour, TextValue& holder,
                                                   Observable<bool>& obscure,
                                                   std::function<void(const QString&)> write,
                                                   Check check) const {
  auto* row = new SettingsRow(label, RowType::Tile);
  row->addLine(glyph, iconColour);
  auto* fieldLine = new QHBoxLayout;
  fieldLine->setContentsMargins(50, 0, 10, 4);
  fieldLine->setSpacing(8);
  auto* field = new QLineEdit(row);
  field->setAccessibleName(label);
  field->setMaximumWidth(300);
  field->setStyleSheet(fieldSheet(m_edits.accent(), true));
  fieldLine->addWidget(field, 1);
  auto* eye = new GlassIconButton(
      kVisibility, theme::white(170), [&obscure] { obscure.set(!obscure.get()); },
      QStringLiteral("Show ") + label, row);
  fieldLine->addWidget(eye);
  fieldLine->addStretch(0);
  row->column()->addLayout(fieldLine);
  if (check) {
    row->addErrorLine();
    row->setErrorSource([field, check] { return check(field->text()); });
  }
  obscure.observe(field, [field, eye, label](bool hidden) {
    field->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
    QFont f = field->font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, hidden ? 2.0 : 0.0);
    field->setFont(f);
    eye->setAccessibleName((hidden ? QStringLiteral("Show ") : QStringLiteral("Hide ")) + label);
    eye->setToolTip(eye->accessibleName());
    if (auto* glyphView = qobject_cast<IconGlyph*>(eye->iconView()))
      glyphView->setGlyph(hidden ? kVisibility : kVisibilityOff);
  });
  bindField(field, holder);
  QPointer<SettingsRow> guard(row);
  QObject::connect(field, &QLineEdit::textChanged, field,
                   [edits = m_edits, guard, check, write = std::move(write)](const QString& text) {
                     if (guard) guard->showError();
                     if (check && check(text)) {
                       edits.markChanged();
                       return;
                     }
                     write(text);
                   });
  row->onAccent([field](const QColor& c) { field->setStyleSheet(fieldSheet(c, true)); });
  return row;
}

SettingsRow* SettingsRowFactory::textFieldTile(const QString& label, const QString& hint, TextValue& holder,
                                               char16_t glyph,
                                               std::function<void(const QString&)> onChange) const {
  auto* row = new SettingsRow(label, RowType::Tile);
  auto* title = new HighlightLabel(label, row);
  title->setStyleSheet(settings_style::text(theme::white(170), 12));
  title->setAccent(m_edits.accent());
  auto* titleLine = new QHBoxLayout;
  titleLine->setContentsMargins(14, 6, 10, 0);
  titleLine->setSpacing(8);
  auto* icon = plainTextLabel(icons::text(glyph), row);
  icon->setFont(icons::font(16));
  icon->setStyleSheet(theme::css::label(theme::white(150)));
  titleLine->addWidget(icon);
  titleLine->addWidget(title, 1);
  row->column()->addLayout(titleLine);
  auto* field = new QLineEdit(row);
  field->setAccessibleName(label);
  field->setPlaceholderText(hint);
  field->setStyleSheet(fieldSheet(m_edits.accent(), true));
  field->setContentsMargins(10, 0, 10, 6);
  row->column()->addWidget(field);
  bindField(field, holder);
  QObject::connect(field, &QLineEdit::textChanged, field,
                   [onChange = std::move(onChange)](const QString& text) { onChange(text); });
  row->onQuery([title](const QString& q) { title->setQuery(q); });
  row->onAccent([field, title](const QColor& c) {
    field->setStyleSheet(fieldSheet(c, true));
    title->setAccent(c);
  });
  return row;
}

SettingsRow* SettingsRowFactory::sliderTile(std::function<double()> value,
                                            std::function<void(double)> onChange) const {
  const QString label = QStringLiteral("Animation Speed");
  auto* row = new SettingsRow(label, RowType::Tile);
  QHBoxLayout* line = row->addLine(kSpeed, theme::white(170));
  auto* percent = plainTextLabel(percentText(value()), row);
  percent->setStyleSheet(settings_style::text(theme::white(200), 14, 600));
  line->addWidget(percent);
  auto* slider = new QSlider(Qt::Horizontal, row);
  slider->setAccessibleName(label);
  slider->setFocusPolicy(Qt::StrongFocus);
  slider->setRange(200, 3000);
  slider->setSingleStep(50);
  slider->setPageStep(200);
  slider->setStyleSheet(settings_style::sliderSheet(m_edits.accent()));
  slider->setValue(int(std::lround(value() * 1000)));
  slider->setContentsMargins(50, 0, 14, 6);
  row->column()->addWidget(slider);
  QObject::connect(slider, &QSlider::valueChanged, slider, [percent, onChange = std::move(onChange)](int v) {
    percent->setText(percentText(v / 1000.0));
    onChange(v / 1000.0);
  });
  row->onSync([slider, percent, value = std::move(value)] {
    const double now = value();
    percent->setText(percentText(now));
    if (slider->isSliderDown()) return;
    const QSignalBlocker quiet(slider);
    slider->setValue(int(std::lround(now * 1000)));
  });
  row->onAccent([slider](const QColor& c) { slider->setStyleSheet(settings_style::sliderSheet(c)); });
  return row;
}

SettingsRow* SettingsRowFactory::colorTile(std::function<void()> onTap) const {
  const QString label = QStringLiteral("Theme Color");
  auto* row = new SettingsRow(label, RowType::Tile);
  auto* button = new RowButton(row);
  button->setAccessibleName(label);
  button->setAccent(m_edits.accent());
  QHBoxLayout* line = row->addLine(kColorLens, m_edits.accent(), false, button);
  auto* swatch = new Swatch(button);
  swatch->setColour(m_edits.accent());
  line->addWidget(swatch);
  QObject::connect(button, &QAbstractButton::clicked, button, [onTap = std::move(onTap)] { onTap(); });
  row->onAccent([button, swatch](const QColor& c) {
    button->setAccent(c);
    swatch->setColour(c);
  });
  return row;
}

SettingsRow* SettingsRowFactory::sectionLabel(const QString& text) const {
  // Sub-headings are never searched by their own text: the search keeps them with their section.
  auto* row = new SettingsRow(QString(), RowType::SectionLabel);
  row->setObjectName(QStringLiteral("settingsHeading_") + text);
  auto* line = new QHBoxLayout;
  line->setContentsMargins(8, 0, 8, 2);
  line->setSpacing(10);
  auto* bar = new QWidget(row);
  bar->setFixedSize(4, 16);
  const auto barSheet = [](const QColor& c) { return theme::css::badge(c, c, 2); };
  bar->setStyleSheet(barSheet(m_edits.accent()));
  QLabel* heading = plainTextLabel(text.toUpper(), row);
  heading->setAccessibleName(text);
  heading->setStyleSheet(settings_style::text(theme::white(150), theme::kTypeHint, 700, 1.5));
  line->addWidget(bar);
  line->addWidget(heading, 1);
  row->column()->addLayout(line);
  row->onAccent([bar, barSheet](const QColor& c) { bar->setStyleSheet(barSheet(c)); });
  return row;
}

}  // namespace korvane
