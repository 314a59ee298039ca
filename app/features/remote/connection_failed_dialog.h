#pragma once

#include <QDialog>

namespace korvane {

// The modal "connection failed" dialog: why it failed (time-out or not) and what to check.
class ConnectionFailedDialog final : public QDialog {
  Q_OBJECT
 public:
  ConnectionFailedDialog(bool timeout, const QColor& accent, QWidget* parent = nullptr);

  [[nodiscard]] static QString titleFor(bool timeout);
  [[nodiscard]] static QString checklist();
  [[nodiscard]] QString title() const { return m_title; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString m_title;
};

}  // namespace korvane
