/*
 * Keeps the tree of nodes and the transforms between their spaces. `children_` owns the children
 * and stays sorted by z, while `parent_` is a plain pointer that `insertChild` and `takeChild`
 * keep in step with it. Moving a node leaves its actions and timers running; removing it halts the
 * branch and hands it to the director, which keeps it until the step ends.
 */
#include "engine/scene/node.h"

#include "engine/action/actions.h"
#include "engine/scene/director.h"

namespace kh {

Node::~Node() {
  for (const auto& child : children_) {
    child->parent_ = nullptr;
    // One that is held elsewhere lives on, and must not call back into what dies here.
    if (child.use_count() > 1) child->halt();
  }
}

void Node::adopt(std::shared_ptr<Node> child, int z) {
  if (child->parent_) child->parent_->takeChild(*child);
  child->z_ = z;
  // The whole branch takes over the new parent's state, so nodes built off stage become live once
  // their root is on stage.
  child->setOnStage(onStage_);
  insertChild(std::move(child));
}

void Node::insertChild(std::shared_ptr<Node> child) {
  child->parent_ = this;
  // Finds the place after those of equal z: a new child at 0 among 0, 0, 1 becomes the third.
  const auto place =
      std::ranges::upper_bound(children_, child->z_, {}, [](const auto& node) { return node->z_; });
  children_.insert(place, std::move(child));
}

// `child` must be in this list, as the search result is used unchecked; callers come here through
// the child's own `parent_`. The returned pointer may be the last owner.
std::shared_ptr<Node> Node::takeChild(const Node& child) {
  const auto place = std::ranges::find(children_, &child, &std::shared_ptr<Node>::get);
  auto taken = std::move(*place);
  children_.erase(place);
  taken->parent_ = nullptr;
  return taken;
}

void Node::removeFromParent() {
  if (!parent_) return;
  // Retired before `halt`, as the tree may have held the last reference to this node.
  director().retire(parent_->takeChild(*this));
  halt();
}

void Node::halt() {
  forEachInTree([](Node& node) {
    node.onStage_ = false;
    // Cleared so that the branch is not still paused if it is attached again.
    node.paused_ = false;
    node.stopAllActions();
    node.unscheduleAll();
  });
}

void Node::setOnStage(bool onStage) {
  forEachInTree([onStage](Node& node) { node.onStage_ = onStage; });
}

void Node::setTreePaused(bool paused) {
  forEachInTree([paused](Node& node) { node.paused_ = paused; });
}

// Looks at direct children only and returns the first in z order.
Node* Node::childByTag(int tag) const {
  const auto found = std::ranges::find(children_, tag, [](const auto& child) { return child->tag_; });
  return found == children_.end() ? nullptr : found->get();
}

void Node::forEachInTree(const std::function<void(Node&)>& visit) {
  visit(*this);
  for (const auto& child : children_) child->forEachInTree(visit);
}

Node& Node::setZ(int z) {
  z_ = z;
  // Even an unchanged z moves the node behind its equals in the list, so it draws after them.
  // `owner` is kept because `takeChild` clears `parent_`.
  if (Node* owner = parent_) owner->insertChild(owner->takeChild(*this));
  return *this;
}

Node& Node::setOpacity(int opacity) {
  // Clamped before narrowing, or 300 would wrap to 44.
  return set(tint_.a, static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)));
}

Affine Node::toParentTransform() const {
  // The right-hand factor applies first and brings the anchor to the origin. With size 100 by 50
  // and anchor 0.5, the local point (50, 25) lands on `position_`.
  return Affine::placing(position_, rotation_, scale_) *
         Affine::translation({-anchor_.x * size_.width, -anchor_.y * size_.height});
}

Affine Node::toWorldTransform() const {
  return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Rect Node::boundingBox() const {
  // `bounds` would still give a box round the collapsed content; the negative size makes it hold
  // nothing.
  if (scale_.x == 0 || scale_.y == 0) return {position_, {-1, -1}};
  return toParentTransform().bounds(contentBox());
}

bool Node::contains(const Touch& touch) const {
  // The bounding box is in the parent's space, so the touch is brought there first.
  return contains(parent_ ? parent_->toLocal(touch.location) : touch.location);
}

void Node::after(float seconds, std::function<void()> callback) {
  run(sequence(delay(seconds), call(std::move(callback))));
}

void Node::scheduleOnce(std::string_view key, float seconds, std::function<void()> callback) {
  schedule_.setTimer(key, seconds, false, std::move(callback));
}

void Node::scheduleEvery(std::string_view key, float seconds, std::function<void()> callback) {
  schedule_.setTimer(key, seconds, true, std::move(callback));
}

void Node::scheduleEveryFrame(std::string_view key, std::function<void()> callback) {
  scheduleEvery(key, 0, std::move(callback));
}

TouchListener& Node::listenToTouches(TouchListener listener) {
  touchListener_ = std::make_shared<TouchListener>(std::move(listener));
  return *touchListener_;
}

KeyListener& Node::listenToKeys(KeyListener listener) {
  keyListener_ = std::make_shared<KeyListener>(std::move(listener));
  return *keyListener_;
}

}  // namespace kh
