#pragma once

#include <box2d/box2d.h>

#include "chapters/dinner/door_bell/lock/debug_renderer.h"
#include "engine/scene/node.h"

namespace kh {

/// The lock needs no word of its contacts: BeginContact, EndContact, PreSolve and PostSolve stay empty.
class MyContactListener2 : public b2ContactListener {};

/// The physics of the chain lock: a fixed plate, and a clip that a finger pulls along its slot. As a node it
/// draws the world's outlines. Points are those of its parent.
class LockWorld : public Node {
 public:
  LockWorld(Vec2 plate, Vec2 clip);

  /// Takes hold of the clip at `point`, letting go of any earlier hold.
  void grab(Vec2 point);
  /// Only while the clip is held.
  void pullTo(Vec2 point);
  void letGo();
  bool isHeld() const { return grip_ != nullptr; }

  /// A clip that is not held stays where it is.
  void step(float seconds);
  Vec2 clipPosition() const;

  void draw(Canvas& canvas, const Affine& toPixels) const override;

 private:
  void initPhysics();
  b2Body& addBody(b2BodyType type, Vec2 position, std::string_view shape);

  MyContactListener2 contacts_;
  // Box2D draws through members that are not const.
  mutable DebugRenderer renderer_;
  mutable b2World world_;
  b2Body* plate_ = nullptr;
  b2Body* clip_ = nullptr;
  b2MouseJoint* grip_ = nullptr;
};

}  // namespace kh
