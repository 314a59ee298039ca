#pragma once

#include <QColor>
#include <QDialog>

#include <functional>

namespace korvane {

// "CONFIRM PLAYLIST": asks before the songs of the chosen artists go into the queue (the message says 50
// at a time). "CANCEL" closes; "CONFIRM" runs onConfirm and closes.
class ConfirmPlaylistDialog final : public QDialog {
  Q_OBJECT
 public:
  ConfirmPlaylistDialog(int artistCount, const QColor& accent, int screenWidth,
                        std::function<void()> onConfirm, QWidget* parent = nullptr);

  // The message's text without its markup.
  [[nodiscard]] QString messageText() const;
  [[nodiscard]] static QString messageHtml(int artistCount, const QColor& accent);
};

}  // namespace korvane
