#pragma once

#include "features/networkdrive/file_entry.h"

#include <QColor>
#include <QWidget>

class QLabel;
class QStackedWidget;

namespace korvane {

class FileListing;
class FileUploadController;
class GlassToolBar;
class ToolIconButton;

// The user files page: the last listing of the player's user files (folders first, then files), a path
// bar with the root and up buttons, and the user-file menu on files. It never asks for a listing when it
// opens; its upload buttons lead to the upload page.
class UserFileScreen final : public QWidget {
  Q_OBJECT
 public:
  UserFileScreen(const FilePageControllers& controllers, FileUploadController* upload,
                 QWidget* parent = nullptr);

  // A file's icon: its file-type picture, or the generic file icon.
  [[nodiscard]] static FileIcon _getFileIcon(const QString& ext);

  [[nodiscard]] bool isGrid() const { return m_grid; }
  void setGrid(bool grid);
  [[nodiscard]] FileListing* listing() const { return m_listing; }
  [[nodiscard]] QWidget* emptyView() const { return m_empty; }
  [[nodiscard]] ToolIconButton* rootButton() const { return m_rootButton; }
  [[nodiscard]] ToolIconButton* upButton() const { return m_up; }
  [[nodiscard]] QLabel* rootLabel() const { return m_rootLabel; }
  [[nodiscard]] GlassToolBar* floatingBar() const { return m_floating; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build();
  QWidget* _buildBreadcrumb();
  QWidget* _buildEmptyView();
  void bind();
  void showListing();
  void placeLayout();
  void goToUpload();
  void onTouched(int index, QPoint globalPos);

  FilePageControllers m_c;
  FileUploadController* m_upload;
  QColor m_accent;
  QString m_root;
  QList<FileEntry> m_entries;
  bool m_grid = true;
  bool m_mobile = false;
  QWidget* m_viewOptions = nullptr;
  ToolIconButton* m_gridOption = nullptr;
  ToolIconButton* m_listOption = nullptr;
  ToolIconButton* m_remote = nullptr;
  ToolIconButton* m_rootButton = nullptr;
  QLabel* m_rootLabel = nullptr;
  ToolIconButton* m_up = nullptr;
  QStackedWidget* m_area = nullptr;
  FileListing* m_listing = nullptr;
  QWidget* m_empty = nullptr;
  GlassToolBar* m_floating = nullptr;
  ToolIconButton* m_floatingView = nullptr;
};

}  // namespace korvane
