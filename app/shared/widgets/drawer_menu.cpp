#include "shared/widgets/drawer_menu.h"

#include "core/helpers/controller.h"
#include "data/models/settings.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/kinetic_scroll.h"

#include <QFrame>
#include <QScrollBar>
#include <QVBoxLayout>

namespace korvane {

namespace {
// Labels stand for whole entries in this comparison, so a change in nothing but the colour, glyph
// or pages of an entry would not cause a rebuild.
QStringList signatureOf(const QList<DrawerMenuEntry>& entries) {
  QStringList out;
  for (const auto& e : entries) out << (e.divider ? QStringLiteral("|") : e.label);
  return out;
}
}  // namespace

DrawerMenu::DrawerMenu(DrawerRow::Form form, DrawerMenuSource source, QWidget* parent)
    : QScrollArea(parent), m_form(form), m_source(std::move(source)), m_content(new QWidget) {
  setObjectName(form == DrawerRow::Form::Row ? "drawer" : "iconRail");
  setAccessibleName(form == DrawerRow::Form::Row ? "Navigation drawer" : "Navigation rail");
  KineticScroll::enable(this);
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(form == DrawerRow::Form::Row ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setStyleSheet(theme::css::scrollArea({Qt::Vertical, 4, {}, 2, 0}, false));
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_TranslucentBackground);
  viewport()->setStyleSheet(QStringLiteral("background: transparent;"));
  m_content->setAutoFillBackground(false);
  m_content->setAttribute(Qt::WA_TranslucentBackground);
  m_layout = new QVBoxLayout(m_content);
  if (form == DrawerRow::Form::Row) {
    m_layout->setContentsMargins(12, 14, 10, 14);
  } else {
    m_layout->setContentsMargins(0, 14, 0, 14);
  }
  m_layout->setSpacing(4);
  setWidget(m_content);

  m_source.settings.onChange(this, [this](const Settings&) { refreshEntries(); });
  refreshEntries();
  theme::accent().onChange(this, [this](const QColor& accent) {
    for (DrawerRow* row : m_rows) row->setTheme(accent);
  });
  m_source.selectedMenuIndex.onChange(this, [this](int) { relight(); });
  m_source.isDrawerCollapsed.onChange(this, [this](bool collapsed) {
    if (m_form != DrawerRow::Form::Row) return;
    for (DrawerRow* row : m_rows) row->setLabelShown(!collapsed);
  });
  // The feature map is replaced whole; its owner raises its rebuild signal after it.
  if (m_source.featureMap) {
    connect(m_source.featureMap, &Controller::rebuildRequested, this, &DrawerMenu::refreshEntries);
  }
}

int DrawerMenu::pageIndex() const { return m_source.selectedMenuIndex.get(-1); }

void DrawerMenu::refreshEntries() {
  const auto entries = drawerMenuItems(m_source.settings.get(), m_source);
  const QStringList sig = signatureOf(entries);
  if (sig == m_signature && !m_rows.isEmpty()) return;
  m_signature = sig;
  rebuild(entries);
}

void DrawerMenu::rebuild(const QList<DrawerMenuEntry>& entries) {
  while (QLayoutItem* item = m_layout->takeAt(0)) {
    if (QWidget* w = item->widget()) w->deleteLater();
    delete item;
  }
  m_rows.clear();
  const QColor t = theme::accentColour();
  const bool labelsShown = !m_source.isDrawerCollapsed.get(false);
  QWidget* previous = nullptr;
  for (const auto& entry : entries) {
    if (entry.divider) {
      auto* line = new QFrame(m_content);
      line->setObjectName("drawerDivider");
      line->setFixedHeight(1);
      line->setStyleSheet(theme::css::fadingLine(theme::white(46)));
      m_layout->addSpacing(5);
      m_layout->addWidget(line);
      m_layout->addSpacing(5);
      continue;
    }
    auto* row = new DrawerRow(entry, m_form, t, m_content);
    const QList<PageId> pages = entry.pages;
    connect(row, &QAbstractButton::clicked, this, [this, pages] {
      if (m_source.onTap) m_source.onTap(pages);
    });
    if (m_form == DrawerRow::Form::Row) {
      row->setLabelShown(labelsShown, false);
      m_layout->addWidget(row);
    } else {
      m_layout->addWidget(row, 0, Qt::AlignHCenter);
    }
    if (previous) QWidget::setTabOrder(previous, row);
    previous = row;
    m_rows << row;
  }
  m_layout->addStretch(1);
  const int index = pageIndex();
  for (DrawerRow* row : m_rows) row->setLit(row->entry().isLitOn(index), false);
}

void DrawerMenu::relight() {
  const int index = pageIndex();
  for (DrawerRow* row : m_rows) row->setLit(row->entry().isLitOn(index));
}

// Only rows are searched, so a divider is not found, nor is an entry that the present settings
// leave out; both give nullptr.
DrawerRow* DrawerMenu::rowFor(const QString& label) const {
  for (DrawerRow* row : m_rows)
    if (row->entry().label == label) return row;
  return nullptr;
}

QStringList DrawerMenu::labels() const { return m_signature; }

}  // namespace korvane
