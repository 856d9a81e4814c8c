/*
 * Simulates a clip that is dragged against the outline of a fixed plate. Callers give points in
 * pixels, which are converted to metres on the way in and back in clipPosition(). grab() ties the
 * clip to the finger with a mouse joint, pullTo() moves the joint's target, and step() lets the
 * clip follow as far as the plate allows. The joint pointer doubles as the sign that the clip is
 * held.
 */
#include "chapters/dinner/door_bell/lock/lock_world.h"

#include <utility>

#include "chapters/dinner/door_bell/lock/shape_cache.h"

namespace kh {
namespace {

constexpr float kPixelsPerMetre = 32;
constexpr float kGravity = -5;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;

constexpr float kGripForcePerKilo = 1000;
constexpr float kGripHertz = 5;
constexpr float kGripDamping = 0.7f;

b2Vec2 toMetres(Vec2 point) { return {point.x / kPixelsPerMetre, point.y / kPixelsPerMetre}; }

}  // namespace

LockWorld::LockWorld(Vec2 plate, Vec2 clip) : renderer_(kPixelsPerMetre), world_({0, kGravity}) {
  // The shape file has to be loaded before addBody() looks up its fixtures by name.
  initPhysics();
  ShapeCache::getInstance().addShapesWithFile("LockPuzzle.plist");
  plate_ = &addBody(b2_staticBody, plate, "RTB_LockPuzzle_BackTransparent");
  clip_ = &addBody(b2_dynamicBody, clip, "Pencil_Brush");
}

void LockWorld::initPhysics() {
  world_.SetAllowSleeping(false);
  // Keeps a clip that is pulled fast from passing through the plate within one step.
  world_.SetContinuousPhysics(true);
  world_.SetContactListener(&contacts_);
  renderer_.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit | b2Draw::e_aabbBit | b2Draw::e_pairBit |
                     b2Draw::e_centerOfMassBit);
  world_.SetDebugDraw(&renderer_);
}

b2Body& LockWorld::addBody(b2BodyType type, Vec2 position, std::string_view shape) {
  b2BodyDef definition;
  definition.type = type;
  definition.position = toMetres(position);
  // The clip may slide but not turn, which also makes the angle 0 in step() correct.
  definition.fixedRotation = true;
  b2Body& body = *world_.CreateBody(&definition);
  ShapeCache::getInstance().addFixturesToBody(body, shape);
  return body;
}

void LockWorld::grab(Vec2 point) {
  letGo();
  b2MouseJointDef grip;
  grip.bodyA = plate_;
  grip.bodyB = clip_;
  // Box2D turns off collisions between jointed bodies by default. The plate is the joint's other
  // body, so without this the clip could be pulled straight through it.
  grip.collideConnected = true;
  grip.target = toMetres(point);
  // Scaled by mass, so the pull is capped at an acceleration of 1000 m/s² whatever the clip
  // weighs.
  grip.maxForce = kGripForcePerKilo * clip_->GetMass();
  // Turns 5 Hz and a damping ratio of 0.7 into spring values. The static plate has no mass, so the
  // clip's mass alone counts.
  b2LinearStiffness(grip.stiffness, grip.damping, kGripHertz, kGripDamping, plate_, clip_);
  grip_ = static_cast<b2MouseJoint*>(world_.CreateJoint(&grip));
}

void LockWorld::pullTo(Vec2 point) { grip_->SetTarget(toMetres(point)); }

void LockWorld::letGo() {
  // Clearing the pointer along with the joint makes a second call harmless and isHeld() false.
  if (grip_) world_.DestroyJoint(std::exchange(grip_, nullptr));
}

// The world steps even without a hold, and gravity would move the clip, so it is put back where it
// was before the step.
void LockWorld::step(float seconds) {
  const b2Vec2 before = clip_->GetPosition();
  world_.Step(seconds, kVelocityIterations, kPositionIterations);
  if (isHeld()) return;
  clip_->SetTransform(before, 0);
  // Or the speed it gathers while it hangs there would jerk it away at the next grab.
  clip_->SetLinearVelocity({0, 0});
}

Vec2 LockWorld::clipPosition() const {
  return Vec2(clip_->GetPosition().x, clip_->GetPosition().y) * kPixelsPerMetre;
}

void LockWorld::draw(Canvas& canvas, const Affine& toPixels) const {
  renderer_.render(world_, canvas, toPixels);
}

}  // namespace kh
