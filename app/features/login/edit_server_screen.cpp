/*
 * Edits one saved player through form fields tied to the edit values held by the tablet
 * controller. The constructor hands those values to the fields, and handleUpdate() reads them
 * back, finds the saved entry by its id, replaces its details in the stored list and returns to
 * the connection page. The id is not on the form, so it must be set in the controller before an
 * update can find its player.
 */
#include "features/login/edit_server_screen.h"

#include "core/helpers/overlay.h"
#include "data/my_storage_controller.h"
#include "features/login/login_glyphs.h"
#include "features/login/player_editor_page.h"
#include "features/login/player_form_field.h"
#include "shared/theme/theme.h"
#include "shell/tabletmain_controller.h"

#include <QLoggingCategory>
#include <QVBoxLayout>

namespace korvane {

Q_DECLARE_LOGGING_CATEGORY(lcDiscovery)

EditServerScreen::EditServerScreen(MyStorageController* storage, TabletMainController* tablet,
                                   QWidget* parent)
    : QWidget(parent), m_storage(storage), m_tablet(tablet) {
  setObjectName("edit_server_screen");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Without both controllers the page stays empty and page() returns null.
  if (!m_tablet || !m_storage) {
    qCWarning(lcDiscovery) << "edit-player page without its controllers";
    return;
  }
  const QList<PlayerFormField*> fields{
      new PlayerFormField(login_glyphs::kLabel, QStringLiteral("Player Name"),
                          QStringLiteral("e.g. Living Room Player"), m_tablet->editServerNameField,
                          PlayerFormField::Kind::Text),
      new PlayerFormField(login_glyphs::kLan, QStringLiteral("IP Address"), QStringLiteral("192.168.1.10"),
                          m_tablet->editServerIpField, PlayerFormField::Kind::Address),
      new PlayerFormField(login_glyphs::kNumbers, QStringLiteral("Port Number"), QStringLiteral("8091"),
                          m_tablet->editServerPortField, PlayerFormField::Kind::Port)};
  m_page = new PlayerEditorPage(
      QStringLiteral("Edit Player Details"), fields, login_glyphs::kUpdate, QStringLiteral("Update Player"),
      theme::accentColour(), [this] { handleUpdate(); },
      [this] { m_tablet->setSelectedMenuIndex(PageId::Connection); }, this);
  layout->addWidget(m_page);
}

void EditServerScreen::handleUpdate() {
  if (!m_tablet || !m_storage) return;
  const QString id = m_tablet->editServerIdField().trimmed();
  // Holds its own reference to the entry found, as its flags are still needed after the loop. Null
  // entries are skipped and the first match wins.
  ServerItemPtr saved;
  for (const ServerItemPtr& item : m_storage->serverList().servers) {
    if (item && item->serverID == id) {
      saved = item;
      break;
    }
  }
  if (!saved) {
    // The player was deleted (or never saved) meanwhile: nothing to update, and the user is told so.
    Overlay::instance().showSnackBar(QStringLiteral("Update Failed"),
                                     QStringLiteral("This player is no longer in the list."),
                                     NoticeStyle::Error);
    m_tablet->setSelectedMenuIndex(PageId::Connection);
    return;
  }
  // Built from scratch instead of changing the saved entry in place; the id ties it to the entry
  // it replaces, and the typed values lose their surrounding spaces.
  ServerItem edited;
  edited.serverID = id;
  edited.serverName = m_tablet->editServerNameField().trimmed();
  edited.serverIP = m_tablet->editServerIpField().trimmed();
  edited.serverPort = m_tablet->editServerPortField().trimmed();
  // The form has no fields for these two flags, so they are carried over; otherwise the edited
  // player would fall back to the defaults of a new ServerItem.
  edited.isMatched = saved->isMatched;
  edited.isServerOnline = saved->isServerOnline;
  // The list is changed first, so that storing and refreshing both work with the new details.
  m_storage->serverList.edit().updateServer(edited);
  m_storage->storeServerList();
  m_storage->serverList.refresh();
  m_tablet->setSelectedMenuIndex(PageId::Connection);
  Overlay::instance().showSnackBar(QStringLiteral("Updated"),
                                   QStringLiteral("Player info updated successfully"), NoticeStyle::Success);
}

}  // namespace korvane
