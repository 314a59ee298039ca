#pragma once

#include <QColor>
#include <QDialog>
#include <QPointer>

#include <functional>

class QLineEdit;

namespace korvane {

class FilledButton;
class MyStorageController;

// "Secure Scan": asks for the 3-character connection PIN (the player's web port as a port token) that
// the player shows below its pairing QR code. A good PIN is stored as the web port and starts a scan.
class ScanPinDialog final : public QDialog {
  Q_OBJECT
 public:
  enum class PinResult { Ok, WrongLength, NotANumber };

  // onPort gets the decoded web port after it was stored in storage's settings.
  ScanPinDialog(const QString& prefilled, const QColor& accent, MyStorageController* storage,
                std::function<void(const QString& port)> onPort, QWidget* parent = nullptr);

  // The web port a PIN stands for: blank means "3uw"; one or two characters are padded with "0".
  [[nodiscard]] static PinResult decodePin(const QString& text, int* port);
  // The stored web port as a token (5000 when the setting is empty or not a number).
  [[nodiscard]] static QString tokenForStoredPort(const QString& tvmodePort);

  [[nodiscard]] QLineEdit* field() const { return m_field; }
  [[nodiscard]] FilledButton* startButton() const { return m_start; }

 private:
  void startScan();

  QLineEdit* m_field;
  FilledButton* m_start;
  QPointer<MyStorageController> m_storage;
  std::function<void(const QString&)> m_onPort;
};

}  // namespace korvane
