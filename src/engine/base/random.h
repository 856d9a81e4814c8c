#pragma once

#include <cstdint>
#include <iterator>

namespace kh {

/// Restarts the one source that all randomness comes from. The same seed gives the same numbers on any
/// machine.
void seedRandom(std::uint32_t seed);

/// 32 random bits.
std::uint32_t randomNumber();

/// From 0 to `count` - 1; `count` must be positive.
int randomBelow(int count);

float randomBetween(float low, float high);

/// One element of a range that is not empty.
template <class Range>
const auto& randomOf(const Range& range) {
  return *std::next(std::begin(range), randomBelow(static_cast<int>(std::size(range))));
}

}  // namespace kh
