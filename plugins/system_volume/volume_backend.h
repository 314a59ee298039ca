// Where the system volume comes from: the sound server of the platform, or a fake in tests. Every call
// answers exactly once, later or at once, on the UI thread.
#pragma once

#include <engine/channels.h>

#include <functional>

class VolumeBackend {
 public:
  using Done = std::function<void(const engine::MethodResult&)>;
  virtual ~VolumeBackend() = default;

  // The output level, 0.0 to 1.0.
  virtual void volume(Done done) = 0;
  // Sets the output level; the level is already in 0.0 to 1.0.
  virtual void setVolume(double level, Done done) = 0;
  // Whether the output is muted (bool).
  virtual void muted(Done done) = 0;
  virtual void setMuted(bool muted, Done done) = 0;
};
