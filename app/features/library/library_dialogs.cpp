/*
 * Builds three confirmation dialogs from one style sheet, one label maker and one button maker.
 * Each takes a callback that runs on confirming, while the other button rejects without calling
 * it. The play and remove dialogs run the callback first and then accept; the question dialog
 * accepts first. In each the focus starts on the declining button, so confirming takes a
 * deliberate step.
 */
#include "features/library/library_dialogs.h"

#include "shared/theme/theme.h"
#include "shared/widgets/dialog_backdrop.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/plain_text_label.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Filled in once, during static initialisation, so the dialog colour is fixed for the whole run.
// The [role] selectors match the property that roleLabel() sets.
const QString kDialogSheet =
    QStringLiteral(
        "QDialog { background: %1; border: 1px solid rgba(255,255,255,30); border-radius: 18px; }"
        "QLabel { color: #eceff4; background: transparent; }"
        "QLabel[role=\"title\"] { font-size: 19px; font-weight: 700; }"
        "QLabel[role=\"body\"] { color: rgba(236,239,244,200); font-size: 15px; }")
        .arg(theme::colour(theme::kDialogFill).name());

// Plain text, so a title containing "<b>" appears as typed and is not read as markup. The role,
// "title" or "body", is set before the label is first shown; style sheet selectors on a property
// are not matched anew by themselves when it changes later.
QLabel* roleLabel(const QString& text, const char* role, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setProperty("role", role);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// Qt tries the families in this order and goes on to the next when one is not installed. pixelSize
// must be above zero.
QFont myanmarFont(int pixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("Pyidaungsu"), QStringLiteral("Noto Sans Myanmar"),
                    QStringLiteral("Padauk"), QStringLiteral("Myanmar Text")});
  font.setPixelSize(pixelSize);
  return font;
}

// An invalid fill is allowed and means the neutral look: a faint white background with white text.
QPushButton* dialogButton(const QString& text, const QColor& fill, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setAccessibleName(text);
  button->setCursor(Qt::PointingHandCursor);
  button->setMinimumHeight(42);
  const QString background =
      fill.isValid() ? fill.name(QColor::HexArgb) : QStringLiteral("rgba(255,255,255,20)");
  // The text colour follows the fill's HSL lightness, 0 to 255. White has 255 and gets dark text;
  // pure red has 127, not above 140, and gets white.
  const QString ink =
      fill.isValid() && fill.lightness() > 140 ? QStringLiteral("#0a0c10") : QStringLiteral("#ffffff");
  button->setStyleSheet(
      QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 12px;"
                     " padding: 8px 22px; font-size: 14px; font-weight: 700; }"
                     "QPushButton:focus { border: 2px solid rgba(255,255,255,200); }")
          .arg(background, ink));
  return button;
}

PlayNowConfirmDialog::PlayNowConfirmDialog(const QString& title, const QColor& accent,
                                           std::function<void()> onPlay, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("playNowConfirm"));
  DialogBackdrop::attach(this, DialogBackdrop::Look::Dark);
  setWindowTitle(QStringLiteral("Interrupt Current Media?"));
  setAccessibleName(windowTitle());
  setStyleSheet(kDialogSheet);
  setFixedWidth(400);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 22, 24, 20);
  layout->setSpacing(8);
  layout->addWidget(roleLabel(QStringLiteral("Interrupt Current Media?"), "title", this));
  layout->addWidget(roleLabel(QStringLiteral("Do you want to switch to:"), "body", this));
  layout->addSpacing(8);
  QLabel* name = plainTextLabel(title, this);
  name->setObjectName(QStringLiteral("playNowTitle"));
  name->setWordWrap(true);
  name->setStyleSheet(QStringLiteral("color: %1; font-size: 16px; font-weight: 700;").arg(accent.name()));
  layout->addWidget(name);
  layout->addSpacing(10);
  auto* no = dialogButton(QStringLiteral("No"), QColor(), this);
  auto* play = dialogButton(QStringLiteral("Play Now"), accent, this);
  connect(no, &QPushButton::clicked, this, &QDialog::reject);
  // The callback runs while the dialog is still open, so its work is under way before accepted()
  // is emitted. An empty callback just closes the dialog.
  connect(play, &QPushButton::clicked, this, [this, onPlay = std::move(onPlay)] {
    if (onPlay) onPlay();
    accept();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(no);
  buttons->addWidget(play);
  layout->addLayout(buttons);
  // Being the default does not give this button the first Enter: a focused push button in a dialog
  // takes it, and the focus starts on No. Enter means Play Now when the focus is on no other
  // button.
  play->setDefault(true);
  no->setFocus();
}

// The wording comes from the caller. An invalid confirmFill makes the confirm button look like the
// cancel button.
QuestionDialog::QuestionDialog(const Texts& texts, const QColor& confirmFill, bool warningIcon,
                               std::function<void()> onConfirm, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("questionDialog"));
  DialogBackdrop::attach(this, DialogBackdrop::Look::Blurred);
  setWindowTitle(texts.title);
  setAccessibleName(texts.title);
  setStyleSheet(kDialogSheet);
  setFixedWidth(420);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 22, 24, 20);
  layout->setSpacing(10);
  auto* head = new QHBoxLayout;
  if (warningIcon)
    head->addWidget(new IconGlyph(media_glyphs::kWarning, QColor::fromRgba(theme::kOrangeAccent), 26, this));
  head->addWidget(roleLabel(texts.title, "title", this), 1);
  layout->addLayout(head);
  QLabel* body = roleLabel(texts.text, "body", this);
  body->setWordWrap(true);
  layout->addWidget(body);
  layout->addSpacing(10);
  auto* cancel = dialogButton(texts.cancel, QColor(), this);
  auto* confirm = dialogButton(texts.confirm, confirmFill, this);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Accepts before calling back, unlike the other two dialogs: the question is already hidden when
  // onConfirm runs, so the callback can show something of its own without this dialog in front.
  connect(confirm, &QPushButton::clicked, this, [this, onConfirm = std::move(onConfirm)] {
    accept();
    if (onConfirm) onConfirm();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  buttons->addWidget(confirm);
  layout->addLayout(buttons);
  cancel->setFocus();
}

RemoveFileDialog::RemoveFileDialog(std::function<void(bool deletePhysical)> onDelete, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("removeFileDialog"));
  DialogBackdrop::attach(this, DialogBackdrop::Look::Blurred);
  setWindowTitle(QStringLiteral("Confirm Delete"));
  setAccessibleName(windowTitle());
  setStyleSheet(kDialogSheet);
  setFixedWidth(440);
  const QColor red = QColor::fromRgba(theme::kRed);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 22, 24, 20);
  layout->setSpacing(12);

  auto* titleRow = new QHBoxLayout;
  titleRow->setSpacing(10);
  titleRow->addWidget(new IconGlyph(media_glyphs::kWarning, red, 26, this));
  titleRow->addWidget(roleLabel(QStringLiteral("Confirm Delete"), "title", this), 1);
  layout->addLayout(titleRow);

  // The text asks whether the user is sure about deleting this file from the list; the wider
  // question of the file on disk is left to the tile below.
  QLabel* question = roleLabel(QStringLiteral("ဤဖိုင်ကို စာရင်းထဲမှ ဖျက်ပစ်ရန် သေချာပါသလား?"), "body", this);
  question->setFont(myanmarFont(15));
  layout->addWidget(question);

  m_tile = new QWidget(this);
  m_tile->setObjectName(QStringLiteral("physicalTile"));
  // Has Qt paint the style sheet's background for this plain widget; the fill and border set in
  // showTick() rely on it.
  m_tile->setAttribute(Qt::WA_StyledBackground);
  auto* tile = new QVBoxLayout(m_tile);
  tile->setContentsMargins(12, 10, 12, 10);
  tile->setSpacing(2);
  // The box's text is a label beside it, so that it wraps in a narrow window; a press on it ticks too.
  const QString boxText = QStringLiteral("Delete physical file from storage");
  m_box = new QCheckBox(m_tile);
  m_box->setObjectName(QStringLiteral("physicalBox"));
  m_box->setAccessibleName(boxText);
  m_boxText = new QLabel(boxText, m_tile);
  m_boxText->setObjectName(QStringLiteral("physicalText"));
  m_boxText->setWordWrap(true);
  m_boxText->setStyleSheet(QStringLiteral("color: #ffffff; font-size: 14px; font-weight: 600;"));
  // A QLabel has no clicked signal, so presses on the text are caught in eventFilter().
  m_boxText->installEventFilter(this);
  auto* boxRow = new QHBoxLayout;
  boxRow->setSpacing(8);
  boxRow->addWidget(m_box, 0, Qt::AlignTop);
  boxRow->addWidget(m_boxText, 1);
  m_subtitle = new QLabel(m_tile);
  m_subtitle->setObjectName(QStringLiteral("physicalSubtitle"));
  m_subtitle->setFont(myanmarFont(13));
  m_subtitle->setWordWrap(true);
  tile->addLayout(boxRow);
  tile->addWidget(m_subtitle);
  layout->addWidget(m_tile);
  // Connected after m_subtitle and m_tile exist, because showTick() writes to both and
  // setChecked() below already sets it off.
  connect(m_box, &QCheckBox::toggled, this, &RemoveFileDialog::showTick);
  // The dialog opens with the box ticked: unless the user clears it, onDelete receives true and
  // the physical file is included.
  m_box->setChecked(true);
  // Called directly too, so the first look does not hang on the toggled signal, which is sent only
  // when the state changes.
  showTick(true);

  auto* cancel = dialogButton(QStringLiteral("CANCEL"), QColor(), this);
  auto* remove = dialogButton(QStringLiteral("DELETE"), red, this);
  remove->setObjectName(QStringLiteral("deleteButton"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The tick is read at the moment of the press, so onDelete gets the last state the user saw.
  connect(remove, &QPushButton::clicked, this, [this, onDelete = std::move(onDelete)] {
    if (onDelete) onDelete(m_box->isChecked());
    accept();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  buttons->addWidget(remove);
  layout->addLayout(buttons);
  cancel->setFocus();
}

// Toggling the box sends its toggled signal, so the tile and the subtitle follow just as for a
// press on the box itself. The release is consumed here; everything else goes on to QDialog.
bool RemoveFileDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_boxText && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    m_box->toggle();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Keeps words and colours in step with the box. Ticked, the line says the file is erased from the
// hard disk for good; unticked, that only the list entry goes and the file stays.
void RemoveFileDialog::showTick(bool ticked) {
  m_subtitle->setText(ticked ? QStringLiteral("Hard disk ထဲမှပါ အပြီးတိုင် ဖျက်မည်")
                             : QStringLiteral("စာရင်းသာဖျက်မည် (ဖိုင်ကျန်ခဲ့မည်)"));
  m_subtitle->setStyleSheet(ticked ? QStringLiteral("color: #ff8a80;")
                                   : QStringLiteral("color: rgba(255,255,255,150);"));
  // The selector names the tile by its object name, so the border and fill do not spread to the
  // labels and the box inside it. Renaming the tile in the constructor would lose this look.
  m_tile->setStyleSheet(
      ticked ? QStringLiteral("#physicalTile { background: rgba(229,57,53,40); border: 1px solid "
                              "rgba(229,57,53,120); border-radius: 12px; }")
             : QStringLiteral("#physicalTile { background: rgba(255,255,255,10); border: 1px solid "
                              "rgba(255,255,255,30); border-radius: 12px; }"));
}

}  // namespace korvane
