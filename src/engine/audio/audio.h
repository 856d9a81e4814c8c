#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/loop.h"

namespace kh {

/// Names one playing of an effect. Never 0 and never reused, so stopping a stale id stops nothing.
using SoundId = unsigned int;

/// One looping music track and many effects at once. Without a sound device it keeps the same books,
/// silently.
class Audio {
 public:
  Audio();
  ~Audio();

  /// Looks for a sound device, once and before anything plays. Finding none is logged.
  void openDevice();

  /// Replaces the music with `file`, looping from its start.
  void playMusic(std::string_view file);
  void stopMusic();
  /// The file being played, or the empty text.
  const std::string& music() const { return music_; }

  /// Returns at once; the file is decoded off the frame. An empty name is silently nothing.
  SoundId playEffect(std::string_view file, Loop loop = Loop::No);
  void stopEffect(SoundId id);
  void stopAllEffects();
  /// Stops the effect whose id is in `id`, plays `file` and leaves the new id there.
  void replaceEffect(SoundId& id, std::string_view file, Loop loop = Loop::No);
  /// Whether the effect is still sounding or about to. Without a device only loops count.
  bool isPlaying(SoundId id) const { return playing_.contains(id); }
  /// The files of the effects that go on until someone stops them.
  std::vector<std::string> loopingEffects() const;

  /// Volumes run from 0 to 1 and also apply to what is playing.
  void setMusicVolume(float volume);
  void setEffectVolume(float volume);
  float musicVolume() const { return musicVolume_; }
  float effectVolume() const { return effectVolume_; }

  /// Starts the effects whose decoding is done and forgets those that have ended.
  void update();
  /// Lets go of decoded effects that are not playing.
  void releaseUnused();

 private:
  class Device;
  struct Clip;
  struct Playing {
    std::string file;
    Loop loop;
    std::shared_ptr<Clip> clip;
    /// Set once the clip is decoded and sounding.
    std::optional<int> channel;
  };

  /// Starts `effect` if its turn has come; false once it is over.
  bool advance(Playing& effect);

  std::unique_ptr<Device> device_;
  std::map<SoundId, Playing> playing_;
  SoundId lastId_ = 0;
  std::string music_;
  float musicVolume_ = 1;
  float effectVolume_ = 1;
};

Audio& audio();

/// A place for one effect at a time: a new one cuts the one before, and a loop ends with the channel,
/// so it cannot outlive the scene that holds it.
class SoundChannel {
 public:
  SoundChannel() = default;
  SoundChannel(const SoundChannel&) = delete;
  SoundChannel& operator=(const SoundChannel&) = delete;
  ~SoundChannel();

  void play(std::string_view file, Loop loop = Loop::No);
  void stop();

 private:
  SoundId id_ = 0;
  Loop loop_ = Loop::No;
};

}  // namespace kh
