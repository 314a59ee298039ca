#pragma once

#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"

#include <QString>

namespace korvane::login_style {

// The dark rounded look of the connection page's dialogs.
inline QString dialogSheet() {
  using namespace theme;
  const QColor text = colour(kText);
  QColor body = text;
  body.setAlpha(190);
  return css::frame(QStringLiteral("QDialog"), colour(kSurface), white(26), 18) +
         css::rule(QStringLiteral("QLabel"), css::label(text)) +
         css::rule(QStringLiteral("QLabel[role=\"title\"]"), css::text({{}, kTypeDialogTitle, 700})) +
         css::rule(QStringLiteral("QLabel[role=\"body\"]"), css::text({body, 14})) +
         css::rule(QStringLiteral("QLineEdit"), css::box(white(13), white(40), 12) + QStringLiteral(" ") +
                                                    css::text({text, 22, 700, 6}) +
                                                    QStringLiteral(" padding: 10px 14px;")) +
         css::rule(QStringLiteral("QLineEdit:focus"),
                   QStringLiteral("border: 1px solid %1;").arg(css::colour(white(120))));
}

}  // namespace korvane::login_style
