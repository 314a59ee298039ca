/*
 * Builds the player's control commands, each a short text in the player's single-quoted syntax.
 * The functions keep no state and send nothing; the caller passes the returned text on.
 */
#include "core/commands/playback_commands.h"

#include "core/helpers/command_builder.h"

namespace korvane::cmd {

// With no arguments, fill() returns the pattern unchanged. The command words are the player's own
// spelling, so they must not be tidied: next is 'nxt' and previous is 'prev'.
QString play() { return fill(u"{'send':{'cmd':'play'}}", {}); }
QString stop() { return fill(u"{'send':{'cmd':'stop'}}", {}); }
QString previous() { return fill(u"{'send':{'cmd':'prev'}}", {}); }
QString next() { return fill(u"{'send':{'cmd':'nxt'}}", {}); }
QString fastBackward() { return fill(u"{'send':{'cmd':'fb'}}", {}); }
QString fastForward() { return fill(u"{'send':{'cmd':'ff'}}", {}); }
QString volumeDown() { return fill(u"{'send':{'cmd':'vol_minus'}}", {}); }
QString volumeUp() { return fill(u"{'send':{'cmd':'vol_plus'}}", {}); }
QString mute() { return fill(u"{'send':{'cmd':'mute'}}", {}); }
QString toggleQr() { return fill(u"{'send':{'cmd':'toggleqr'}}", {}); }
QString videoRatio() { return fill(u"{'send':{'cmd':'vratio'}}", {}); }
QString onScreenControls() { return fill(u"{'send':{'cmd':'v_ctrlbar'}}", {}); }
QString onScreenPlaylist() { return fill(u"{'send':{'cmd':'v_playlist'}}", {}); }
QString channelLeft() { return fill(u"{'send':{'cmd':'achl'}}", {}); }
QString channelStereo() { return fill(u"{'send':{'cmd':'achs'}}", {}); }
QString channelRight() { return fill(u"{'send':{'cmd':'achr'}}", {}); }
QString toggleRandomMode() { return fill(u"{'send':{'cmd':'togglerandommode'}}", {}); }
QString sing() { return fill(u"{'send':{'cmd':'sing'}}", {}); }
// The track number is sent as quoted text: 2 gives 'opt':'2'. The range is not checked here, so
// the caller must pass a track counted from 1.
QString audioTrack(int track) { return fill(u"{'send':{'cmd':'atrack', 'opt':'%1'}}", {Arg::number(track)}); }

}  // namespace korvane::cmd
