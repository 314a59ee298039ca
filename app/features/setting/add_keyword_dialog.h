#pragma once

#include <QColor>
#include <QDialog>

#include <functional>

class QLineEdit;

namespace korvane {

class SettingsButton;

// "Add Exclusion Keyword": one input that has the focus at once, CANCEL and OK. OK hands the text without
// surrounding white space to its handler (which decides whether it is added) and closes; so does Enter.
// CANCEL only closes.
class AddKeywordDialog final : public QDialog {
  Q_OBJECT
 public:
  AddKeywordDialog(const QColor& accent, std::function<void(const QString& keyword)> onOk,
                   QWidget* parent = nullptr);

  [[nodiscard]] QLineEdit* input() const { return m_input; }
  [[nodiscard]] SettingsButton* okButton() const { return m_ok; }
  [[nodiscard]] SettingsButton* cancelButton() const { return m_cancel; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void confirm();

  QLineEdit* m_input;
  SettingsButton* m_cancel;
  SettingsButton* m_ok;
  std::function<void(const QString&)> m_onOk;
};

}  // namespace korvane
