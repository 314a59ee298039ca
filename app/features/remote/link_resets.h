#pragma once

namespace korvane {

class ArtistsController;
class ServerDataController;
class WebsocketController;

// What the end of a link resets beyond the link itself. The controllers listen to the link's signals and
// reset their own part: on a lost link the artist lists and the on-screen keyboards; on a logout the
// artist lists and, in the player's state, the keyboards, the play state and the playback figures.
void connectLinkResets(const WebsocketController& link, ArtistsController* artists,
                       ServerDataController* serverData);

}  // namespace korvane
