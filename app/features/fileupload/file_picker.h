#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace korvane {

// The platform's file-open dialog for one file, behind an interface so that tests pick without a dialog.
class FilePicker {
 public:
  virtual ~FilePicker() = default;
  // Opens without a nested event loop; done gets the chosen path, or nothing when cancelled, and failed
  // gets the dialog's error text.
  virtual void pickOne(QWidget* parent, const QStringList& extensions,
                       std::function<void(std::optional<QString> path)> done,
                       std::function<void(const QString& error)> failed) = 0;
};

// The native dialog (QFileDialog::open).
[[nodiscard]] std::unique_ptr<FilePicker> makeFilePicker();

}  // namespace korvane
