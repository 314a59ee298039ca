#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace korvane {

class HighlightLabel;

// What a row is to the search: an ordinary row, a sub-heading (always shown in a section the search
// keeps), or a composite editor whose label is searched but not shown.
enum class RowType { Tile, SectionLabel, Custom };

// One row of a settings section, built once per visit of the page. The search hides it and rewrites its
// marks; a condition that turns false hides it as well. Its controls show the model's values again on
// sync() without reporting them as changes, and an input that cannot be used says why through error().
class SettingsRow final : public QWidget {
  Q_OBJECT
 public:
  SettingsRow(const QString& label, RowType type, QWidget* parent = nullptr);

  [[nodiscard]] const QString& label() const { return m_label; }
  [[nodiscard]] RowType type() const { return m_type; }

  // The top line of an ordinary row: an icon, the label (marked by the search unless told otherwise) and
  // room at its end for the control. A button row puts the line into a button that fills the row.
  QHBoxLayout* addLine(char16_t glyph, const QColor& iconColour, bool markLabel = true,
                       QWidget* lineOwner = nullptr);
  // Room under the top line.
  [[nodiscard]] QVBoxLayout* column() const { return m_column; }
  [[nodiscard]] HighlightLabel* title() const { return m_title; }
  // A red line under the row for an input that cannot be used; shown while error() has a reason.
  void addErrorLine();

  void setCondition(std::function<bool()> present) { m_present = std::move(present); }
  [[nodiscard]] bool isPresent() const { return !m_present || m_present(); }

  void setQuery(const QString& query);
  void setAccent(const QColor& accent);
  void sync();
  [[nodiscard]] std::optional<QString> error() const { return m_error ? m_error() : std::nullopt; }
  // Shows the reason of error() under the row now.
  void showError();

  void onQuery(std::function<void(const QString&)> fn) { m_queryHooks.append(std::move(fn)); }
  void onAccent(std::function<void(const QColor&)> fn) { m_accentHooks.append(std::move(fn)); }
  void onSync(std::function<void()> fn) { m_syncHooks.append(std::move(fn)); }
  void setErrorSource(std::function<std::optional<QString>()> fn) { m_error = std::move(fn); }

 private:
  QString m_label;
  RowType m_type;
  QVBoxLayout* m_column;
  HighlightLabel* m_title = nullptr;
  QLabel* m_icon = nullptr;
  QLabel* m_errorLine = nullptr;
  std::function<bool()> m_present;
  std::function<std::optional<QString>()> m_error;
  QList<std::function<void(const QString&)>> m_queryHooks;
  QList<std::function<void(const QColor&)>> m_accentHooks;
  QList<std::function<void()>> m_syncHooks;
};

}  // namespace korvane
