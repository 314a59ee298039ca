/*
 * Shows a two-page colour picker and the dialog that hosts it. The constructor builds both grids
 * of round buttons once: page 0 holds the families, page 1 the shades, and the shade circles are
 * recoloured for whichever family is opened. The picker's state is m_selection: a choice writes
 * it, markSelection() derives the check marks of both pages from it, and the callback then passes
 * it on. The dialog adds a title and a closing button, so closing it has nothing left to apply.
 */
#include "features/setting/theme_color_dialog.h"

#include "core/helpers/icons.h"
#include "features/setting/material_palette.h"
#include "features/setting/settings_button.h"
#include "features/setting/settings_style.h"
#include "shared/theme/theme.h"
#include "shared/widgets/flow_layout.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/pressable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr char16_t kCheck = 0xe5ca;
constexpr char16_t kArrowBack = 0xe5c4;

// One colour as a round button; the chosen one carries a check mark.
class ColourCircle final : public Pressable {
 public:
  ColourCircle(QRgb colour, const QString& name, QWidget* parent) : Pressable(parent), m_colour(colour) {
    setFixedSize(MaterialColorPicker::kCircle, MaterialColorPicker::kCircle);
    setAccessibleName(name);
    setToolTip(name);
  }
  // Lets one shade circle serve every family. Colour and name change together, so the tooltip and
  // a screen reader do not describe the previous family's shade. The check mark is left as it was,
  // so markSelection() has to run afterwards, as it does in chooseFamily().
  void setColour(QRgb colour, const QString& name) {
    m_colour = colour;
    setAccessibleName(name);
    setToolTip(name);
    update();
  }
  void setChecked(bool checked) {
    m_checked = checked;
    // The check mark is only painted, so the description carries the same state to assistive
    // tools.
    setAccessibleDescription(checked ? QStringLiteral("selected") : QString());
    update();
  }
  [[nodiscard]] bool isMarked() const { return m_checked; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = QColor::fromRgba(m_colour);
    p.setPen(isHovered() ? QPen(theme::white(160), 2) : Qt::NoPen);
    p.setBrush(c);
    // The inset of 2 keeps the hover pen, which straddles the edge, inside the widget: a circle 45
    // across is drawn 41 across.
    p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
    if (m_checked) {
      p.setFont(icons::font(24));
      // The mark needs contrast with the circle. qGray weighs the channels into 0-255: pure yellow
      // gives 215 and gets a black mark, pure blue gives 39 and gets a white one.
      p.setPen(qGray(m_colour) > 160 ? theme::colour(theme::kBlack) : theme::colour(theme::kWhite));
      p.drawText(rect(), Qt::AlignCenter, icons::text(kCheck));
    }
    paintFocusRing(p, rect(), width() / 2.0, theme::colour(theme::kWhite));
  }

 private:
  QRgb m_colour;
  bool m_checked = false;
};

// The back arrow from the shades to the families.
class BackArrow final : public Pressable {
 public:
  explicit BackArrow(QWidget* parent) : Pressable(parent) {
    setFixedSize(36, 36);
    setAccessibleName(QStringLiteral("Back to colour families"));
    // Reads back the name set just before, so the order of these two lines matters.
    setToolTip(accessibleName());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isHovered()) {
      p.setPen(Qt::NoPen);
      p.setBrush(theme::white(20));
      p.drawEllipse(rect());
    }
    p.setFont(icons::font(22));
    p.setPen(theme::white(220));
    p.drawText(rect(), Qt::AlignCenter, icons::text(kArrowBack));
    paintFocusRing(p, rect(), height() / 2.0, theme::colour(theme::kWhite));
  }
};

// Callers need both objects: the returned widget as parent of the circles, and the layout, handed
// out through the pointer, to add them to. The pointer must not be null.
QWidget* circleGrid(QWidget* parent, FlowLayout** layout) {
  auto* grid = new QWidget(parent);
  *layout = new FlowLayout(grid, MaterialColorPicker::kGap, MaterialColorPicker::kGap);
  return grid;
}

}  // namespace

// The current colour need not be in the palette; then no circle is checked. The callback may be
// empty and is not called during construction.
MaterialColorPicker::MaterialColorPicker(QRgb current, std::function<void(QRgb)> onColour, QWidget* parent)
    : QWidget(parent),
      m_selection(current),
      m_onColour(std::move(onColour)),
      m_pages(new QStackedWidget(this)) {
  setObjectName("materialColorPicker");
  const auto& all = material_palette::families();

  FlowLayout* familyFlow = nullptr;
  QWidget* familyPage = circleGrid(m_pages, &familyFlow);
  for (int f = 0; f < int(all.size()); ++f) {
    auto* circle = new ColourCircle(all[f].shades[material_palette::kPrimaryShade],
                                    QString::fromLatin1(all[f].name), familyPage);
    connect(circle, &QAbstractButton::clicked, this, [this, f] { chooseFamily(f); });
    familyFlow->addWidget(circle);
    // The position in this list is the family's index; markSelection() and showFamilies() depend
    // on it.
    m_familyCircles << circle;
  }

  auto* shadePage = new QWidget(m_pages);
  auto* shadeLayout = new QVBoxLayout(shadePage);
  shadeLayout->setContentsMargins(0, 0, 0, 0);
  shadeLayout->setSpacing(8);
  auto* shadeHead = new QHBoxLayout;
  m_back = new BackArrow(shadePage);
  connect(m_back, &QAbstractButton::clicked, this, &MaterialColorPicker::showFamilies);
  m_shadeTitle = plainTextLabel({}, shadePage);
  m_shadeTitle->setStyleSheet(settings_style::text(theme::white(200), 14));
  shadeHead->addWidget(m_back);
  shadeHead->addWidget(m_shadeTitle, 1);
  shadeLayout->addLayout(shadeHead);
  FlowLayout* shadeFlow = nullptr;
  QWidget* shadeGrid = circleGrid(shadePage, &shadeFlow);
  // These circles start without a colour or a name; chooseFamily() fills them in before it turns
  // to their page. Their position in the list is the shade's index.
  for (int s = 0; s < int(material_palette::kShadeNames.size()); ++s) {
    auto* circle = new ColourCircle(0, QString(), shadeGrid);
    connect(circle, &QAbstractButton::clicked, this, [this, s] { chooseShade(s); });
    shadeFlow->addWidget(circle);
    m_shadeCircles << circle;
  }
  shadeLayout->addWidget(shadeGrid);
  shadeLayout->addStretch(1);

  // The order of these two calls fixes the page numbers used elsewhere: 0 for the families, 1 for
  // the shades.
  m_pages->addWidget(familyPage);
  m_pages->addWidget(shadePage);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_pages);
  // Six circles to a line, as few as four in a narrow window (the lines wrap).
  setMinimumWidth(4 * kCircle + 3 * kGap);
  // Six circles of 45 and five gaps of 9 make 315; the minimum of four circles and three gaps
  // makes 207.
  setMaximumWidth(6 * kCircle + 5 * kGap);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // Room for four lines of circles, which is what 19 families need at six to a line (6 + 6 + 6 +
  // 1).
  setMinimumHeight(4 * kCircle + 3 * kGap);
  markSelection();
}

bool MaterialColorPicker::isShowingShades() const { return m_pages->currentIndex() == 1; }

// The answer follows the visible page, so a list fetched before chooseFamily() or showFamilies()
// may describe the other page afterwards.
QList<Pressable*> MaterialColorPicker::circles() const {
  return isShowingShades() ? m_shadeCircles : m_familyCircles;
}

// Opens a family's shades and selects a colour in it. An index out of range is ignored, with no
// page change and no report.
void MaterialColorPicker::chooseFamily(int family) {
  const auto& all = material_palette::families();
  if (family < 0 || family >= int(all.size())) return;
  // The old selection goes in as well, so that opening the family it belongs to can keep the exact
  // shade.
  m_selection = material_palette::familyChoice(family, m_selection);
  m_shownFamily = family;
  const QString name = QString::fromLatin1(all[family].name);
  m_shadeTitle->setText(name);
  for (int s = 0; s < int(m_shadeCircles.size()); ++s) {
    // The lists are typed as Pressable because ColourCircle is known only in this file. The cast
    // holds because the constructor alone fills them, and only with ColourCircles.
    static_cast<ColourCircle*>(m_shadeCircles.at(s))
        ->setColour(all[family].shades[s], name + u' ' + QString::number(material_palette::kShadeNames[s]));
  }
  m_pages->setCurrentIndex(1);
  // Has to come after m_shownFamily is set, because a shade is checked only if the selection lies
  // in the family shown.
  markSelection();
  // The family circle just clicked is on the hidden page now, so the keyboard focus is put on the
  // visible one.
  m_back->setFocus();
  // Reported last, so a callback that asks the picker for its state finds page, marks and
  // selection in agreement.
  if (m_onColour) m_onColour(m_selection);
}

// Needs a family to have been opened: until the first chooseFamily() m_shownFamily is -1 and the
// call does nothing. The shades stay on show, so several can be tried in a row.
void MaterialColorPicker::chooseShade(int shade) {
  const auto& all = material_palette::families();
  if (m_shownFamily < 0 || shade < 0 || shade >= int(material_palette::kShadeNames.size())) return;
  m_selection = all[m_shownFamily].shades[shade];
  markSelection();
  if (m_onColour) m_onColour(m_selection);
}

// Going back is not a choice, so nothing is reported. The focus lands on the selected colour's
// family, or on the first family if the colour is not in the palette.
void MaterialColorPicker::showFamilies() {
  m_pages->setCurrentIndex(0);
  markSelection();
  const std::optional<material_palette::Place> place = material_palette::find(m_selection);
  m_familyCircles.at(place ? place->family : 0)->setFocus();
}

// Goes through all circles of both pages, so the previous mark is cleared in the same pass that
// sets the new one. A colour outside the palette clears them all.
void MaterialColorPicker::markSelection() {
  const std::optional<material_palette::Place> place = material_palette::find(m_selection);
  for (int f = 0; f < int(m_familyCircles.size()); ++f) {
    static_cast<ColourCircle*>(m_familyCircles.at(f))->setChecked(place && place->family == f);
  }
  for (int s = 0; s < int(m_shadeCircles.size()); ++s) {
    static_cast<ColourCircle*>(m_shadeCircles.at(s))
        ->setChecked(place && place->family == m_shownFamily && place->shade == s);
  }
}

ThemeColorDialog::ThemeColorDialog(QRgb current, const QColor& accent, std::function<void(QRgb)> onColour,
                                   QWidget* parent)
    : QDialog(parent),
      m_picker(new MaterialColorPicker(current, std::move(onColour), this)),
      m_done(new SettingsButton(QStringLiteral("DONE"), SettingsButton::Style::Text, accent, this)) {
  setObjectName("themeColorDialog");
  setWindowTitle(QStringLiteral("Select Theme Color"));
  setAccessibleName(windowTitle());
  setStyleSheet(settings_style::dialogSheet());
  auto* title = plainTextLabel(windowTitle(), this);
  title->setProperty("role", "title");
  connect(m_done, &QAbstractButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(m_done);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 22, 24, 16);
  layout->setSpacing(16);
  layout->addWidget(title);
  layout->addWidget(m_picker);
  layout->addLayout(buttons);
  const std::optional<material_palette::Place> place = material_palette::find(current);
  // A new picker starts on the families page, so circles() returns the families here and a family
  // index fits.
  m_picker->circles().at(place ? place->family : 0)->setFocus();
}

// Colours take effect while the dialog is open, so its button can be given the new accent without
// rebuilding the dialog.
void ThemeColorDialog::setAccent(const QColor& accent) { m_done->setAccent(accent); }

}  // namespace korvane
