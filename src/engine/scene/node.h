#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/action/schedule.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/input/listeners.h"

namespace kh {

class Canvas;

inline constexpr int kNoTag = -1;

/// A place in the scene's tree, with a transform, actions, timers and listeners.
///
/// A parent owns its children, so a plain reference to a child is good for as long as the child stays
/// in the tree, and to the end of the step that removes it. Setters return the node and can be chained.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // The tree. Children draw by z, then in the order they were added or last given a z; negative z
  // draws behind the parent.

  /// Makes a T from `args` as a child at `z`.
  template <class T, class... Args>
  T& add(int z, Args&&... args) {
    return attach(std::make_shared<T>(std::forward<Args>(args)...), z);
  }
  /// Takes `child`, from its old parent if it has one. Whoever else holds it keeps it past this node.
  template <class T>
  T& attach(std::shared_ptr<T> child, int z = 0) {
    T& attached = *child;
    adopt(std::move(child), z);
    return attached;
  }
  /// Also ends the actions and timers of the node and all below it.
  void removeFromParent();

  Node* parent() const { return parent_; }
  std::span<const std::shared_ptr<Node>> children() const { return children_; }
  Node* childByTag(int tag) const;
  /// Calls `visit` for this node, then for all below it. It must not change the tree.
  void forEachInTree(const std::function<void(Node&)>& visit);

  int z() const { return z_; }
  Node& setZ(int z);
  /// Orders drawing and touches across the whole scene, before any z. Children do not inherit it.
  float globalZ() const { return globalZ_; }
  Node& setGlobalZ(float z) { return set(globalZ_, z); }
  int tag() const { return tag_; }
  Node& setTag(int tag) { return set(tag_, tag); }

  // Geometry: y up, degrees clockwise. The node's own space starts at the lower left corner of its
  // content; its anchor, a fraction of the content, is the point that stands at its position.

  Vec2 position() const { return position_; }
  Node& setPosition(Vec2 position) { return set(position_, position); }
  Node& setX(float x) { return set(position_.x, x); }
  Node& setY(float y) { return set(position_.y, y); }
  Vec2 scale() const { return scale_; }
  Node& setScale(Vec2 scale) { return set(scale_, scale); }
  Node& setScale(float scale) { return setScale({scale, scale}); }
  Node& setScaleX(float scale) { return set(scale_.x, scale); }
  Node& setScaleY(float scale) { return set(scale_.y, scale); }
  float rotation() const { return rotation_; }
  Node& setRotation(float degrees) { return set(rotation_, degrees); }
  Vec2 anchor() const { return anchor_; }
  Node& setAnchor(Vec2 anchor) { return set(anchor_, anchor); }
  Size size() const { return size_; }
  Node& setSize(Size size) { return set(size_, size); }

  virtual Affine toParentTransform() const;
  Affine toWorldTransform() const;
  Vec2 toWorld(Vec2 local) const { return toWorldTransform()(local); }
  Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse()(world); }

  /// The box round the scaled and turned node in its parent's space, hidden or not. At scale 0 it holds
  /// nothing.
  Rect boundingBox() const;
  /// Whether the bounding box holds a point of the parent's space.
  bool contains(Vec2 point) const { return boundingBox().contains(point); }
  /// Whether the bounding box lies under the finger.
  bool contains(const Touch& touch) const;
  /// Whether the bounding boxes of two children of one parent meet.
  bool overlaps(const Node& sibling) const { return boundingBox().intersects(sibling.boundingBox()); }

  // Looks. Hiding a node hides its children; opacity and colour do not pass to them.

  bool isVisible() const { return visible_; }
  Node& setVisible(bool visible) { return set(visible_, visible); }
  int opacity() const { return tint_.a; }
  /// Clamped to 0..255.
  Node& setOpacity(int opacity);
  Color color() const { return {tint_.r, tint_.g, tint_.b}; }
  /// Multiplies what the node draws; the colour's alpha is not used.
  Node& setColor(Color color) { return set(tint_, {color.r, color.g, color.b, tint_.a}); }

  // Time. It passes for a node while its scene is on stage and it is not paused.

  void run(ActionPtr action, int tag = kNoTag) { schedule_.run(*this, std::move(action), tag); }
  /// Runs a delay followed by a call: an action like any other, so stopping the actions cancels it.
  void after(float seconds, std::function<void()> callback);
  void stopAllActions() { schedule_.stopAllActions(); }
  void stopActions(int tag) { schedule_.stopActions(tag); }
  /// An action counts from `run` until it is stopped or its last callback has returned.
  int actionCount() const { return schedule_.actionCount(); }
  bool isBusy() const { return actionCount() > 0; }
  bool hasAction(int tag) const { return schedule_.hasAction(tag); }

  /// Timers go by key: setting a pending key again restarts it.
  void scheduleOnce(std::string_view key, float seconds, std::function<void()> callback);
  void scheduleEvery(std::string_view key, float seconds, std::function<void()> callback);
  void scheduleEveryFrame(std::string_view key, std::function<void()> callback);
  void unschedule(std::string_view key) { schedule_.cancelTimer(key); }
  void unscheduleAll() { schedule_.cancelAllTimers(); }
  bool isScheduled(std::string_view key) const { return schedule_.hasTimer(key); }

  /// Holds the actions, timers and listeners of this node alone.
  void setPaused(bool paused) { paused_ = paused; }
  /// The same for this node and all now below it.
  void setTreePaused(bool paused);
  bool isPaused() const { return paused_; }
  bool isOnStage() const { return onStage_; }
  bool isLive() const { return onStage_ && !paused_; }

  // Input. A node has one listener of each kind, which hears while the node is live, hidden or not.
  // The reference returned is for switching it, and lasts until the listener is replaced or removed.

  TouchListener& listenToTouches(TouchListener listener);
  void stopListeningToTouches() { touchListener_.reset(); }
  KeyListener& listenToKeys(KeyListener listener);

  /// Draws the node itself, not its children. Not called at opacity 0.
  virtual void draw(Canvas& /*canvas*/, const Affine& /*toPixels*/) const {}
  /// Whether the children are cut off at the edge of the content.
  virtual bool clipsChildren() const { return false; }
  /// What the bounding box is drawn round, in the node's own space.
  virtual Rect contentBox() const { return {{}, size_}; }

 protected:
  /// Called once a step while the node is live, after all actions and before the node's timers.
  virtual void update(float /*seconds*/) {}
  /// Colour and opacity in one.
  Color tint() const { return tint_; }

 private:
  friend class Director;
  friend class Input;

  template <class T>
  Node& set(T& field, T value) {
    field = value;
    return *this;
  }
  void adopt(std::shared_ptr<Node> child, int z);
  void insertChild(std::shared_ptr<Node> child);
  std::shared_ptr<Node> takeChild(const Node& child);
  void setOnStage(bool onStage);
  void halt();

  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  Vec2 position_;
  Vec2 scale_{1, 1};
  Vec2 anchor_;
  Size size_;
  float rotation_ = 0;
  float globalZ_ = 0;
  int z_ = 0;
  int tag_ = kNoTag;
  Color tint_ = kWhite;
  bool visible_ = true;
  bool paused_ = false;
  bool onStage_ = false;
  std::shared_ptr<TouchListener> touchListener_;
  std::shared_ptr<KeyListener> keyListener_;
  Schedule schedule_;
};

}  // namespace kh
