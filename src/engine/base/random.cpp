#include "engine/base/random.h"

#include <random>

namespace kh {
namespace {

// The standard fixes this generator's output, but not that of its distributions.
std::mt19937 source;

}  // namespace

void seedRandom(std::uint32_t seed) { source.seed(seed); }

std::uint32_t randomNumber() { return static_cast<std::uint32_t>(source()); }

int randomBelow(int count) { return static_cast<int>(randomNumber() % static_cast<std::uint32_t>(count)); }

float randomBetween(float low, float high) {
  return low + (high - low) * static_cast<float>(randomNumber() >> 8) * 0x1p-24f;
}

}  // namespace kh
