/*
 * Starts particle bursts in two ways: free functions add them to any parent at once, while the
 * layer goes through a timer and sets the place of the chapter burst itself. Both draw on the same
 * two style records.
 */
#include "runtime/particle_setup.h"

#include "engine/audio/audio.h"
#include "engine/particle/particle_system.h"
#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

struct BurstStyle {
  std::string_view sound;
  std::string_view particles;
  int z;
};

// The z in a style counts only for the layer's bursts; the free functions use the caller's.
constexpr BurstStyle kChapterBurst{"PARTICLE.mp3", "PhaseCompleteParticle.plist", 9990};
constexpr BurstStyle kToolBurst{"PARTICLE 1.mp3", "ToolCompleteParticle.plist", 10000};

void burst(Node& layer, const BurstStyle& style, Vec2 point) {
  audio().playEffect(style.sound);
  layer.add<ParticleSystem>(style.z, style.particles).setScale(designScale()).setPosition(point);
}

}  // namespace

void playBurst(Node& parent, Burst kind, Vec2 point, int z) {
  const BurstStyle& style = kind == Burst::ChapterComplete ? kChapterBurst : kToolBurst;
  AddParticle(parent, style.particles, point, Emission::Running, WhenDone::Remove, z);
  audio().playEffect(style.sound);
}

void addSparkles(Node& parent, Vec2 point, int z) {
  AddParticle(parent, kToolBurst.particles, point, Emission::Running, WhenDone::Remove, z);
}

void ParticleSetup::ResetParticle(Burst kind, Vec2 point, float delaySeconds) {
  // Kind and point are captured by value, as the arguments are gone when the timer fires.
  scheduleOnce("ResetTimer", delaySeconds, [this, kind, point] { ResetTimer(kind, point); });
}

void ParticleSetup::ResetTimer(Burst kind, Vec2 point) {
  if (kind == Burst::ChapterComplete) {
    // With a window 1000 high and an I5_Height of 100, the burst sits at y = 900.
    burst(*this, kChapterBurst, {winCentre().x, winSize().height - static_cast<float>(game.I5_Height)});
  } else {
    burst(*this, kToolBurst, point);
  }
}

}  // namespace kh
