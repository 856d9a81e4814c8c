#include "engine/widget/scroll_view.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/widget/reach.h"

namespace kh {
namespace {

/// A finger that strays less than this is still tapping.
constexpr float kSlop = 8;
/// The share of a finger's travel that the content follows beyond an end.
constexpr float kGive = 0.4f;
/// The weight of the latest step in the finger's speed.
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kTopSpeed = 2500;
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.25f;

// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kBraking = 30;
constexpr float kSpring = 12;

}  // namespace

ScrollView::ScrollView(Size size, float contentHeight) : content_(add<Node>(0)) {
  setSize(size);
  content_.setSize({size.width, std::max(contentHeight, size.height)});
  content_.setY(size.height - content_.size().height);
  listenToTouches({.began = [this](const Touch& touch) { return grab(touch); },
                   .moved = [this](const Touch& touch) { drag(touch); },
                   .ended = [this](const Touch& touch) { letGo(touch.finger); },
                   .swallows = true});
}

ScrollView& ScrollView::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  if (!enabled && grip_) letGo(grip_->finger);
  return *this;
}

bool ScrollView::grab(const Touch& touch) {
  if (!touchEnabled_ || !showsAt(*this, touch.location)) return false;
  if (grip_ && grip_->finger != touch.finger) return false;
  grip_ = Grip{touch.finger, toLocal(touch.location).y};
  speed_ = 0;
  return true;
}

bool ScrollView::drag(const Touch& touch) {
  if (!grip_ || grip_->finger != touch.finger) return false;
  const float travel = toLocal(touch.location).y - grip_->y;
  if (!grip_->drags && std::abs(travel) < kSlop) return false;
  grip_->drags = true;
  grip_->y += travel;
  draggedThisStep_ += travel;

  const float y = content_.position().y;
  const float unresisted = y + overshoot(y) * (1 / kGive - 1) + travel;
  content_.setY(unresisted - overshoot(unresisted) * (1 - kGive));
  return true;
}

void ScrollView::letGo(int finger) {
  if (!grip_ || grip_->finger != finger) return;
  grip_.reset();
  coasting_ = true;
}

void ScrollView::update(float seconds) {
  // The end of a touch goes unheard while input is off or the view is paused.
  if (grip_ && !input().isDown(grip_->finger)) letGo(grip_->finger);

  const float fingerSpeed = std::exchange(draggedThisStep_, 0) / seconds;
  if (grip_) {
    speed_ = std::clamp(std::lerp(speed_, fingerSpeed, kSpeedSmoothing), -kTopSpeed, kTopSpeed);
  } else if (content_.isBusy()) {
    coasting_ = false;
  } else if (coasting_) {
    coast(seconds);
  }
}

void ScrollView::coast(float seconds) {
  float y = content_.position().y + speed_ * seconds;
  speed_ *= std::exp(-(overshoot(y) == 0 ? kFriction : kBraking) * seconds);
  y -= overshoot(y) * (1 - std::exp(-kSpring * seconds));
  coasting_ = std::abs(speed_) > kRestSpeed || std::abs(overshoot(y)) > kRestDistance;
  content_.setY(coasting_ ? y : y - overshoot(y));
}

float ScrollView::overshoot(float y) const {
  return y - std::clamp(y, std::min(size().height - content_.size().height, 0.f), 0.f);
}

}  // namespace kh
