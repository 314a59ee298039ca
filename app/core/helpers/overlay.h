#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QDialog;
class QWidget;

namespace korvane {

enum class NoticeStyle { Info, Success, Error };

// A snack bar as it was shown (tests and diagnostics read the history).
struct Notice {
  QString title;
  QString message;
  NoticeStyle style = NoticeStyle::Info;
};

// The one service through which dialogs, snack bars and bottom sheets open. Dialogs open without a
// nested event loop; the service knows whether one is open.
class Overlay final : public QObject {
  Q_OBJECT
 public:
  static Overlay& instance();

  // The window that hosts snack bars and sheets, and parents dialogs.
  void setHost(QWidget* host);
  [[nodiscard]] QWidget* host() const { return m_host; }

  // Whether a tap outside the dialog closes it.
  enum class Dismiss { ByItsButtons, OnTapOutside };
  // Opens a dialog modal to the host, deleted when closed; by default a tap outside does not close it.
  void openDialog(QDialog* dialog, Dismiss dismiss = Dismiss::ByItsButtons);
  [[nodiscard]] bool isDialogOpen() const;
  [[nodiscard]] QDialog* topDialog() const;
  // Closes every open dialog (rejecting it).
  void closeAllDialogs();
  // Closes every dialog and the bottom sheet: nothing the overlay shows stays open.
  void closeAll();

  // Shows a snack bar at the bottom of the host for durationMs; it replaces one that is showing.
  void showSnackBar(const QString& title, const QString& message, NoticeStyle style = NoticeStyle::Info,
                    int durationMs = 3000);
  // The last snack bars shown, oldest first: at most kNoticeHistory, so a long run does not keep them all.
  static constexpr size_t kNoticeHistory = 50;
  [[nodiscard]] const std::vector<Notice>& notices() const { return m_notices; }
  void clearNotices() { m_notices.clear(); }

  // Slides a sheet up from the bottom of the host; it closes on closeBottomSheet() or when deleted.
  void openBottomSheet(QWidget* content);
  void closeBottomSheet();
  [[nodiscard]] bool isBottomSheetOpen() const { return !m_sheet.isNull(); }

 signals:
  // A dialog was opened.
  void dialogOpened(QDialog* dialog);
  // A snack bar was shown.
  void noticeShown(const korvane::Notice& notice);

 private:
  Overlay() = default;
  void placeSnackBar();
  bool eventFilter(QObject* watched, QEvent* event) override;

  QPointer<QWidget> m_host;
  std::vector<QPointer<QDialog>> m_dialogs;
  QPointer<QWidget> m_snackBar;
  QPointer<QWidget> m_sheet;
  std::vector<Notice> m_notices;
};

}  // namespace korvane
