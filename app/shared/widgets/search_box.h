#pragma once

#include <QColor>
#include <QWidget>

class QComboBox;
class QLineEdit;

namespace korvane {

class ToolIconButton;

// The search box of the library pages (45 high, rounded): the search-method dropdown ("START",
// "CONTAIN", "END"), a thin divider, the text field and a × button. It keeps no search of its own: the
// page pushes the method and text in (which never reports back) and hears the user's changes.
class SearchBox final : public QWidget {
  Q_OBJECT
 public:
  SearchBox(const QString& hint, const QColor& accent, QWidget* parent = nullptr);

  // Shows a method or a text without reporting it as a change; the cursor goes to the end of the text.
  void showMethod(const QString& method);
  void showText(const QString& text);

  [[nodiscard]] QComboBox* methodDropdown() const { return m_method; }
  [[nodiscard]] QLineEdit* field() const { return m_field; }
  [[nodiscard]] ToolIconButton* clearButton() const { return m_clear; }

  static constexpr int kHeight = 45;

 signals:
  // The user chose a method ("start", "contain" or "end").
  void methodChosen(const QString& method);
  // The text changed other than through showText (typing, pasting, deleting, a screen reader).
  void textEdited(const QString& text);
  // The user pressed × (the box itself does nothing more).
  void clearPressed();
  // The focus came to the field or left it.
  void fieldFocusChanged(bool focused);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QComboBox* m_method;
  QLineEdit* m_field;
  ToolIconButton* m_clear;
};

}  // namespace korvane
