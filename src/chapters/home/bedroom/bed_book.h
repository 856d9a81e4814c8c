#pragma once

#include <functional>

#include "chapters/home/common/housework_scene.h"

namespace kh {

/// The activity of carrying the book from the bed to the shelf.
class BedBook {
 public:
  BedBook(HouseworkScene& scene, std::function<void()> onShelved);

  /// Lets the book be taken, and shows where it belongs.
  void offer();

  /// Takes the book if it is at `point`. The other two do nothing unless it is held.
  bool pick(Vec2 point);
  void drag(Vec2 point);
  void release();
  bool isHolding() const { return state_ == State::Carried; }

 private:
  enum class State { Waiting, OnBed, Carried, Shelved };

  void showTheWay(float delaySeconds);
  void letGo(State state, Vec2 carriedPosition);

  HouseworkScene& scene_;
  std::function<void()> onShelved_;
  Sprite& onBed_;
  Sprite& carried_;
  State state_ = State::Waiting;
};

}  // namespace kh
