/*
 * Builds the upload page and binds it to the upload controller, which holds the state the page
 * displays. A picked path goes from the picker to the controller, and the controller's observed
 * file name sets the text of the file line and the look of the Start button. Start hands the
 * server's address and port to the controller, whose uploading flag decides between the form and
 * the loading view and whose percentage drives the bar. The widgets have to be built before those
 * values are observed, because the observers write straight into them.
 */
#include "features/fileupload/file_upload_screen.h"

#include "core/helpers/icons.h"
#include "core/helpers/responsive.h"
#include "core/routes/page_ids.h"
#include "data/my_storage_controller.h"
#include "features/fileupload/file_glyphs.h"
#include "features/fileupload/file_picker.h"
#include "features/fileupload/file_upload_controller.h"
#include "features/networkdrive/file_page_parts.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/loading_indicator/twin_rings_indicator.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

Q_DECLARE_LOGGING_CATEGORY(lcUpload)

namespace korvane {

// Bare suffixes, without a dot or wildcard; _pickFile() hands the list to the picker as it stands.
const QStringList FileUploadScreen::kExtensions = {"webm", "mp4", "avi", "mkv", "mp3", "wav", "flac"};

namespace {

// Gives the two form buttons the same size, cursor and focus behaviour. The glyph is recorded as
// an int property and not drawn here: each caller sets the icon itself, because the Start button's
// icon changes colour with its state.
QPushButton* wideButton(char16_t glyph, const QString& label, QWidget* parent) {
  auto* b = new QPushButton(label, parent);
  b->setFixedHeight(55);
  b->setIconSize(QSize(24, 24));
  b->setCursor(Qt::PointingHandCursor);
  b->setFocusPolicy(Qt::StrongFocus);
  b->setProperty("glyph", int(glyph));
  return b;
}

}  // namespace

// The controllers are plain pointers that the page does not own, while the picker is moved in and
// lives as long as the page. The accent is read before build() runs, since the icons and style
// sheets made there use it.
FileUploadScreen::FileUploadScreen(FileUploadController* upload, WebsocketController* link,
                                   MyStorageController* storage, TabletMainController* tablet,
                                   std::unique_ptr<FilePicker> picker, QWidget* parent)
    : QWidget(parent),
      m_upload(upload),
      m_link(link),
      m_storage(storage),
      m_tablet(tablet),
      m_picker(std::move(picker)),
      m_accent(theme::accentColour()) {
  setObjectName(QStringLiteral("fileUploadScreen"));
  build();
  bind();
}

// Defined here and not in the header, where FilePicker is only forward-declared: the unique_ptr
// needs the complete type to delete it.
FileUploadScreen::~FileUploadScreen() = default;

void FileUploadScreen::build() {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // Filled in by appBar() with the row that takes the bar's buttons, so it can be used only after
  // that call.
  QHBoxLayout* actions = nullptr;
  QWidget* bar = file_page::appBar(QStringLiteral("Upload Media"), m_accent, m_tablet, &actions, this);
  if (auto* title = bar->findChild<QLabel*>(QStringLiteral("pageTitle")))
    title->setAlignment(Qt::AlignCenter);
  m_remote = file_page::remoteButton(m_accent, bar);
  actions->addWidget(m_remote);
  // The button's action holds a guarded pointer, which turns null if the tablet controller is
  // destroyed first; a press then does nothing.
  QPointer<TabletMainController> tablet(m_tablet);
  auto* myFiles = new ToolIconButton(
      file_glyphs::kFolderShared, m_accent, QStringLiteral("My Files"),
      [tablet] {
        if (tablet) tablet->setSelectedMenuIndex(PageId::UserFiles);
      },
      bar);
  myFiles->setObjectName(QStringLiteral("myFilesButton"));
  actions->addWidget(myFiles);
  column->addWidget(bar);

  // The stack must exist before the two builders run, because both give their view m_body as its
  // parent.
  m_body = new QStackedWidget(this);
  m_form = _buildUploadForm();
  m_loading = _buildLoadingView();
  m_body->addWidget(m_form);
  m_body->addWidget(m_loading);
  column->addWidget(m_body, 1);
}

// Lays out the file panel and the two buttons inside a scroll area, so that a low window can still
// reach Start. The file line and the Start button are left unfinished here; showName() gives them
// their text, colours and enabled state.
QWidget* FileUploadScreen::_buildUploadForm() {
  auto* scroller = new QScrollArea(m_body);
  KineticScroll::enable(scroller);
  scroller->setObjectName(QStringLiteral("uploadForm"));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setStyleSheet(theme::css::scrollArea({Qt::Vertical, 4, {}, 2, 0}));
  scroller->viewport()->setAutoFillBackground(false);
  // Created without a parent; setWidget() below passes its ownership to the scroll area.
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(24, 24, 24, 24);
  column->setSpacing(18);

  auto* panel = new QWidget(content);
  panel->setObjectName(QStringLiteral("filePanel"));
  // Lets the panel paint the background and border of its style sheet. The #filePanel selector
  // keeps that border off the labels inside the panel.
  panel->setAttribute(Qt::WA_StyledBackground);
  panel->setStyleSheet(
      QStringLiteral("#filePanel { background: rgba(255,255,255,0.05); border: 1px solid "
                     "rgba(255,255,255,0.10); border-radius: 18px; }"));
  auto* panelColumn = new QVBoxLayout(panel);
  panelColumn->setContentsMargins(20, 28, 20, 28);
  panelColumn->setSpacing(14);
  auto* cloud = new QLabel(panel);
  cloud->setPixmap(icons::icon(file_glyphs::kCloudUpload, m_accent, 80).pixmap(80, 80));
  cloud->setAlignment(Qt::AlignCenter);
  cloud->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
  panelColumn->addWidget(cloud);
  m_fileLine = plainTextLabel(QString(), panel);
  m_fileLine->setObjectName(QStringLiteral("fileLine"));
  m_fileLine->setAlignment(Qt::AlignCenter);
  m_fileLine->setWordWrap(true);
  panelColumn->addWidget(m_fileLine);
  column->addWidget(panel);

  m_select = wideButton(file_glyphs::kFileOpen, QStringLiteral("Select Media File"), content);
  m_select->setObjectName(QStringLiteral("selectButton"));
  m_select->setIcon(icons::icon(file_glyphs::kFileOpen, m_accent, 24));
  m_select->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; border: 1px solid %1; border-radius: 14px;"
                     " background: rgba(255,255,255,0.04); font-size: 15px; font-weight: 600; }"
                     "QPushButton:focus, QPushButton:hover { background: rgba(255,255,255,0.12); }")
          .arg(m_accent.name()));
  connect(m_select, &QPushButton::clicked, this, &FileUploadScreen::_pickFile);
  column->addWidget(m_select);

  // Gets no icon or style sheet here, as both depend on whether a file is chosen.
  m_start = wideButton(file_glyphs::kFileUpload, QStringLiteral("Start Upload"), content);
  m_start->setObjectName(QStringLiteral("startButton"));
  connect(m_start, &QPushButton::clicked, this, &FileUploadScreen::_uploadToServer);
  column->addWidget(m_start);
  column->addStretch(1);
  scroller->setWidget(content);
  content->setAutoFillBackground(false);  // setWidget turns it on
  return scroller;
}

// Builds the view shown during an upload. The equal stretches above and below keep the group
// vertically centred.
QWidget* FileUploadScreen::_buildLoadingView() {
  auto* view = new QWidget(m_body);
  view->setObjectName(QStringLiteral("loadingView"));
  auto* column = new QVBoxLayout(view);
  column->setSpacing(16);
  column->addStretch(1);
  m_rings = new TwinRingsIndicator(
      {QColor(0x21, 0x96, 0xF3), QColor(0xF4, 0x43, 0x36), QColor(0xFF, 0x98, 0x00)}, 100, view);
  column->addWidget(m_rings, 0, Qt::AlignHCenter);
  auto* title = new QLabel(QStringLiteral("Uploading File..."), view);
  title->setStyleSheet(
      QStringLiteral("color: white; font-size: 18px; font-weight: 600; background: transparent;"));
  column->addWidget(title, 0, Qt::AlignHCenter);
  auto* wait = new QLabel(QStringLiteral("ကျေးဇူးပြု၍ ခဏစောင့်ပါ"), view);
  wait->setStyleSheet(QStringLiteral("color: #9E9E9E; font-size: 14px; background: transparent;"));
  column->addWidget(wait, 0, Qt::AlignHCenter);
  m_progress = new QProgressBar(view);
  m_progress->setObjectName(QStringLiteral("uploadProgress"));
  m_progress->setAccessibleName(QStringLiteral("Upload progress"));
  // With a range of 0 to 100 the value and the printed percentage are the same: 37 shows as "37%".
  // QProgressBar ignores a value outside the range and keeps the last one.
  m_progress->setRange(0, 100);
  m_progress->setFormat(QStringLiteral("%p%"));
  m_progress->setFixedWidth(260);
  m_progress->setAlignment(Qt::AlignCenter);
  m_progress->setStyleSheet(
      QStringLiteral("QProgressBar { color: white; background: rgba(255,255,255,0.10); border: none;"
                     " border-radius: 7px; height: 18px; font-size: 12px; }"
                     "QProgressBar::chunk { background: %1; border-radius: 7px; }")
          .arg(m_accent.name()));
  column->addWidget(m_progress, 0, Qt::AlignHCenter);
  m_cancel = new QPushButton(QStringLiteral("Cancel"), view);
  m_cancel->setObjectName(QStringLiteral("cancelButton"));
  m_cancel->setCursor(Qt::PointingHandCursor);
  m_cancel->setFocusPolicy(Qt::StrongFocus);
  m_cancel->setStyleSheet(
      QStringLiteral("QPushButton { color: white; border: 1px solid rgba(255,255,255,0.4);"
                     " border-radius: 10px; padding: 8px 26px; background: transparent; }"
                     "QPushButton:focus, QPushButton:hover { background: rgba(255,255,255,0.12); }"));
  // Asks the controller to stop and leaves the view alone; the form returns when isUploading turns
  // false.
  connect(m_cancel, &QPushButton::clicked, this, [this] {
    if (m_upload) m_upload->cancelUpload();
  });
  column->addWidget(m_cancel, 0, Qt::AlignHCenter);
  column->addStretch(1);
  return view;
}

// Connects the controller's values to the widgets. Without a controller the page stays on the
// form, the stack's first widget, with an empty file line.
void FileUploadScreen::bind() {
  if (!m_upload) return;
  m_upload->selectedFileName.observe(this, [this](const QString& name) { showName(name); });
  // This observer is the one place that switches views, so the page follows the controller however
  // an upload starts or ends. The switch hides the form's buttons, hence the focus goes to Cancel
  // for keyboard use.
  m_upload->isUploading.observe(this, [this](bool uploading) {
    m_body->setCurrentWidget(uploading ? m_loading : m_form);
    if (uploading) m_cancel->setFocus();
  });
  m_upload->uploadPercent.observe(this, [this](int percent) { m_progress->setValue(percent); });
}

// Restyles the form for the current choice. The exact text "None" stands for no file: it shows the
// Burmese prompt in a dim colour and disables Start. A name such as "clip.mp4" is shown in white
// and enables it.
void FileUploadScreen::showName(const QString& name) {
  const bool none = name == QLatin1String("None");
  m_fileLine->setText(none ? QStringLiteral("မည်သည့်ဖိုင်မှ မရွေးရသေးပါ") : name);
  m_fileLine->setStyleSheet(
      QStringLiteral("color: %1; font-size: 15px; background: transparent; border: none;")
          .arg(none ? QStringLiteral("rgba(255,255,255,97)") : QStringLiteral("white")));
  m_start->setEnabled(!none);
  m_start->setIcon(icons::icon(file_glyphs::kFileUpload, none ? QColor(255, 255, 255, 61) : Qt::white, 24));
  // The alpha has to survive the trip into the style sheet, so the colour is written as HexArgb:
  // 0.8 becomes cc, and an accent of #2196f3 gives #cc2196f3. The default name() format would drop
  // it.
  QColor fill = m_accent;
  fill.setAlphaF(0.8);
  m_start->setStyleSheet(
      none ? QStringLiteral("QPushButton { color: rgba(255,255,255,61); background: rgba(255,255,255,0.06);"
                            " border: none; border-radius: 14px; font-size: 15px; font-weight: 600; }")
           : QStringLiteral("QPushButton { color: white; background: %1; border: none; border-radius: 14px;"
                            " font-size: 15px; font-weight: 600; }"
                            "QPushButton:focus, QPushButton:hover { border: 2px solid white; }")
                 .arg(fill.name(QColor::HexArgb)));
  // Passing null also deletes the installed shadow, so no pointer to it is kept. The check below
  // keeps the existing shadow when one file name replaces another.
  if (none) {
    m_start->setGraphicsEffect(nullptr);
  } else if (!m_start->graphicsEffect()) {
    auto* shadow = new QGraphicsDropShadowEffect(m_start);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 4);
    shadow->setColor(theme::alpha(m_accent, 110));
    m_start->setGraphicsEffect(shadow);
  }
}

bool FileUploadScreen::showsLoadingView() const { return m_body->currentWidget() == m_loading; }

// Opens the picker and returns nothing; the result arrives in the first callback and a failure in
// the second. The callbacks hold guarded pointers instead of the page, so they do not depend on
// the page still existing when the picker answers.
void FileUploadScreen::_pickFile() {
  if (!m_picker) return;
  QPointer<FileUploadController> upload(m_upload);
  QPointer<TabletMainController> tablet(m_tablet);
  m_picker->pickOne(
      this, kExtensions,
      [upload, tablet](std::optional<QString> path) {
        // No path or an empty one counts as no choice, and the earlier selection stays.
        if (!path || path->isEmpty() || !upload) return;
        upload->pickFile(*path);
        // Selects the upload page in the menu, whichever page was selected when the answer came.
        if (tablet) tablet->setSelectedMenuIndex(PageId::FileUpload);
      },
      [](const QString& error) { qCDebug(lcUpload).noquote() << "Error: " + error; });
}

// Collects the address from the connected server and the port from the stored settings at the
// moment of the press, so a changed server or port is picked up. A missing link, server or storage
// yields an empty string, which is passed on to the controller unchecked.
void FileUploadScreen::_uploadToServer() {
  if (!m_upload) return;
  const QString ip = m_link && m_link->currentServer() ? m_link->currentServer()->serverIP : QString();
  const QString port = m_storage ? m_storage->settings().tvmodePort : QString();
  m_upload->uploadToServer(m_link, ip, port);
}

void FileUploadScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The remote button gives up its place in the app bar at mobile width and returns when the page
  // grows.
  m_remote->setVisible(Responsive::classOf(this) != WidthClass::Mobile);
}

}  // namespace korvane
