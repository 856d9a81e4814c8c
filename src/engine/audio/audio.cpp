/*
 * Plays one music track and many effects through SDL_mixer. An effect gets an id and a shared
 * clip, which a worker thread decodes; `update` then puts it on a channel once the clip is ready
 * and drops it when its sound is over. `device_` is null if no output could be opened, and music
 * and looping effects are then still recorded. The clip's `decoded` flag hands it from the worker
 * to the frame thread.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <bitset>
#include <cmath>
#include <filesystem>

#include "engine/audio/mp3.h"
#include "engine/base/log.h"
#include "engine/base/trace.h"
#include "engine/base/workers.h"
#include "engine/storage/files.h"

namespace kh {
namespace {

namespace fs = std::filesystem;

constexpr int kSampleRate = 44100;
// At this sample rate a buffer lasts about 23 ms.
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 64;
/// A chapter's effects fit many times over; its spoken lines, each heard once, would pile up.
constexpr std::size_t kCacheBytes = std::size_t{24} << 20;

// Expects a clamped volume; 0.5 becomes 64 of the mixer's 128.
int toMixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

/// Written so that NaN, which a damaged setting can hold, is silence.
float clampVolume(float volume) { return volume > 0 ? std::min(volume, 1.f) : 0.f; }

std::optional<fs::path> findOrReport(std::string_view file) {
  auto path = files().find(file);
  if (!path) files().reportMissing(file);
  return path;
}

/// The open output device of SDL_mixer.
class Output {
 public:
  Output() {
    initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = initialised_ && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
    if (!open_) {
      logError("no sound device, playing silently: {}", SDL_GetError());
      return;
    }
    // Decoders otherwise load on first use, which could be on two threads at once.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // `Device::start` walks exactly this many channels; the mixer's own default is 8.
    Mix_AllocateChannels(kChannelCount);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  // Undoes the constructor in reverse, and only the steps that succeeded.
  ~Output() {
    if (open_) Mix_CloseAudio();
    Mix_Quit();
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool isOpen() const { return open_; }

 private:
  bool initialised_ = false;
  bool open_ = false;
};

}  // namespace

struct Audio::Clip {
  /// On failure returns why.
  std::optional<std::string> decode(const fs::path& path) {
    // MP3 files go through `decodeMp3`; the rest are left to SDL_mixer, which converts them
    // itself. The comparison is case-sensitive.
    if (path.extension() == ".mp3") {
      int rate = 0;
      int channels = 0;
      // The samples must be made in the device's format, as `Mix_QuickLoad_RAW` converts nothing.
      Mix_QuerySpec(&rate, nullptr, &channels);
      std::string reason;
      auto decodedSamples = decodeMp3(path, rate, channels, reason);
      if (!decodedSamples) return reason;
      samples = std::move(*decodedSamples);
      // The chunk only points into `samples`, so they are moved to their final place first and
      // must not change afterwards.
      chunk.reset(Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size())));
    } else {
      chunk.reset(Mix_LoadWAV(path.c_str()));
    }
    if (!chunk) return Mix_GetError();
    return std::nullopt;
  }

  /// What `chunk` points into, if it does not own its samples.
  std::vector<std::uint8_t> samples;
  /// Belongs to the decoding thread until `decoded` is set; then null if the file was no good.
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
  // Set after `chunk` is written. A thread that reads true therefore also sees the finished chunk.
  std::atomic<bool> decoded = false;

  // Tests `decoded` first, so the chunk is not touched while the worker may be writing it. Clips
  // in decoding count as 0.
  std::size_t bytes() const { return decoded && chunk ? chunk->alen : 0; }
};

class Audio::Device {
 public:
  bool isOpen() const { return output_.isOpen(); }

  void playMusic(std::string_view file, const fs::path& path) {
    // SDL_mixer would let its decoder fill the log with complaints.
    if (path.extension() == ".mp3" && !isMp3(path)) return files().reportDamaged(file, kNotMp3);
    music_.reset(Mix_LoadMUS(path.c_str()));
    // The -1 repeats the track until it is freed.
    if (!music_ || Mix_PlayMusic(music_.get(), -1) != 0) files().reportDamaged(file, Mix_GetError());
  }
  // Freeing the music also halts it.
  void stopMusic() { music_.reset(); }

  std::shared_ptr<Clip> clip(std::string_view file, const fs::path& path) {
    // Also finds clips still in decoding, so a file is not queued twice, and failed ones, which
    // are not tried again while they stay cached.
    if (const auto found = clips_.find(file); found != clips_.end()) return found->second;
    // Checked before adding, so the cache can exceed the limit for a while. The limit equals about
    // 143 s of 16-bit stereo at 44100 Hz.
    if (cachedBytes() > kCacheBytes) releaseUnused();
    auto clip = clips_[std::string(file)] = std::make_shared<Clip>();
    // The job holds its own reference to the clip and its own copy of the name, since the caller's
    // view may be gone by the time it runs.
    decoder_.submit([clip, path, name = std::string(file), &reports = files()] {
      if (const auto failure = clip->decode(path)) reports.reportDamaged(name, *failure);
      // Set on failure too; otherwise `advance` would wait for this clip forever.
      clip->decoded = true;
    });
    return clip;
  }

  void releaseUnused() {
    // A count of 1 means that only the cache holds the clip. Effects in `playing_` and pending
    // decoding jobs each hold another reference.
    std::erase_if(clips_, [](const auto& entry) { return entry.second.use_count() == 1; });
  }

  /// A channel stays taken until `stop`, also after its sound has ended, so that stopping an effect
  /// that has just ended cannot cut another.
  std::optional<int> start(const Clip& clip, Loop loop) {
    // Takes the lowest free channel. With all of them taken the result is empty, and `advance`
    // lets the effect go.
    for (int channel = 0; channel < kChannelCount; ++channel) {
      if (taken_[static_cast<std::size_t>(channel)]) continue;
      if (Mix_PlayChannel(channel, clip.chunk.get(), loop == Loop::Yes ? -1 : 0) < 0) break;
      taken_.set(static_cast<std::size_t>(channel));
      return channel;
    }
    return std::nullopt;
  }

  void stop(int channel) {
    Mix_HaltChannel(channel);
    taken_.reset(static_cast<std::size_t>(channel));
  }

 private:
  std::size_t cachedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [file, clip] : clips_) bytes += clip->bytes();
    return bytes;
  }

  Output output_;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
  std::map<std::string, std::shared_ptr<Clip>, std::less<>> clips_;
  std::bitset<kChannelCount> taken_;
  /// Last, so that it has stopped before the output closes.
  Workers decoder_{1};
};

Audio::Audio() = default;

Audio::~Audio() = default;

void Audio::openDevice() {
  device_ = std::make_unique<Device>();
  if (!device_->isOpen()) device_.reset();
  // Volumes set before the device was opened were only stored, so they are applied now.
  setMusicVolume(musicVolume_);
  setEffectVolume(effectVolume_);
}

void Audio::playMusic(std::string_view file) {
  // `file` may be a view of music_.
  std::string next(file);
  stopMusic();
  if (next.empty()) return;
  // Recorded before the file is looked up, so `music()` names the track even if it is missing or
  // there is no device.
  music_ = std::move(next);
  trace("music", music_);
  const auto path = findOrReport(music_);
  if (path && device_) device_->playMusic(music_, *path);
}

void Audio::stopMusic() {
  music_.clear();
  if (device_) device_->stopMusic();
}

SoundId Audio::playEffect(std::string_view file, Loop loop) {
  const SoundId id = ++lastId_;
  if (file.empty()) return id;
  trace("sound", file);
  const auto path = findOrReport(file);
  // Without a device nothing would tell when a single sound ends, so only loops are recorded.
  if (!path || (!device_ && loop == Loop::No)) return id;

  Playing effect{std::string(file), loop, device_ ? device_->clip(file, *path) : nullptr, std::nullopt};
  // A clip that is already decoded starts at once instead of waiting for `update`.
  if (advance(effect)) playing_.emplace(id, std::move(effect));
  return id;
}

void Audio::stopEffect(SoundId id) {
  const auto found = playing_.find(id);
  if (found == playing_.end()) return;
  // A channel is only ever assigned through `device_`, so one being set means the device is there.
  if (const auto channel = found->second.channel) device_->stop(*channel);
  playing_.erase(found);
}

void Audio::stopAllEffects() {
  while (!playing_.empty()) stopEffect(playing_.begin()->first);
}

void Audio::replaceEffect(SoundId& id, std::string_view file, Loop loop) {
  // An id of 0, as in a channel that has not played yet, matches nothing.
  stopEffect(id);
  id = playEffect(file, loop);
}

std::vector<std::string> Audio::loopingEffects() const {
  std::vector<std::string> loops;
  for (const auto& [id, effect] : playing_) {
    if (effect.loop == Loop::Yes) loops.push_back(effect.file);
  }
  return loops;
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = clampVolume(volume);
  if (device_) Mix_VolumeMusic(toMixerVolume(musicVolume_));
}

void Audio::setEffectVolume(float volume) {
  effectVolume_ = clampVolume(volume);
  // The -1 addresses all channels at once.
  if (device_) Mix_Volume(-1, toMixerVolume(effectVolume_));
}

void Audio::update() {
  for (auto next = playing_.begin(); next != playing_.end();) {
    // Steps on before `stopEffect` may erase the entry, which would invalidate an iterator still
    // on it.
    auto& [id, effect] = *next++;
    if (!advance(effect)) stopEffect(id);
  }
}

// An effect with a channel lasts while that channel sounds. One without waits for its clip, then
// starts; a clip that failed to decode, or a lack of free channels, ends it here.
bool Audio::advance(Playing& effect) {
  if (effect.channel) return Mix_Playing(*effect.channel) != 0;
  if (!device_ || !effect.clip->decoded) return true;
  if (effect.clip->chunk) effect.channel = device_->start(*effect.clip, effect.loop);
  return effect.channel.has_value();
}

void Audio::releaseUnused() {
  if (device_) device_->releaseUnused();
}

SoundChannel::~SoundChannel() {
  // A single sound is left to ring out after its channel is gone.
  if (loop_ == Loop::Yes) stop();
}

void SoundChannel::play(std::string_view file, Loop loop) {
  audio().replaceEffect(id_, file, loop);
  loop_ = loop;
}

void SoundChannel::stop() {
  audio().stopEffect(id_);
  loop_ = Loop::No;
}

}  // namespace kh
