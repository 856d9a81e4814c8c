/*
 * Simulates and draws the particles of one emitter. Each update() emits what is due, moves all
 * particles, then removes those whose life is over; draw() relies on that last step. A particle
 * draws its random values once, at birth, and afterwards only its offset, velocity and age change,
 * while its look is blended between a first and a last state.
 */
#include "engine/particle/particle_system.h"

#include "engine/render/texture.h"

namespace kh {

struct ParticleSystem::Particle {
  struct Look {
    float size = 0;
    float spin = 0;
    Shade shade;
  };

  // The order of the picks decides which random number goes where, so changing it changes the
  // effect for a given seed.
  Particle(const Emitter& emitter, Vec2 emitterInWorld) : birthplace(emitterInWorld) {
    life = emitter.life.pick();
    offset.x = emitter.x.pick();
    offset.y = emitter.y.pick();
    const float direction = toRadians(emitter.direction.pick());
    velocity = Vec2(std::cos(direction), std::sin(direction)) * emitter.speed.pick();
    radial = emitter.radial.pick();
    tangential = emitter.tangential.pick();
    first = {std::max(0.f, emitter.startSize.pick()), emitter.startSpin.pick(), emitter.startShade.pick()};
    // Needs first.size, so `first` must be set before. When the size is kept, no random number is
    // drawn for it.
    last = {emitter.endSize.middle < 0 ? first.size : std::max(0.f, emitter.endSize.pick()),
            emitter.endSpin.pick(), emitter.endShade.pick()};
  }

  void advance(float seconds, Vec2 gravity) {
    const float reach = offset.length();
    // A particle right on its birthplace has no outward direction; zero avoids dividing by zero.
    const Vec2 outward = reach > 0 ? offset / reach : Vec2();
    // (-y, x) is a quarter turn counter-clockwise: outward (1, 0) gives (0, 1).
    velocity += (gravity + outward * radial + Vec2(-outward.y, outward.x) * tangential) * seconds;
    // Uses the new velocity: from rest, a gravity of -10 over 0.1 seconds gives a velocity of -1
    // and an offset of -0.1.
    offset += velocity * seconds;
    age += seconds;
  }

  Look look() const {
    // update() leaves only particles with age below life, so life is above 0 here and t stays
    // below 1.
    const float t = age / life;
    return {std::lerp(first.size, last.size, t), std::lerp(first.spin, last.spin, t),
            lerp(first.shade, last.shade, t)};
  }

  Vec2 birthplace;  // In the world's space; the offset from it is in the node's.
  Vec2 offset;
  Vec2 velocity;
  float radial = 0;
  float tangential = 0;
  float age = 0;
  float life = 0;
  Look first;
  Look last;
};

ParticleSystem::ParticleSystem(std::string_view file) : emitter_(loadEmitter(file)) {
  // The default emitter names no picture, so none is asked for; texture_ then stays null and
  // draw() does nothing.
  if (emitter_.capacity > 0) texture_ = textures().get(emitter_.picture);
  restart();
}

// Defined here because destroying particles_ needs the complete Particle type.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::restart() {
  particles_.clear();
  elapsed_ = 0;
  due_ = 0;
  emitting_ = emitter_.capacity > 0;
}

bool ParticleSystem::isEmitting() const { return emitting_; }

int ParticleSystem::particleCount() const { return static_cast<int>(particles_.size()); }

ParticleSystem& ParticleSystem::setMotion(Motion motion) {
  motion_ = motion;
  return *this;
}

ParticleSystem& ParticleSystem::setRemoveWhenDone(bool remove) {
  removeWhenDone_ = remove;
  return *this;
}

void ParticleSystem::update(float seconds) {
  if (emitting_) emit(seconds);
  // Particles born in this step are moved by the whole step too.
  for (Particle& particle : particles_) particle.advance(seconds, emitter_.gravity);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  // hasEmitted_ keeps a system that has not yet produced a particle from removing itself. This
  // stays last, since the parent may have been the node's last owner.
  if (removeWhenDone_ && hasEmitted_ && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit(float seconds) {
  // The fraction carries over: 30 a second over 0.05 seconds makes 1.5, so one particle now and
  // two in the next step. The cap at the free places stops a full system from saving up a burst.
  due_ =
      std::min(due_ + emitter_.perSecond * seconds, static_cast<float>(emitter_.capacity - particleCount()));
  const Vec2 here = toWorld({});
  while (due_ >= 1) {
    particles_.emplace_back(emitter_, here);
    hasEmitted_ = true;
    due_ -= 1;
  }
  elapsed_ += seconds;
  // Particles already born live on after the stop. A duration of 0 still emits for one step.
  if (emitter_.duration >= 0 && elapsed_ >= emitter_.duration) stop();
}

void ParticleSystem::draw(Canvas& canvas, const Affine& toPixels) const {
  if (!texture_ || particles_.empty()) return;
  const Size picture = texture_->size();
  // Centres the picture on the origin and shrinks it to 1 by 1, so a particle's size is its side
  // in node units. A 64 by 32 picture is drawn square.
  const Affine toUnitSquare =
      Affine::scaling({1 / picture.width, 1 / picture.height}) * Affine::translation(-picture.centre());
  const Affine fromWorld = toWorldTransform().inverse();
  for (const Particle& particle : particles_) {
    // A free particle stays where it was born when the node moves, so its birthplace is brought
    // back into the node's present space. Otherwise the particle follows the node.
    const Vec2 origin = motion_ == Motion::Free ? fromWorld(particle.birthplace) : Vec2();
    const auto [size, spin, shade] = particle.look();
    const Affine placed = Affine::placing(origin + particle.offset, spin, {size, size});
    canvas.drawImage(*texture_, {{}, picture}, toPixels * placed * toUnitSquare, shade.tinted(tint()),
                     emitter_.blend);
  }
}

}  // namespace kh
