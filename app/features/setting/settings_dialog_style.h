#pragma once

#include <QString>

namespace korvane::settings_style {

// The dark rounded look of the settings page's dialogs.
inline QString dialogSheet() {
  return QStringLiteral(
      "QDialog { background: #161d26; border: 1px solid rgba(255,255,255,26); border-radius: 16px; }"
      "QLabel { color: #eceff4; background: transparent; }"
      "QLabel[role=\"title\"] { font-size: 19px; font-weight: 700; }"
      "QLineEdit { background: rgba(255,255,255,13); color: #eceff4; border: 1px solid rgba(255,255,255,40);"
      " border-radius: 12px; padding: 10px 14px; font-size: 15px; }"
      "QLineEdit:focus { border: 1px solid rgba(255,255,255,120); }");
}

}  // namespace korvane::settings_style
