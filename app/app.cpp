/*
 * Builds the remote's root widget and keeps its palette in step with the accent. The constructor
 * applies the dark theme first, then subscribes to accent changes, and last opens the main page in
 * a Navigator that fills the widget. Theme and subscription both go through applyAccent, so the
 * accent roles are named in one place.
 */
#include "app.h"

#include "core/helpers/overlay.h"
#include "core/routes/app_pages.h"
#include "shared/theme/theme.h"

#include <QApplication>
#include <QPalette>
#include <QResizeEvent>
#include <QStyleFactory>

namespace korvane {

namespace {
// Selections and links in the accent.
void applyAccent(QPalette& palette, const QColor& accent) {
  palette.setColor(QPalette::Highlight, accent);
  palette.setColor(QPalette::Link, accent);
}
}  // namespace

void MyApp::applyDarkTheme() {
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QPalette palette;
  const QColor background = theme::colour(theme::kBackground);
  const QColor surface = theme::colour(theme::kSurface);
  const QColor text = theme::colour(theme::kText);
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, surface);
  palette.setColor(QPalette::AlternateBase, background);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, surface);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::ToolTipBase, surface);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, theme::colour(theme::kTextDim));
  // Kept out of applyAccent: text on a selection stays in this colour whatever the accent becomes.
  palette.setColor(QPalette::HighlightedText, theme::colour(theme::kBlack));
  applyAccent(palette, theme::accentColour());
  QApplication::setPalette(palette);
  QFont font = QApplication::font();
  // Tried in this order, so the Myanmar family serves glyphs that the two before it lack.
  font.setFamilies({"Noto Sans", "DejaVu Sans", "Noto Sans Myanmar"});
  QApplication::setFont(font);
}

MyApp::MyApp(QWidget* parent) : QWidget(parent) {
  setObjectName("myApp");
  setWindowTitle(QStringLiteral("korvane remote"));
  setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  applyDarkTheme();
  theme::accent().onChange(this, [](const QColor& accent) {
    // Starts from the palette in use, so the roles set by applyDarkTheme survive an accent change.
    QPalette palette = QApplication::palette();
    applyAccent(palette, accent);
    QApplication::setPalette(palette);
  });
  Overlay::instance().setHost(this);
  m_navigator = new Navigator(AppPages::pages(), this);
  m_navigator->setGeometry(rect());
  m_navigator->replace(AppPages::kMain);
}

void MyApp::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // No layout does this sizing. The constructor creates the navigator before the widget can be
  // shown, so the pointer is set by the first resize.
  m_navigator->setGeometry(rect());
}

}  // namespace korvane
