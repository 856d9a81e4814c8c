#pragma once

#include <optional>
#include <vector>

#include "chapters/home/common/housework_scene.h"

namespace kh {

/// The activity of tapping things into place. Each can be tapped once, from when it is offered.
class TidyUp {
 public:
  /// Where and how a thing belongs.
  struct Place {
    Vec2 position;
    float rotation = 0;
    /// Empty if it keeps the one it has.
    std::string_view picture = {};
  };

  explicit TidyUp(HouseworkScene& scene) : scene_(scene) {}

  /// Things are numbered from 0 as they are added.
  void add(Sprite& sprite, const Place& place) { things_.push_back({sprite, place}); }
  std::size_t size() const { return things_.size(); }
  /// After the delay an arrow bobs `arrowHeight` above the thing.
  void offer(std::size_t index, float arrowHeight, float delaySeconds);

  /// The first thing at `point` that is on offer.
  std::optional<std::size_t> thingAt(Vec2 point) const;
  void putInPlace(std::size_t index);
  bool isDone() const;

 private:
  enum class State { Waiting, Offered, Placed };
  struct Thing {
    Sprite& sprite;
    Place place;
    State state = State::Waiting;
  };

  HouseworkScene& scene_;
  std::vector<Thing> things_;
};

}  // namespace kh
