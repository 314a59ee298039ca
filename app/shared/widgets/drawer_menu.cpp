#include "shared/widgets/drawer_menu.h"

#include "core/constants/theme.h"
#include "core/helpers/timings.h"
#include "data/server_data_controller.h"
#include "data/my_storage_controller.h"
#include "shell/tabletmain_controller.h"

#include <QFrame>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace korvane {

namespace {
QStringList signatureOf(const QList<DrawerMenuEntry>& entries) {
  QStringList out;
  for (const auto& e : entries) out << (e.divider ? QStringLiteral("|") : e.label);
  return out;
}
}  // namespace

DrawerMenu::DrawerMenu(DrawerRow::Form form, QWidget* parent)
    : QScrollArea(parent), m_form(form), m_content(new QWidget) {
  setObjectName(form == DrawerRow::Form::Row ? "drawer" : "iconRail");
  setAccessibleName(form == DrawerRow::Form::Row ? "Navigation drawer" : "Navigation rail");
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(form == DrawerRow::Form::Row ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setStyleSheet("QScrollArea { background: transparent; } QScrollBar:vertical { width: 4px; background: transparent; }"
                " QScrollBar::handle:vertical { background: rgba(255,255,255,40); border-radius: 2px; }"
                " QScrollBar::add-line, QScrollBar::sub-line { height: 0; }");
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_TranslucentBackground);
  viewport()->setStyleSheet("background: transparent;");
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

  if (auto* storage = storagecontroller()) {
    storage->settings.onChange(this, [this](const Settings&) {
      refreshEntries();
      const QColor t = theme();
      for (DrawerRow* row : m_rows) row->setTheme(t);
    });
  }
  refreshEntries();
  if (auto* tablet = tabletcontroller()) {
    tablet->selectedMenuIndex.onChange(this, [this](int) { relight(); });
    tablet->isDrawerCollapsed.observe(this, [this](bool collapsed) {
      if (m_form != DrawerRow::Form::Row) return;
      for (DrawerRow* row : m_rows) row->setLabelShown(!collapsed);
    });
  }
  // The feature map is replaced whole; the dispatcher raises the server data's rebuild signal after it.
  if (auto* data = serverdatacontroller()) {
    connect(data, &Controller::rebuildRequested, this, &DrawerMenu::refreshEntries);
  }
}

QColor DrawerMenu::theme() const {
  auto* storage = storagecontroller();
  const quint32 argb = storage ? storage->settings().primarythemecolor : 0;
  return QColor::fromRgba(argb ? argb : theme::kDefaultAccent);
}

void DrawerMenu::refreshEntries() {
  const auto entries = drawerMenuItems();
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
  const QColor t = theme();
  auto* tablet = tabletcontroller();
  const bool labelsShown = !tablet || !tablet->isDrawerCollapsed();
  QWidget* previous = nullptr;
  for (const auto& entry : entries) {
    if (entry.divider) {
      auto* line = new QFrame(m_content);
      line->setObjectName("drawerDivider");
      line->setFixedHeight(1);
      line->setStyleSheet("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgba(255,255,255,0),"
                          " stop:0.5 rgba(255,255,255,46), stop:1 rgba(255,255,255,0));");
      m_layout->addSpacing(5);
      m_layout->addWidget(line);
      m_layout->addSpacing(5);
      continue;
    }
    auto* row = new DrawerRow(entry, m_form, t, m_content);
    const QList<PageId> pages = entry.pages;
    connect(row, &QAbstractButton::clicked, this, [pages] { onDrawerMenuTap(pages); });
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
  const int index = tablet ? tablet->selectedMenuIndex() : -1;
  for (DrawerRow* row : m_rows) row->setLit(row->entry().isLitOn(index), false);
}

void DrawerMenu::relight() {
  auto* tablet = tabletcontroller();
  const int index = tablet ? tablet->selectedMenuIndex() : -1;
  for (DrawerRow* row : m_rows) row->setLit(row->entry().isLitOn(index));
}

DrawerRow* DrawerMenu::rowFor(const QString& label) const {
  for (DrawerRow* row : m_rows)
    if (row->entry().label == label) return row;
  return nullptr;
}

QStringList DrawerMenu::labels() const { return m_signature; }

}  // namespace korvane
