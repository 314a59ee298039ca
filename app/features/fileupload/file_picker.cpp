/*
 * Shows a QFileDialog without blocking the caller and reports the outcome through the done
 * callback.
 */
#include "features/fileupload/file_picker.h"

#include <QFileDialog>

namespace korvane {

namespace {

class DialogFilePicker final : public FilePicker {
 public:
  void pickOne(QWidget* parent, const QStringList& extensions,
               std::function<void(std::optional<QString>)> done,
               std::function<void(const QString&)>) override {
    QStringList patterns;
    // The extensions come without a dot: "mp4" and "mkv" end up as the filter "Media files (*.mp4
    // *.mkv)".
    for (const QString& ext : extensions) patterns << QStringLiteral("*.") + ext;
    auto* dialog = new QFileDialog(parent, QStringLiteral("Select Media File"));
    // open() returns at once, so the dialog has to outlive this call and deletes itself when
    // closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(QStringLiteral("Media files (%1)").arg(patterns.join(u' ')));
    // One answer per opening: a choice, or nothing when the dialog closes without one.
    auto answered = std::make_shared<bool>(false);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [done, answered](const QString& path) {
      *answered = true;
      done(path);
    });
    // Closing after a choice also ends here; the flag shared with the handler above keeps done
    // from being called a second time.
    QObject::connect(dialog, &QFileDialog::finished, dialog, [done, answered](int) {
      if (!*answered) done(std::nullopt);
    });
    dialog->open();
  }
};

}  // namespace

std::unique_ptr<FilePicker> makeFilePicker() { return std::make_unique<DialogFilePicker>(); }

}  // namespace korvane
