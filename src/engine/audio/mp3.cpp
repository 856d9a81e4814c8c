/*
 * Decodes an MP3 file with mpg123 and converts it through an SDL audio stream to the rate and
 * channel count asked for. Both functions go through `open`, so they agree on what counts as an
 * MP3 file. A failed decode returns nothing and leaves its cause in `reason`.
 */
#include "engine/audio/mp3.h"

#include <SDL.h>
#include <mpg123.h>

#include <array>
#include <memory>

namespace kh {
namespace {

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

Decoder open(const std::filesystem::path& path) {
  Decoder file(mpg123_new(nullptr, nullptr), mpg123_delete);
  if (!file) return file;
  mpg123_param(file.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  // Fixes the output as 16-bit samples in one format for the whole file, so a single converter
  // fits all of it.
  if (mpg123_open_fixed(file.get(), path.c_str(), MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16) !=
      MPG123_OK) {
    file.reset();
  }
  return file;
}

}  // namespace

// Only tries to open the file; damage further in shows up in `decodeMp3`.
bool isMp3(const std::filesystem::path& path) { return open(path) != nullptr; }

std::optional<std::vector<std::uint8_t>> decodeMp3(const std::filesystem::path& path, int rate, int channels,
                                                   std::string& reason) {
  const auto fail = [&reason](const char* why) {
    reason = why;
    return std::nullopt;
  };

  const Decoder file = open(path);
  if (!file) return fail(kNotMp3);
  long fileRate = 0;
  int fileChannels = 0;
  mpg123_getformat(file.get(), &fileRate, &fileChannels, nullptr);

  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
      SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(fileChannels), static_cast<int>(fileRate),
                         AUDIO_S16SYS, static_cast<Uint8>(channels), rate),
      SDL_FreeAudioStream);
  if (!converter) return fail(SDL_GetError());

  std::array<std::uint8_t, 32768> block{};
  for (int status = MPG123_OK; status != MPG123_DONE;) {
    std::size_t size = 0;
    // The last read may report the end and still deliver bytes, so `size` is passed on before the
    // loop ends.
    status = mpg123_read(file.get(), block.data(), block.size(), &size);
    if (status != MPG123_OK && status != MPG123_DONE) return fail("cut off or damaged MP3 data");
    if (SDL_AudioStreamPut(converter.get(), block.data(), static_cast<int>(size)) != 0)
      return fail(SDL_GetError());
  }
  // Releases what the converter holds back for resampling; without it the end of the sound would
  // be missing.
  SDL_AudioStreamFlush(converter.get());

  const int size = SDL_AudioStreamAvailable(converter.get());
  // Catches a file that opens and reads without error but yields no samples.
  if (size <= 0) return fail("holds no sound");
  std::vector<std::uint8_t> samples(static_cast<std::size_t>(size));
  SDL_AudioStreamGet(converter.get(), samples.data(), size);
  return samples;
}

}  // namespace kh
