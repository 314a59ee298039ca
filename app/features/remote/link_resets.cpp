#include "features/remote/link_resets.h"

#include "data/server_data_controller.h"
#include "features/artists/artists_controller.h"
#include "features/remote/websocket_controller.h"

namespace korvane {

void connectLinkResets(const WebsocketController& link, ArtistsController* artists,
                       ServerDataController* serverData) {
  if (artists) {
    QObject::connect(&link, &WebsocketController::linkLost, artists, &ArtistsController::resetArtists);
    QObject::connect(&link, &WebsocketController::loggedOut, artists, &ArtistsController::resetArtists);
  }
  if (serverData) {
    // A lost link keeps the play state, position and duration: the reconnect picks up where it was.
    QObject::connect(&link, &WebsocketController::linkLost, serverData,
                     &ServerDataController::resetForLostLink);
    QObject::connect(&link, &WebsocketController::loggedOut, serverData,
                     &ServerDataController::resetForLogout);
  }
}

}  // namespace korvane
