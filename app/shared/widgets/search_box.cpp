/*
 * Joins a method dropdown, a text field and a clear button in one rounded box and turns their
 * events into its own signals. Data runs two ways: the page pushes values in through showMethod()
 * and showText(), which block the signals of the part they change, and user changes go out as
 * signals. This keeps a page that answers a change by showing the new value from setting off
 * another change.
 */
#include "shared/widgets/search_box.h"

#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/tool_icon_button.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>

namespace korvane {

SearchBox::SearchBox(const QString& hint, const QColor& accent, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("searchBox"));
  setFixedHeight(kHeight);
  setMinimumWidth(220);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 0, 4, 0);
  row->setSpacing(8);

  m_method = new QComboBox(this);
  m_method->setObjectName(QStringLiteral("searchMethod"));
  m_method->setAccessibleName(QStringLiteral("Search method"));
  // The upper-case word is for display; the lower-case one is the item's data, which
  // methodChosen() reports and showMethod() looks up.
  for (const char* method : {"start", "contain", "end"})
    m_method->addItem(QString::fromLatin1(method).toUpper(), QString::fromLatin1(method));
  m_method->setStyleSheet(
      QStringLiteral("QComboBox { color: %1; background: transparent; border: none;"
                     " font-size: 12px; font-weight: 700; padding: 2px 4px; }"
                     "QComboBox:focus { border: 1px solid rgba(255,255,255,160); border-radius: 6px; }"
                     "QComboBox::drop-down { width: 14px; border: none; }"
                     "QComboBox QAbstractItemView { background: #1b2230; color: %1;"
                     " selection-background-color: rgba(255,255,255,30); }")
          .arg(accent.name()));
  row->addWidget(m_method);

  auto* divider = new QWidget(this);
  divider->setAttribute(Qt::WA_StyledBackground);
  divider->setStyleSheet(QStringLiteral("background: rgba(255,255,255,45);"));
  divider->setFixedSize(1, 22);
  row->addWidget(divider);

  m_field = new QLineEdit(this);
  m_field->setObjectName(QStringLiteral("searchField"));
  m_field->setPlaceholderText(hint);
  m_field->setAccessibleName(hint);
  m_field->setFrame(false);
  m_field->setStyleSheet(QStringLiteral("QLineEdit { color: white; background: transparent; border: none;"
                                        " font-size: 15px; selection-background-color: %1; }")
                             .arg(accent.name()));
  // Watching the field from here reports its focus without a subclass of QLineEdit.
  m_field->installEventFilter(this);
  row->addWidget(m_field, 1);

  m_clear = new ToolIconButton(
      media_glyphs::kClose, QColor(255, 255, 255, 200), QStringLiteral("Clear search"),
      [this] { emit clearPressed(); }, this);
  m_clear->setFixedSize(34, 34);
  row->addWidget(m_clear);

  // activated comes from the user's choice, not from setCurrentIndex(). It also comes when the
  // entry already shown is chosen again, so methodChosen() may repeat a method.
  connect(m_method, &QComboBox::activated, this,
          [this](int index) { emit methodChosen(m_method->itemData(index).toString()); });
  // textChanged, not textEdited: text set through the accessibility interface counts too; showText
  // pushes the model's value in with the signals blocked.
  connect(m_field, &QLineEdit::textChanged, this, &SearchBox::textEdited);
  // Return gives up the focus, which eventFilter() then reports as fieldFocusChanged(false); the
  // text stays as it is.
  connect(m_field, &QLineEdit::returnPressed, m_field, [this] { m_field->clearFocus(); });
}

void SearchBox::showMethod(const QString& method) {
  const QSignalBlocker block(m_method);
  const int index = m_method->findData(method);
  // An unknown method gives -1 and leaves the present entry; setting -1 would empty the dropdown.
  if (index >= 0) m_method->setCurrentIndex(index);
}

void SearchBox::showText(const QString& text) {
  const QSignalBlocker block(m_field);
  // Equal text is not set again, as setText() would clear the field's undo history.
  if (m_field->text() != text) m_field->setText(text);
  m_field->setCursorPosition(int(text.size()));
}

bool SearchBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_field && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
    emit fieldFocusChanged(event->type() == QEvent::FocusIn);
  // Passing the event on lets the field still handle its own focus change.
  return QWidget::eventFilter(watched, event);
}

void SearchBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 255, 255, 36), 1));
  p.setBrush(QColor(255, 255, 255, 18));
  // The half-pixel inset puts the 1 wide outline on whole pixels; half the height as radius rounds
  // the ends fully.
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kHeight / 2.0, kHeight / 2.0);
}

}  // namespace korvane
