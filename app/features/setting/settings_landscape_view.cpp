#include "features/setting/settings_landscape_view.h"

#include "core/helpers/icons.h"
#include "features/setting/highlight_label.h"
#include "features/setting/settings_edits.h"
#include "features/setting/settings_style.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/backdrop_blur.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/pressable.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr char16_t kArrowDown = 0xe313;   // keyboard_arrow_down
constexpr char16_t kArrowRight = 0xe315;  // keyboard_arrow_right
constexpr qreal kBlurSigma = 15.0;

QScrollArea* transparentScroll(QWidget* content, QWidget* parent) {
  auto* scroll = new QScrollArea(parent);
  KineticScroll::enable(scroll);
  content->setObjectName(content->objectName().isEmpty() ? QStringLiteral("settingsPane")
                                                         : content->objectName());
  content->setAttribute(Qt::WA_TranslucentBackground);
  scroll->setWidget(content);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setStyleSheet(settings_style::scrollSheet(content->objectName()));
  scroll->viewport()->setAutoFillBackground(false);
  return scroll;
}

class EntryButton final : public Pressable {
 public:
  explicit EntryButton(QWidget* parent) : Pressable(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }
  [[nodiscard]] QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(260, 52); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isHovered()) {
      p.setPen(Qt::NoPen);
      p.setBrush(theme::white(8));
      p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
    }
    paintFocusRing(p, rect(), 12, theme::colour(theme::kWhite));
  }
};

QString rgbaCss(const QColor& c, qreal opacity) { return theme::css::colour(theme::tint(c, opacity)); }

}  // namespace

// ---- list entry -------------------------------------------------------------------------------------

SectionListEntry::SectionListEntry(const SettingsSection& section, int index, QWidget* parent)
    : QWidget(parent),
      m_index(index),
      m_badge(section.badge),
      m_button(new EntryButton(this)),
      m_badgeIcon(plainTextLabel(icons::text(section.icon), m_button)),
      m_title(new HighlightLabel(section.title, m_button)),
      m_arrow(plainTextLabel(icons::text(kArrowRight), m_button)) {
  setObjectName(QStringLiteral("settingsEntry_") + section.title);
  m_button->setAccessibleName(section.title);
  auto* line = new QHBoxLayout(m_button);
  line->setContentsMargins(12, 8, 6, 8);
  line->setSpacing(10);
  m_badgeIcon->setFont(icons::font(20));
  m_badgeIcon->setFixedSize(36, 36);
  m_badgeIcon->setAlignment(Qt::AlignCenter);
  m_title->setStyleSheet(settings_style::text(theme::white(225), 13));
  // The list is 280 wide: a long title gives way rather than push the arrow out.
  m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  m_arrow->setFont(icons::font(20));
  m_arrow->setStyleSheet(theme::css::label(theme::white(120)));
  line->addWidget(m_badgeIcon);
  line->addWidget(m_title, 1);
  line->addWidget(m_arrow);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_button);
  connect(static_cast<Pressable*>(m_button), &QAbstractButton::clicked, this, &SectionListEntry::tapped);
  paintBadge();
}

void SectionListEntry::setSelected(bool selected) {
  if (selected == m_selected) return;
  m_selected = selected;
  m_title->setEmphasised(selected);
  m_button->setAccessibleDescription(selected ? QStringLiteral("selected") : QString());
  paintBadge();
  update();
}

void SectionListEntry::setRemembered(bool remembered) {
  m_remembered = remembered;
  m_arrow->setText(icons::text(remembered ? kArrowDown : kArrowRight));
}

void SectionListEntry::setAccent(const QColor& accent) {
  m_accent = accent;
  m_title->setAccent(accent);
  paintBadge();
  update();
}

void SectionListEntry::paintBadge() {
  const QColor colour = m_badge.isValid() ? m_badge : m_accent;
  // Selected: filled at 15% and outlined at 30%, the icon in full colour; otherwise filled at 3%, no
  // outline, the icon at 45%.
  m_badgeIcon->setStyleSheet(
      QStringLiteral("color: %1; background: %2; border: %3; border-radius: 10px;")
          .arg(rgbaCss(colour, m_selected ? 1.0 : 0.45), rgbaCss(colour, m_selected ? 0.15 : 0.03),
               m_selected ? QStringLiteral("1px solid ") + rgbaCss(colour, 0.30) : QStringLiteral("none")));
}

void SectionListEntry::paintEvent(QPaintEvent*) {
  if (!m_selected) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(theme::white(18));
  p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
  p.setBrush(m_accent);
  p.drawRoundedRect(QRectF(1, height() / 2.0 - 12, 4, 24), 2, 2);
}

// ---- frosted panel ----------------------------------------------------------------------------------

FrostedPanel::FrostedPanel(QWidget* parent)
    : QWidget(parent), m_content(new QVBoxLayout(this)), m_backdrop(new BackdropBlur(this, kBlurSigma)) {
  setObjectName("settingsFrostedPanel");
  m_content->setContentsMargins(10, 12, 10, 12);
  m_content->setSpacing(0);
}

void FrostedPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath clip;
  clip.addRoundedRect(box, 20, 20);
  p.save();
  p.setClipPath(clip);
  m_backdrop->paint(p, rect());
  p.restore();
  p.fillPath(clip, theme::white(13));
  p.setPen(QPen(theme::white(26), 1));
  p.drawPath(clip);
}

// ---- the layout -------------------------------------------------------------------------------------

SettingsLandscapeView::SettingsLandscapeView(const QList<SettingsSection>& sections, SettingsViewState& state,
                                             QWidget* park, QWidget* parent)
    : QWidget(parent),
      m_sections(sections),
      m_state(state),
      m_park(park),
      m_noSettings(plainTextLabel(QStringLiteral("No settings found"))),
      m_detail(new QWidget),
      m_headingIcon(plainTextLabel()),
      m_headingText(plainTextLabel()),
      m_frosted(new FrostedPanel),
      m_noDetails(plainTextLabel(QStringLiteral("No details available"))) {
  setObjectName("settingsLandscape");
  auto* list = new QWidget;
  list->setObjectName("settingsSectionList");
  auto* listLayout = new QVBoxLayout(list);
  listLayout->setContentsMargins(8, 8, 8, 24);
  listLayout->setSpacing(4);
  for (int i = 0; i < sections.size(); ++i) {
    auto* entry = new SectionListEntry(sections.at(i), i, list);
    connect(entry, &SectionListEntry::tapped, this, [this, entry] {
      entry->markOpen = !entry->markOpen;
      const int position = int(m_kept.indexOf(entry->index()));
      if (position >= 0) m_state.selectedSectionIndex.set(position);
      if (entry->markOpen) m_state.expandedSectionIndex.set(entry->index());
    });
    listLayout->addWidget(entry);
    m_entries << entry;
  }
  m_noSettings->setAlignment(Qt::AlignCenter);
  m_noSettings->setStyleSheet(settings_style::text(settings_style::dimText(), 14) +
                              QStringLiteral(" padding: 24px;"));
  listLayout->addWidget(m_noSettings);
  listLayout->addStretch(1);
  m_listScroll = transparentScroll(list, this);
  m_listScroll->setFixedWidth(kListWidth);

  m_detail->setObjectName("settingsDetail");
  auto* detailLayout = new QVBoxLayout(m_detail);
  detailLayout->setContentsMargins(16, 8, 20, 0);
  detailLayout->setSpacing(12);
  auto* headingLine = new QHBoxLayout;
  headingLine->setSpacing(12);
  m_headingIcon->setFont(icons::font(26));
  m_headingText->setStyleSheet(settings_style::text(theme::colour(theme::kWhite), 20, 700));
  m_headingText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  headingLine->addWidget(m_headingIcon);
  headingLine->addWidget(m_headingText, 1);
  m_headingText->installEventFilter(this);
  detailLayout->addLayout(headingLine);
  detailLayout->addWidget(m_frosted);
  auto* room = new QWidget;
  room->setFixedHeight(160);
  detailLayout->addWidget(room);
  m_noDetails->setAlignment(Qt::AlignCenter);
  m_noDetails->setStyleSheet(settings_style::text(settings_style::dimText(), 15) +
                             QStringLiteral(" padding: 40px;"));
  detailLayout->addWidget(m_noDetails);
  detailLayout->addStretch(1);
  m_detailScroll = transparentScroll(m_detail, this);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 0, 0, 0);
  layout->setSpacing(8);
  layout->addWidget(m_listScroll);
  layout->addWidget(m_detailScroll, 1);

  m_state.expandedSectionIndex.observe(this, [this](int remembered) {
    for (SectionListEntry* entry : std::as_const(m_entries))
      entry->setRemembered(entry->index() == remembered);
  });
  m_state.selectedSectionIndex.onChange(this, [this](int) { showSelection(); });
}

void SettingsLandscapeView::adopt() {
  m_active = true;
  m_shown = -1;
  showSelection();
}

void SettingsLandscapeView::setKept(const QList<int>& kept) {
  m_kept = kept;
  const bool searching = !m_state.searchQuery().isEmpty();
  for (SectionListEntry* entry : std::as_const(m_entries)) {
    const bool shown = kept.contains(entry->index());
    if (shown && !entry->wasShown)
      entry->markOpen = searching || entry->index() == m_state.expandedSectionIndex();
    entry->wasShown = shown;
    entry->setVisible(shown);
    entry->title()->setQuery(m_state.searchQuery());
  }
  m_noSettings->setVisible(kept.isEmpty());
  showSelection();
}

void SettingsLandscapeView::showSelection() {
  int position = m_state.selectedSectionIndex();
  if (position >= m_kept.size() && !m_kept.isEmpty()) {
    position = 0;
    // Put right once the frame is drawn, not in the middle of the change that caused it.
    QTimer::singleShot(0, this, [this] {
      if (m_state.selectedSectionIndex() >= m_kept.size()) m_state.selectedSectionIndex.set(0);
    });
  }
  const int section = position >= 0 && position < m_kept.size() ? m_kept.at(position) : -1;
  for (SectionListEntry* entry : std::as_const(m_entries)) entry->setSelected(entry->index() == section);
  m_noDetails->setVisible(section < 0);
  m_frosted->setVisible(section >= 0);
  m_headingIcon->setVisible(section >= 0);
  m_headingText->setVisible(section >= 0);
  const bool sectionChanged = section != m_shown;
  if (m_active &&
      (sectionChanged || (section >= 0 && m_sections.at(section).body->parentWidget() != m_frosted))) {
    for (int i = 0; i < m_sections.size(); ++i) {
      QWidget* body = m_sections.at(i).body;
      if (i == section) {
        m_frosted->content()->addWidget(body);
        body->show();
      } else if (body->parentWidget() == m_frosted) {
        m_frosted->content()->removeWidget(body);
        body->setParent(m_park);
      }
    }
  }
  m_shown = section;
  if (section >= 0) setHeading(m_sections.at(section).title);
  if (sectionChanged) m_detailScroll->verticalScrollBar()->setValue(0);
  if (section >= 0) {
    m_headingIcon->setText(icons::text(m_sections.at(section).icon));
    m_headingIcon->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(m_accent.name()));
  }
}

void SettingsLandscapeView::setHeading(const QString& title) {
  m_headingTitle = title;
  const int room = std::max(40, m_headingText->width());
  m_headingText->setText(m_headingText->fontMetrics().elidedText(title, Qt::ElideRight, room));
  m_headingText->setAccessibleName(title);
}

bool SettingsLandscapeView::eventFilter(QObject* watched, QEvent* event) {
  // The heading is cut to the width it gets.
  if (watched == m_headingText && event->type() == QEvent::Resize && !m_headingTitle.isEmpty()) {
    setHeading(m_headingTitle);
  }
  return QWidget::eventFilter(watched, event);
}

void SettingsLandscapeView::setAccent(const QColor& accent) {
  m_accent = accent;
  for (SectionListEntry* entry : std::as_const(m_entries)) entry->setAccent(accent);
  m_headingIcon->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(accent.name()));
}

}  // namespace korvane
