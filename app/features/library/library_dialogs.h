#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace korvane {

// A font for Burmese text: the family "Pyidaungsu" where it is installed, else the Myanmar font there is.
[[nodiscard]] QFont myanmarFont(int pixelSize);

// A dialog button: filled with a colour (the main action), or plain.
[[nodiscard]] QPushButton* dialogButton(const QString& text, const QColor& fill, QWidget* parent);

// "Interrupt Current Media?": "No" closes; "Play Now" runs the play and closes. The title is the player's
// text, shown literally in the accent colour.
class PlayNowConfirmDialog final : public QDialog {
  Q_OBJECT
 public:
  PlayNowConfirmDialog(const QString& title, const QColor& accent, std::function<void()> onPlay,
                       QWidget* parent = nullptr);
};

// A question before a queue-wide step ("Clear Playlist?", "Confirm Switch"): the title (after a warning
// icon when asked), the text, and two buttons: cancel only closes; confirm closes and then runs onConfirm.
class QuestionDialog final : public QDialog {
  Q_OBJECT
 public:
  struct Texts {
    QString title;
    QString text;
    QString cancel;
    QString confirm;
  };
  QuestionDialog(const Texts& texts, const QColor& confirmFill, bool warningIcon,
                 std::function<void()> onConfirm, QWidget* parent = nullptr);
};

// "Confirm Delete" of a library item: the box "Delete physical file from storage" starts ticked at every
// opening; "DELETE" hands its state to onDelete and closes; "CANCEL" only closes.
class RemoveFileDialog final : public QDialog {
  Q_OBJECT
 public:
  explicit RemoveFileDialog(std::function<void(bool deletePhysical)> onDelete, QWidget* parent = nullptr);

  [[nodiscard]] QCheckBox* physicalBox() const { return m_box; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showTick(bool ticked);

  QCheckBox* m_box;
  QLabel* m_boxText;
  QLabel* m_subtitle;
  QWidget* m_tile;
};

}  // namespace korvane
