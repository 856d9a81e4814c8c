#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/action/action.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

/// The words that timed behaviour is written in:
///
///     lid.run(sequence(delay(1), backOut(moveBy(0.5f, {0, 80})), [this] { reveal(); }));
///
/// Times are seconds, angles degrees clockwise. Each action starts from the value its node has when its
/// own turn comes.
namespace kh {

/// Moves add up: two at once, or a move and a position set from outside, both take effect.
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, Vec2 scale);
/// Takes the shorter way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr fadeTo(float seconds, int opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color color);
/// Hides and shows the node `blinks` times, and ends with the visibility it began with.
ActionPtr blink(float seconds, int blinks);
/// For a sprite: shows each picture in turn and stays on the last.
ActionPtr animate(std::vector<std::string> pictures, float secondsEach);
/// For a ProgressBar: fills it to `fraction`, from 0 to 1.
ActionPtr progressTo(float seconds, float fraction);
/// Calls `apply` with the progress, from 0 to 1, in every step.
ActionPtr tween(float seconds, std::function<void(float progress)> apply);

ActionPtr delay(float seconds);
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 position);
ActionPtr removeSelf();
ActionPtr call(std::function<void()> function);

/// One after another, carrying left-over time on. Members that take no time and stand side by side are
/// one moment: all of them run, also when the first stops the sequence or removes the node.
ActionPtr sequence(std::vector<ActionPtr> members);
/// Side by side, for as long as the longest.
ActionPtr together(std::vector<ActionPtr> members);
ActionPtr repeat(std::uint32_t times, ActionPtr action);
ActionPtr forever(ActionPtr action);

ActionPtr backIn(ActionPtr action);
ActionPtr backOut(ActionPtr action);
ActionPtr backInOut(ActionPtr action);
ActionPtr sineOut(ActionPtr action);
ActionPtr sineInOut(ActionPtr action);
ActionPtr bounceInOut(ActionPtr action);

/// A member of a sequence: an action, or a function to call.
template <class T>
concept Step = std::convertible_to<T, ActionPtr> || std::invocable<T>;

template <Step... Steps>
std::vector<ActionPtr> actionList(Steps... steps) {
  std::vector<ActionPtr> list;
  list.reserve(sizeof...(steps));
  const auto append = [&list]<class T>(T step) {
    if constexpr (std::invocable<T>) {
      list.push_back(call(std::move(step)));
    } else {
      list.push_back(std::move(step));
    }
  };
  (append(std::move(steps)), ...);
  return list;
}

template <Step... Steps>
ActionPtr sequence(Steps... steps) {
  return sequence(actionList(std::move(steps)...));
}

template <Step... Steps>
ActionPtr together(Steps... steps) {
  return together(actionList(std::move(steps)...));
}

}  // namespace kh
