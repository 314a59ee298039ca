#include "features/setting/settings_style.h"

#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"

namespace korvane::settings_style {

using namespace theme;

QColor rowText() { return white(225); }
QColor dimText() { return white(130); }
QColor errorText() { return colour(kRedAccent); }

QString text(const QColor& c, int px, int weight, qreal letterSpacingPx) {
  return css::text({c, px, weight, letterSpacingPx, true});
}

QString dialogSheet() {
  return css::frame(QStringLiteral("QDialog"), colour(kDialogFill), white(26), kRadiusDialog) +
         css::labels(colour(kText)) +
         css::rule(QStringLiteral("QLabel[role=\"title\"]"), css::text({{}, kTypeDialogTitle, 700})) +
         css::rule(QStringLiteral("QLineEdit"), css::box(white(13), white(40), 12) + QStringLiteral(" ") +
                                                    css::text({colour(kText), kTypeBody}) +
                                                    QStringLiteral(" padding: 10px 14px;")) +
         css::rule(QStringLiteral("QLineEdit:focus"),
                   QStringLiteral("border: 1px solid %1;").arg(css::colour(white(120))));
}

QString comboSheet(const QColor& accent) {
  return css::rule(QStringLiteral("QComboBox"), css::box(white(13), white(36), 10) + QStringLiteral(" ") +
                                                    css::text({accent, 14, 600}) +
                                                    QStringLiteral(" padding: 5px 12px; min-width: 96px;")) +
         css::rule(QStringLiteral("QComboBox:focus"),
                   QStringLiteral("border: 1px solid %1;").arg(css::colour(accent))) +
         css::rule(
             QStringLiteral("QComboBox:disabled"),
             css::text({white(70)}) + QStringLiteral(" border: 1px solid %1;").arg(css::colour(white(18)))) +
         css::rule(QStringLiteral("QComboBox::drop-down"), QStringLiteral("border: none; width: 18px;")) +
         css::rule(QStringLiteral("QComboBox QAbstractItemView"),
                   css::box(colour(kMenuFill), white(30), 0) + QStringLiteral(" ") +
                       css::text({colour(kText)}) +
                       QStringLiteral(" selection-background-color: %1; outline: none;")
                           .arg(css::colour(tint(accent, 0.3))));
}

QString fieldSheet(const QColor& accent, bool framed) {
  if (!framed) {
    return css::rule(
               QStringLiteral("QLineEdit"),
               QStringLiteral("background: transparent; border: none; border-bottom: 1px solid transparent; "
                              "padding: 2px 2px; ") +
                   css::text({colour(kText), kTypeBody})) +
           css::rule(QStringLiteral("QLineEdit:focus"),
                     QStringLiteral("border-bottom: 1px solid %1;").arg(css::colour(accent)));
  }
  return css::rule(QStringLiteral("QLineEdit"),
                   css::box(white(10), white(36), 12) + QStringLiteral(" ") +
                       css::text({colour(kText), kTypeBody}) +
                       QStringLiteral(" padding: 9px 12px; lineedit-password-character: 8226;")) +
         css::rule(QStringLiteral("QLineEdit:focus"),
                   QStringLiteral("border: 1px solid %1;").arg(css::colour(accent)));
}

QString sliderSheet(const QColor& accent) {
  const QString a = css::colour(accent);
  return css::rule(
             QStringLiteral("QSlider::groove:horizontal"),
             QStringLiteral("height: 4px; background: %1; border-radius: 2px;").arg(css::colour(white(40)))) +
         css::rule(QStringLiteral("QSlider::sub-page:horizontal"),
                   QStringLiteral("background: %1; border-radius: 2px;").arg(a)) +
         css::rule(
             QStringLiteral("QSlider::handle:horizontal"),
             QStringLiteral("background: %1; width: 16px; height: 16px; margin: -6px 0; border-radius: 8px;")
                 .arg(a)) +
         css::rule(QStringLiteral("QSlider::handle:horizontal:focus"),
                   QStringLiteral("border: 2px solid %1;").arg(css::colour(colour(kWhite))));
}

QString lockInputSheet(const QColor& accent) {
  return css::rule(QStringLiteral("QLineEdit"),
                   css::box(white(12), white(40), 14) + QStringLiteral(" ") +
                       css::text({colour(kWhite), 17}) +
                       QStringLiteral(" padding: 11px 12px; lineedit-password-character: 8226;")) +
         css::rule(QStringLiteral("QLineEdit:focus"),
                   QStringLiteral("border: 1px solid %1;").arg(css::colour(accent)));
}

QString scrollSheet(const QString& contentName) {
  css::ScrollBar bar;
  bar.minLength = 30;
  return css::scrollArea(bar) + css::background(QStringLiteral("#") + contentName, Qt::transparent);
}

}  // namespace korvane::settings_style
