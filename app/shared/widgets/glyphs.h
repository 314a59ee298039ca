/*
 * Defines one UTF-16 code unit per icon. The values lie in Unicode's private use area, so they
 * show the intended picture only when drawn with the icon font. As inline constants they can be
 * included from many sources without duplicate definitions.
 */
#pragma once

// Glyphs of the Material Design icon font used by the shared visual parts, beyond the app-wide set in
// core/helpers/icons.h.
namespace korvane::glyphs {

// Names run alphabetically down to kVideocam. A wrong value still compiles and merely draws a
// different or missing glyph.
inline constexpr char16_t kAudiotrack = 0xe3a1;
inline constexpr char16_t kCloudOff = 0xe2c1;
inline constexpr char16_t kDoubleArrowRight = 0xeac9;
inline constexpr char16_t kFavorite = 0xe87d;
inline constexpr char16_t kFavoriteBorder = 0xe87e;
inline constexpr char16_t kFolder = 0xe2c7;
inline constexpr char16_t kHeadset = 0xe310;
inline constexpr char16_t kInbox = 0xe156;
inline constexpr char16_t kInfo = 0xe88e;
inline constexpr char16_t kMic = 0xe029;
inline constexpr char16_t kMovieFilter = 0xe43a;
inline constexpr char16_t kMusicNote = 0xe405;
inline constexpr char16_t kPlayCircle = 0xe1c4;
inline constexpr char16_t kQueueMusic = 0xe03d;
inline constexpr char16_t kSlowMotionVideo = 0xe068;
inline constexpr char16_t kSpeaker = 0xe32d;
inline constexpr char16_t kSpeakerGroup = 0xe32e;
inline constexpr char16_t kStar = 0xe838;
inline constexpr char16_t kStorage = 0xe1db;
inline constexpr char16_t kVideocam = 0xe04b;

// This group is not in alphabetical order, so look through both before adding a name.
inline constexpr char16_t kVolumeDown = 0xe04d;
inline constexpr char16_t kSurroundSound = 0xe049;
inline constexpr char16_t kSpatialAudio = 0xebeb;
inline constexpr char16_t kFastRewind = 0xe020;
inline constexpr char16_t kSpatialAudioOff = 0xebe8;
inline constexpr char16_t kFastForward = 0xe01f;

}  // namespace korvane::glyphs
