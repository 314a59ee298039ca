/*
 * Asks one question with two ways out: the constructor lays out badge, title, message and buttons,
 * and the caller's function runs only from the confirm button. The message is made as rich text by
 * messageHtml() and read back as plain text by messageText(), which finds the label by its object
 * name.
 */
#include "features/artists/confirm_playlist_dialog.h"

#include "features/library/library_dialogs.h"
#include "shared/widgets/dialog_backdrop.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/media_glyphs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace korvane {

ConfirmPlaylistDialog::ConfirmPlaylistDialog(int artistCount, const QColor& accent, int screenWidth,
                                             std::function<void()> onConfirm, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("confirmPlaylist"));
  DialogBackdrop::attach(this, DialogBackdrop::Look::Blurred);
  setWindowTitle(QStringLiteral("CONFIRM PLAYLIST"));
  setAccessibleName(windowTitle());
  setStyleSheet(
      QStringLiteral("QDialog { background: rgba(22,29,38,245); border: 1px solid rgba(255,255,255,40);"
                     " border-radius: 22px; } QLabel { background: transparent; }"));
  // 85% of the screen width but at least 320: a 1000 wide screen gives 850, a 300 wide one gives
  // 320 instead of 255.
  setFixedWidth(std::max(320, int(screenWidth * 0.85)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(28, 26, 28, 22);
  layout->setSpacing(14);

  auto* badge = new QWidget(this);
  badge->setFixedSize(64, 64);
  QColor tint = accent;
  // HexArgb below writes this alpha into the style; the plain colour name would drop it and paint
  // the badge opaque.
  tint.setAlpha(50);
  badge->setStyleSheet(
      QStringLiteral("background: %1; border-radius: 32px;").arg(tint.name(QColor::HexArgb)));
  auto* icon = new IconGlyph(media_glyphs::kAddToQueue, accent, 32, badge);
  // Centred by hand, as the badge has no layout: an icon 32 wide goes to (64 - 32) / 2 = 16.
  icon->move((64 - icon->width()) / 2, (64 - icon->height()) / 2);
  layout->addWidget(badge, 0, Qt::AlignHCenter);

  auto* title = new QLabel(QStringLiteral("CONFIRM PLAYLIST"), this);
  title->setStyleSheet(
      QStringLiteral("color: white; font-size: 20px; font-weight: 800; letter-spacing: 1px;"));
  layout->addWidget(title, 0, Qt::AlignHCenter);

  // The runs are the app's own texts and a number it counted: nothing of the player's is in this markup.
  auto* message = new QLabel(this);
  message->setObjectName(QStringLiteral("confirmMessage"));
  message->setTextFormat(Qt::RichText);
  message->setWordWrap(true);
  message->setAlignment(Qt::AlignCenter);
  message->setFont(myanmarFont(18));
  message->setText(messageHtml(artistCount, accent));
  layout->addWidget(message);

  auto* cancel = dialogButton(QStringLiteral("CANCEL"), QColor(), this);
  auto* confirm = dialogButton(QStringLiteral("CONFIRM"), accent, this);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The function is moved into the handler, so it lives as long as the connection. An empty one is
  // skipped, as calling it would throw; it runs before accept(), while the dialog is still open.
  connect(confirm, &QPushButton::clicked, this, [this, onConfirm = std::move(onConfirm)] {
    if (onConfirm) onConfirm();
    accept();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  buttons->addWidget(confirm);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  // The focus starts on the button that declines, so a key pressed in haste does not queue songs.
  cancel->setFocus();
}

QString ConfirmPlaylistDialog::messageHtml(int artistCount, const QColor& accent) {
  // Only this small piece goes through arg(), which fills both places in one call; the paragraph
  // around it, with its "160%", is joined on untouched.
  const QString bold = QStringLiteral("<b style=\"color:%1\">%2</b>");
  return QStringLiteral(
             "<p style=\"line-height:160%; color:rgba(255,255,255,210); font-family:'Pyidaungsu','Noto Sans "
             "Myanmar'; font-weight:300\">") +
         QStringLiteral("ရွေးချယ်ထားသော အဆိုတော် (") + bold.arg(accent.name(), QString::number(artistCount)) +
         QStringLiteral(") ဦး၏ သီချင်းများမှ တစ်ကြိမ်မှာ အပုဒ် (") + bold.arg(accent.name(), QStringLiteral("၅၀")) +
         QStringLiteral(") ကိုသာ Playlist ထဲသို့ ထည့်သွင်းပေးသွားပါမည်။ သေချာပါလား?</p>");
}

QString ConfirmPlaylistDialog::messageText() const {
  auto* message = findChild<QLabel*>(QStringLiteral("confirmMessage"));
  if (!message) return {};
  QTextDocument document;
  document.setHtml(message->text());
  return document.toPlainText();
}

}  // namespace korvane
