#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kh {

inline constexpr const char* kNotMp3 = "not an MP3 file";

/// Whether the file begins as an MP3 file does. Quick enough for the frame.
bool isMp3(const std::filesystem::path& path);

/// Reads an MP3 file into interleaved 16-bit samples of the given rate and channel count. On failure
/// `reason` says why. Any thread may call it.
///
/// SDL_mixer could do this too, but it holds the mixer's lock meanwhile: the music would drop out, and
/// the frame would wait to start or stop any other sound.
std::optional<std::vector<std::uint8_t>> decodeMp3(const std::filesystem::path& path, int rate, int channels,
                                                   std::string& reason);

}  // namespace kh
