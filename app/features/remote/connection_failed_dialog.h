#pragma once

#include <QDialog>

namespace korvane {

// The modal "connection failed" dialog: the link's report of why the connect failed (its title) and
// what to check (its message), closed only by its OK button.
class ConnectionFailedDialog final : public QDialog {
  Q_OBJECT
 public:
  ConnectionFailedDialog(const QString& title, const QString& message, const QColor& accent,
                         QWidget* parent = nullptr);

  [[nodiscard]] QString title() const { return m_title; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString m_title;
};

}  // namespace korvane
