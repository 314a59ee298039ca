#pragma once

#include <QColor>
#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace korvane {

class FilePicker;
class FileUploadController;
class MyStorageController;
class TabletMainController;
class TwinRingsIndicator;
class WebsocketController;

// The upload page: pick one media file on this device and send it to the player's user files. While an
// upload runs, a loading view with the progress and a Cancel button replaces the form; the upload itself
// belongs to the controller and goes on when the page is left.
class FileUploadScreen final : public QWidget {
  Q_OBJECT
 public:
  // The picker's filter, in this order.
  static const QStringList kExtensions;

  FileUploadScreen(FileUploadController* upload, WebsocketController* link, MyStorageController* storage,
                   TabletMainController* tablet, std::unique_ptr<FilePicker> picker,
                   QWidget* parent = nullptr);
  ~FileUploadScreen() override;

  void _pickFile();
  void _uploadToServer();

  [[nodiscard]] QPushButton* selectButton() const { return m_select; }
  [[nodiscard]] QPushButton* startButton() const { return m_start; }
  [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }
  [[nodiscard]] QLabel* fileLine() const { return m_fileLine; }
  [[nodiscard]] QProgressBar* progressBar() const { return m_progress; }
  [[nodiscard]] TwinRingsIndicator* rings() const { return m_rings; }
  // True while the loading view replaces the form.
  [[nodiscard]] bool showsLoadingView() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build();
  QWidget* _buildUploadForm();
  QWidget* _buildLoadingView();
  void bind();
  void showName(const QString& name);

  FileUploadController* m_upload;
  WebsocketController* m_link;
  MyStorageController* m_storage;
  TabletMainController* m_tablet;
  std::unique_ptr<FilePicker> m_picker;
  QColor m_accent;
  QWidget* m_remote = nullptr;
  QStackedWidget* m_body = nullptr;
  QWidget* m_form = nullptr;
  QWidget* m_loading = nullptr;
  QLabel* m_fileLine = nullptr;
  QPushButton* m_select = nullptr;
  QPushButton* m_start = nullptr;
  QPushButton* m_cancel = nullptr;
  QProgressBar* m_progress = nullptr;
  TwinRingsIndicator* m_rings = nullptr;
};

}  // namespace korvane
