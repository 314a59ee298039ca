/*
 * Opens a non-blocking file dialog and hands the chosen path, or an empty text on cancel, to the
 * caller's callback through two signal connections that share it.
 */
#include "data/services/dialog_image_file_picker.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QWidget>

namespace korvane {

void DialogImageFilePicker::pickImage(QObject* context, std::function<void(const QString& path)> done) {
  auto* dialog = new QFileDialog(QApplication::activeWindow(), QStringLiteral("Choose a wallpaper"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setNameFilter(QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"));
  // Both handlers hold the same callback, and the exchange empties it before the call, so it runs
  // at most once even if both signals fire.
  auto shared = std::make_shared<std::function<void(const QString&)>>(std::move(done));
  QPointer<QObject> guard(context);
  QObject::connect(dialog, &QFileDialog::fileSelected, context, [guard, shared](const QString& path) {
    if (guard && *shared) std::exchange(*shared, nullptr)(path);
  });
  QObject::connect(dialog, &QFileDialog::rejected, context, [guard, shared] {
    if (guard && *shared) std::exchange(*shared, nullptr)(QString());
  });
  dialog->open();
}

}  // namespace korvane
