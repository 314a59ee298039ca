#include "features/setting/settings_portrait_view.h"

#include "core/helpers/icons.h"
#include "features/setting/highlight_label.h"
#include "features/setting/settings_edits.h"
#include "features/setting/settings_style.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/pressable.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputMethod>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr char16_t kExpandMore = 0xe5cf;
constexpr char16_t kExpandLess = 0xe5ce;

// The header of a panel: the whole line is one button.
class PanelHeader final : public Pressable {
 public:
  explicit PanelHeader(QWidget* parent) : Pressable(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }
  [[nodiscard]] QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(200, 56); }
  // As narrow as its layout allows (its texts elide), not as wide as its texts: a phone's width.
  [[nodiscard]] QSize minimumSizeHint() const override {
    return layout() ? layout()->minimumSize() : sizeHint();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isHovered()) {
      p.setPen(Qt::NoPen);
      p.setBrush(theme::white(10));
      p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 14, 14);
    }
    paintFocusRing(p, rect(), 14, theme::colour(theme::kWhite));
  }
};

}  // namespace

SectionPanel::SectionPanel(const SettingsSection& section, int index, QWidget* parent)
    : QWidget(parent),
      m_index(index),
      m_header(new PanelHeader(this)),
      m_title(new HighlightLabel(section.title, m_header)),
      m_icon(plainTextLabel(icons::text(section.icon), m_header)),
      m_arrow(plainTextLabel(icons::text(kExpandMore), m_header)),
      m_content(new QWidget(this)),
      m_contentLayout(new QVBoxLayout(m_content)) {
  setObjectName(QStringLiteral("settingsPanel_") + section.title);
  m_header->setAccessibleName(section.title);
  auto* line = new QHBoxLayout(m_header);
  line->setContentsMargins(16, 12, 16, 12);
  line->setSpacing(14);
  m_icon->setFont(icons::font(24));
  m_arrow->setFont(icons::font(22));
  m_arrow->setStyleSheet(theme::css::label(theme::white(150)));
  m_title->setStyleSheet(settings_style::text(theme::colour(theme::kWhite), 16, 600));
  line->addWidget(m_icon);
  line->addWidget(m_title, 1);
  line->addWidget(m_arrow);
  m_contentLayout->setContentsMargins(6, 0, 6, 6);
  m_contentLayout->setSpacing(0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(0);
  layout->addWidget(m_header);
  layout->addWidget(m_content);
  m_content->hide();
  connect(static_cast<Pressable*>(m_header), &QAbstractButton::clicked, this, [this] {
    setOpen(!m_open);
    emit toggledByUser(m_open);
  });
  setAccent(m_accent);
  setOpen(false);
}

void SectionPanel::adopt(QWidget* body) {
  if (body->parentWidget() == m_content) return;
  m_contentLayout->addWidget(body);
  body->show();
}

void SectionPanel::setOpen(bool open) {
  m_open = open;
  m_content->setVisible(open);
  m_arrow->setText(icons::text(open ? kExpandLess : kExpandMore));
  m_header->setAccessibleDescription(open ? QStringLiteral("expanded") : QStringLiteral("collapsed"));
}

void SectionPanel::setRemembered(bool remembered) {
  if (remembered == m_remembered) return;
  m_remembered = remembered;
  update();
}

void SectionPanel::setAccent(const QColor& accent) {
  m_accent = accent;
  m_icon->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(accent.name()));
  m_title->setAccent(accent);
  update();
}

void SectionPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QColor rim = m_remembered ? m_accent : theme::colour(theme::kWhite);
  rim.setAlphaF(m_remembered ? 0.55 : 0.08);
  p.setPen(QPen(rim, m_remembered ? 1.5 : 1));
  p.setBrush(theme::white(m_remembered ? 12 : 6));
  p.drawRoundedRect(box, 16, 16);
}

SettingsPortraitView::SettingsPortraitView(const QList<SettingsSection>& sections, SettingsViewState& state,
                                           QWidget* parent)
    : QWidget(parent),
      m_sections(sections),
      m_state(state),
      m_scroll(new QScrollArea(this)),
      m_bottomRoom(new QWidget) {
  setObjectName("settingsPortrait");
  auto* column = new QWidget;
  column->setObjectName("settingsPortraitColumn");
  auto* columnLayout = new QVBoxLayout(column);
  columnLayout->setContentsMargins(16, 8, 16, 0);
  columnLayout->setSpacing(12);
  for (int i = 0; i < sections.size(); ++i) {
    auto* panel = new SectionPanel(sections.at(i), i, column);
    connect(panel, &SectionPanel::toggledByUser, this, [this, panel, i](bool open) {
      // A choice made during a search lasts while that search goes on; the panel then comes back as it was.
      if (m_searching) {
        panel->searchOpen = open;
        return;
      }
      panel->userOpen = open;
      if (open) m_state.expandedSectionIndex.set(i);
    });
    columnLayout->addWidget(panel);
    m_panels << panel;
  }
  columnLayout->addWidget(m_bottomRoom);
  columnLayout->addStretch(1);
  m_scroll->setWidget(column);
  m_scroll->setWidgetResizable(true);
  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_scroll->setStyleSheet(settings_style::scrollSheet(column->objectName()));
  m_scroll->viewport()->setAutoFillBackground(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_scroll);

  m_state.expandedSectionIndex.observe(this, [this](int remembered) {
    for (SectionPanel* panel : std::as_const(m_panels)) panel->setRemembered(panel->index() == remembered);
  });
  QInputMethod* keyboard = QGuiApplication::inputMethod();
  connect(keyboard, &QInputMethod::visibleChanged, this, &SettingsPortraitView::placeBottomRoom);
  connect(keyboard, &QInputMethod::keyboardRectangleChanged, this, &SettingsPortraitView::placeBottomRoom);
  placeBottomRoom();
}

int SettingsPortraitView::bottomRoom() const { return m_bottomRoom->minimumHeight(); }

void SettingsPortraitView::placeBottomRoom() {
  const QInputMethod* keyboard = QGuiApplication::inputMethod();
  const int covered = keyboard->isVisible() ? int(keyboard->keyboardRectangle().height()) : 0;
  m_bottomRoom->setFixedHeight(covered > 0 ? covered + 20 : 120);
}

void SettingsPortraitView::adopt() {
  for (int i = 0; i < m_panels.size() && i < m_sections.size(); ++i)
    m_panels.at(i)->adopt(m_sections.at(i).body);
}

void SettingsPortraitView::setKept(const QList<int>& kept) {
  const bool searching = !m_state.searchQuery().isEmpty();
  const bool searchStarted = searching && !m_searching;
  const bool searchEnded = m_searching && !searching;
  m_searching = searching;
  for (SectionPanel* panel : std::as_const(m_panels)) {
    const bool shown = kept.contains(panel->index());
    if (searchStarted) {
      panel->openBeforeSearch = panel->wasShown ? std::optional<bool>(panel->isOpen()) : std::nullopt;
      panel->searchOpen.reset();
    }
    // While a search is typed every section that holds a match is open, unless closed during the search;
    // afterwards each comes back as it was before the search.
    if (shown && searching) {
      panel->setOpen(panel->searchOpen.value_or(true));
    } else if (shown && searchEnded && panel->openBeforeSearch) {
      panel->setOpen(*panel->openBeforeSearch);
    } else if (shown && (!panel->wasShown || searchEnded)) {
      panel->setOpen(panel->userOpen.value_or(panel->index() == m_state.expandedSectionIndex()));
    }
    panel->wasShown = shown;
    panel->setVisible(shown);
    panel->title()->setQuery(m_state.searchQuery());
  }
}

void SettingsPortraitView::setAccent(const QColor& accent) {
  for (SectionPanel* panel : std::as_const(m_panels)) panel->setAccent(accent);
}

}  // namespace korvane
