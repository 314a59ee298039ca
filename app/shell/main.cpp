#include "shell/main.h"

#include "core/helpers/registry.h"
#include "shell/tabletmain_controller.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

TabletMainScreen::TabletMainScreen(QWidget* parent) : QWidget(parent) {
  setObjectName("tabletMainScreen");
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet("#tabletMainScreen { background: #0b0f14; } QLabel { color: #eceff4; }");
  m_tablet = Registry::instance().get<TabletMainController>();
  auto* layout = new QVBoxLayout(this);
  m_title = new QLabel(this);
  m_title->setObjectName("pageTitle");
  m_title->setAlignment(Qt::AlignCenter);
  layout->addWidget(m_title);
  if (m_tablet) {
    m_tablet->pageTitle.observe(this, [this](const QString& title) { m_title->setText(title); });
  }
}

}  // namespace korvane
