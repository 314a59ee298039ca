#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <vector>

class QDialog;
#include <QWidget>

namespace korvane {

enum class NoticeStyle { Info, Success, Error, Warning };
enum class SnackPlacement { Bottom, Top };

// How a snack bar looks beyond its style: where it shows, an icon before its texts, and a tint that
// replaces the style's colour (alpha included).
struct SnackBarLook {
  SnackPlacement placement = SnackPlacement::Bottom;
  char16_t icon = 0;  // a glyph of the icon font; 0 for none
  QColor iconColour;
  QColor tint;  // invalid: the style's colour

  [[nodiscard]] static SnackBarLook tinted(const QColor& tint,
                                           SnackPlacement placement = SnackPlacement::Bottom,
                                           char16_t icon = 0, const QColor& iconColour = {}) {
    return {placement, icon, iconColour, tint};
  }
};

// A snack bar as it was asked for (tests and diagnostics read the history).
struct Notice {
  QString title;
  QString message;
  NoticeStyle style = NoticeStyle::Info;
  SnackBarLook look;
  int durationMs = 3000;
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
  // Opens a dialog over the host, deleted when closed; by default a tap outside does not close it and the
  // dialog is modal. Either way it is made to fit the window it opens over (see fitInside).
  void openDialog(QDialog* dialog, Dismiss dismiss = Dismiss::ByItsButtons);
  // Margin kept between a dialog and the edges of its window.
  static constexpr int kWindowMargin = 12;
  // Caps a top-level widget's size to the window minus kWindowMargin on each side (fixed widths shrink
  // to it), gives wrapped texts the height they need at that width, and moves it inside the window.
  static void fitInside(QWidget* widget, const QWidget* window);
  // The window dialogs open over: the host's window, else the active window.
  [[nodiscard]] QWidget* dialogWindow() const;
  [[nodiscard]] bool isDialogOpen() const;
  [[nodiscard]] QDialog* topDialog() const;
  // Closes every open dialog (rejecting it).
  void closeAllDialogs();
  // Closes every dialog and the bottom sheet: nothing the overlay shows stays open.
  void closeAll();

  // Shows a snack bar on the host for durationMs. Snack bars follow one another: one asked for while
  // another shows waits until that one has gone (at most kSnackQueue wait; beyond that the oldest
  // waiting one is dropped).
  void showSnackBar(const QString& title, const QString& message, NoticeStyle style = NoticeStyle::Info,
                    int durationMs = 3000, const SnackBarLook& look = {});
  static constexpr size_t kSnackQueue = 8;
  // The snack bar on screen (nullptr when none) and how many wait behind it.
  [[nodiscard]] QWidget* currentSnackBar() const { return m_snackBar; }
  [[nodiscard]] int waitingSnackBars() const { return int(m_waiting.size()); }
  // The last snack bars shown, oldest first: at most kNoticeHistory, so a long run does not keep them all.
  static constexpr size_t kNoticeHistory = 50;
  [[nodiscard]] const std::vector<Notice>& notices() const { return m_notices; }
  // Forgets the history and the snack bars still waiting.
  void clearNotices() {
    m_notices.clear();
    m_waiting.clear();
  }

  // Slides a sheet up from the bottom of the host; it closes on closeBottomSheet() or when deleted, and
  // with OnTapOutside also on a press on the dimmed rest of the host or on Escape.
  void openBottomSheet(QWidget* content, Dismiss dismiss = Dismiss::ByItsButtons);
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
  void presentSnackBar(const Notice& notice);
  void showNextSnackBar();
  bool eventFilter(QObject* watched, QEvent* event) override;

  QPointer<QWidget> m_host;
  std::vector<QPointer<QDialog>> m_dialogs;
  QPointer<QWidget> m_snackBar;
  SnackPlacement m_snackPlacement = SnackPlacement::Bottom;
  std::deque<Notice> m_waiting;
  QPointer<QWidget> m_sheet;
  QPointer<QWidget> m_scrim;
  std::vector<Notice> m_notices;
};

}  // namespace korvane
