#pragma once

#include "core/helpers/observable.h"
#include "features/setting/settings_row.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace korvane {

class SettingsEdits;

// The row builders of the settings page. Each builds one row with its control; the control reads its
// value through the given function now and on every sync, and reports what the user did to the handler.
class SettingsRowFactory final {
 public:
  using Check = std::function<std::optional<QString>(const QString& text)>;

  explicit SettingsRowFactory(const SettingsEdits& edits) : m_edits(edits) {}

  // An on/off switch at the row's end.
  SettingsRow* switchTile(const QString& label, char16_t glyph, const QColor& iconColour,
                          std::function<bool()> value, std::function<void(bool)> onChange) const;
  // A drop-down at the row's end; a current value that is none of the options shows as an extra first
  // entry. Without a handler the row is disabled and faint.
  SettingsRow* dropdownTile(const QString& label, char16_t glyph, const QColor& iconColour,
                            QStringList options, std::function<QString()> current,
                            std::function<void(const QString&)> onChange) const;
  // The whole row is a button, with a forward arrow at its end.
  SettingsRow* actionTile(const QString& label, char16_t glyph, const QColor& iconColour,
                          std::function<void()> onTap) const;
  // A one-line input 110 wide at the row's end. Typing takes only what allowed (a regular expression)
  // matches, when given; text the check refuses shows its reason under the row and is not handed on.
  SettingsRow* inputTile(const QString& label, char16_t glyph, const QColor& iconColour,
                         std::function<QString()> value, std::function<void(const QString&)> onChange,
                         Check check = {}, const QString& allowed = {}) const;
  // A masked input under the label, bound to a text holder of the store and its obscure flag, with an eye
  // button that toggles the flag. Text the check refuses stays in the holder but is not handed on.
  SettingsRow* securityInputTile(const QString& label, char16_t glyph, const QColor& iconColour,
                                 TextValue& holder, Observable<bool>& obscure,
                                 std::function<void(const QString&)> write, Check check = {}) const;
  // A full-width framed input bound to a text holder, the label as its title above it.
  SettingsRow* textFieldTile(const QString& label, const QString& hint, TextValue& holder, char16_t glyph,
                             std::function<void(const QString&)> onChange) const;
  // "Animation Speed": the value as whole per cent, and a slider from 0.2 to 3.0 under it.
  SettingsRow* sliderTile(std::function<double()> value, std::function<void(double)> onChange) const;
  // "Theme Color" (never marked) with a round swatch of the theme colour; the row is a button.
  SettingsRow* colorTile(std::function<void()> onTap) const;
  // A sub-heading: a short accent bar and the text in capitals.
  SettingsRow* sectionLabel(const QString& text) const;

  // The text of the slider's value: the whole part of value x 100, followed by "%".
  [[nodiscard]] static QString percentText(double value);

 private:
  const SettingsEdits& m_edits;
};

}  // namespace korvane
