#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace korvane {

class GlassIconButton;
class SettingsButton;

// The lock card of the settings page, 320 wide: a lock, "ACCESS RESTRICTED", the admin-key input (masked
// with "•" while obscured, an eye button that asks for the other state), "UNLOCK NOW" and "GO BACK HOME".
// Enter in the input does nothing: only the button unlocks.
class SettingsLockCard final : public QWidget {
  Q_OBJECT
 public:
  explicit SettingsLockCard(const QColor& accent, QWidget* parent = nullptr);

  [[nodiscard]] QLineEdit* keyInput() const { return m_input; }
  [[nodiscard]] SettingsButton* unlockButton() const { return m_unlock; }
  [[nodiscard]] SettingsButton* homeButton() const { return m_home; }
  [[nodiscard]] GlassIconButton* eyeButton() const { return m_eye; }
  [[nodiscard]] QLabel* errorText() const { return m_error; }

  void setObscured(bool obscured);
  void setBusy(bool busy);
  // A reason under the input (empty: none).
  void showError(const QString& reason);
  void setAccent(const QColor& accent);

  static constexpr int kWidth = 320;

 signals:
  void unlockRequested();
  void homeRequested();
  void eyeToggled();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_accent;
  QLabel* m_lock;
  QLineEdit* m_input;
  GlassIconButton* m_eye;
  QLabel* m_error;
  SettingsButton* m_unlock;
  SettingsButton* m_home;
};

}  // namespace korvane
