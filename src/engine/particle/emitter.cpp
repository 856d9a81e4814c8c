/*
 * Turns a particle file into an Emitter and draws each particle's random values from its spreads.
 * loadEmitter() parses the property list and readEmitter() checks it and fills the fields; a
 * DamagedAsset thrown on the way ends in the default emitter, which emits nothing. Most keys may
 * be missing and then count as 0.
 */
#include "engine/particle/emitter.h"

#include "engine/base/random.h"
#include "engine/storage/parse_asset.h"
#include "engine/storage/property_list.h"

namespace kh {
namespace {

constexpr float kMaxParticles = 10000;
// Keeps the default emission rate finite when the lifespan is 0.
constexpr float kShortestLife = 0.01f;
constexpr float kGravityEmitter = 0;
constexpr float kBlendFactorOne = 1;

Spread readSpread(const Property& list, std::string_view middle, std::string_view variance) {
  return {list.numberOr(middle, 0), list.numberOr(variance, 0)};
}

Spread readSpread(const Property& list, const std::string& key) {
  return readSpread(list, key, key + "Variance");
}

ShadeSpread readShade(const Property& list, const std::string& key) {
  const auto channel = [&](const char* name) {
    // The channel name comes last: "startColorRed" goes with "startColorVarianceRed".
    return readSpread(list, key + name, key + "Variance" + name);
  };
  return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

Emitter readEmitter(const Property& list, std::string_view file) {
  if (const float type = list.numberOr("emitterType", kGravityEmitter); type != kGravityEmitter) {
    throw DamagedAsset("emitterType {} is not supported", type);
  }
  const float count = list["maxParticles"].number();
  // Checked as a float, before the cast to int; a fraction is then cut off, so 12.7 gives 12.
  if (count < 1 || count > kMaxParticles) {
    throw DamagedAsset("maxParticles is {}, not 1 to {}", count, kMaxParticles);
  }
  const Spread life = readSpread(list, "particleLifespan");
  // The default rate just keeps the system full: 100 particles that live 2 seconds need 50 a
  // second. With a lifespan of 0 it is 100 / 0.01 = 10000.
  const float perSecond = list.numberOr("emissionRate", count / std::max(life.middle, kShortestLife));
  if (life.middle < 0 || perSecond < 0) throw DamagedAsset("particleLifespan or emissionRate is negative");
  // A missing duration becomes -1, which means no end. The destination factor alone decides the
  // blend. Positions have a middle of 0, so particles scatter round the node's origin.
  return {
      .capacity = static_cast<int>(count),
      .perSecond = perSecond,
      .duration = list.numberOr("duration", -1),
      .picture = assetBeside(file, list["textureFileName"].text()),
      .blend = list.numberOr("blendFuncDestination", 0) == kBlendFactorOne ? Blend::Additive : Blend::Normal,
      .life = life,
      .x = {0, list.numberOr("sourcePositionVariancex", 0)},
      .y = {0, list.numberOr("sourcePositionVariancey", 0)},
      .direction = readSpread(list, "angle"),
      .speed = readSpread(list, "speed"),
      .gravity = {list.numberOr("gravityx", 0), list.numberOr("gravityy", 0)},
      .radial = readSpread(list, "radialAcceleration", "radialAccelVariance"),
      .tangential = readSpread(list, "tangentialAcceleration", "tangentialAccelVariance"),
      .startSize = readSpread(list, "startParticleSize"),
      .endSize = readSpread(list, "finishParticleSize"),
      .startSpin = readSpread(list, "rotationStart"),
      .endSpin = readSpread(list, "rotationEnd"),
      .startShade = readShade(list, "startColor"),
      .endShade = readShade(list, "finishColor"),
  };
}

}  // namespace

// A middle of 5 with a variance of 2 gives values between 3 and 7. Without variance no random
// number is used up, so adding one to a file shifts all later draws for the same seed.
float Spread::pick() const { return variance == 0 ? middle : middle + variance * randomBetween(-1, 1); }

Shade ShadeSpread::pick() const {
  // Clamped after the draw: 0.9 with a variance of 0.3 can reach 1.2, which becomes 1.
  const auto level = [](const Spread& channel) { return std::clamp(channel.pick(), 0.f, 1.f); };
  // The braces fix the order of the draws as red, green, blue, alpha, so a seed repeats the same
  // colours.
  return {level(r), level(g), level(b), level(a)};
}

Emitter loadEmitter(std::string_view file) {
  const auto read = [file](std::string_view xml) { return readEmitter(Property::parse(xml), file); };
  return parseAsset(file, read).value_or(Emitter());
}

}  // namespace kh
