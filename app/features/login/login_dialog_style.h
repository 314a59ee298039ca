/*
 * Supplies one Qt style sheet string that a dialog applies to itself, so that its labels and line
 * edits pick up the look by selector.
 */
#pragma once

#include <QString>

namespace korvane::login_style {

// The dark rounded look of the connection page's dialogs.
inline QString dialogSheet() {
  // The role selectors match a dynamic property: a label gets the title or body style only after
  // setProperty("role", ...).
  return QStringLiteral(
      "QDialog { background: #141a22; border: 1px solid rgba(255,255,255,26); border-radius: 18px; }"
      "QLabel { color: #eceff4; background: transparent; }"
      "QLabel[role=\"title\"] { font-size: 19px; font-weight: 700; }"
      "QLabel[role=\"body\"] { color: rgba(236,239,244,190); font-size: 14px; }"
      "QLineEdit { background: rgba(255,255,255,13); color: #eceff4; border: 1px solid rgba(255,255,255,40);"
      " border-radius: 12px; padding: 10px 14px; font-size: 22px; font-weight: 700; letter-spacing: 6px; }"
      "QLineEdit:focus { border: 1px solid rgba(255,255,255,120); }");
}

}  // namespace korvane::login_style
