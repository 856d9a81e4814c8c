// The actions that change a node's own values.
#include <optional>

#include "engine/action/actions.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"

namespace kh {
namespace {

// `begin` looks at the node as a run starts and returns the function that applies each progress.
template <class Begin>
class Tween final : public Action {
 public:
  Tween(float seconds, Begin begin) : Action(seconds), begin_(std::move(begin)) {}

 private:
  // `begin_` runs at every start, so a repeated tween sets out from where the node is by then, and
  // what its function remembers starts afresh.
  void onStart() override { apply_.emplace(begin_(target())); }
  void onSeek(double seconds) override {
    (*apply_)(duration() > 0 ? static_cast<float>(seconds / duration()) : 1);
  }

  // Must outlive `apply_`: the functions made by `animate` and `tween` refer to data held in here.
  Begin begin_;
  // Empty until the first start, as the function cannot be made without the node.
  std::optional<std::invoke_result_t<Begin, Node&>> apply_;
};

template <class Begin>
ActionPtr makeTween(float seconds, Begin begin) {
  return std::make_unique<Tween<Begin>>(seconds, std::move(begin));
}

template <class Work>
class Instant final : public InstantAction {
 public:
  explicit Instant(Work work) : work_(std::move(work)) {}

 private:
  void perform() override { work_(target()); }

  Work work_;
};

template <class Work>
ActionPtr makeInstant(Work work) {
  return std::make_unique<Instant<Work>>(std::move(work));
}

// Hides the node in the first half of each blink and shows it in the second, then puts back the
// visibility it had at the start.
class Blink final : public Action {
 public:
  Blink(float seconds, int blinks) : Action(seconds), blinks_(blinks) {}

 private:
  void onStart() override { wasVisible_ = target().isVisible(); }
  void onSeek(double seconds) override {
    // With 4 blinks in 2 s, the node is hidden until 0.25 s and shown until 0.5 s. The first test
    // also keeps a duration of 0 from being divided by.
    target().setVisible(seconds >= duration() ? wasVisible_
                                              : std::fmod(seconds / duration() * blinks_, 1) > 0.5);
  }
  // Needed for a blink cut short, which could otherwise leave the node hidden.
  void onStop() override { target().setVisible(wasVisible_); }

  int blinks_;
  bool wasVisible_ = true;
};

enum class Goal { Absolute, Relative };

// Serves all moves and jumps. The start point, and with it a relative goal, is fixed when a run
// starts, not when the action is made.
ActionPtr travel(float seconds, Goal kind, Vec2 goal, float height, int jumps) {
  return makeTween(seconds, [=](Node& node) {
    const Vec2 from = node.position();
    const Vec2 to = kind == Goal::Absolute ? goal : from + goal;
    // Whatever else moves the node meanwhile shifts the whole path.
    return [=, &node, expected = from, shift = Vec2()](float progress) mutable {
      // How far the current jump has got, from 0 to 1. With 2 jumps, progress 0.25 gives 0.5,
      // where the arc below reaches its full height; progress 1 gives 0, so the node lands on its
      // goal.
      const float hop = jumps == 0 ? 0 : std::fmod(progress * static_cast<float>(jumps), 1.f);
      // Must come before `expected` is overwritten. If the node was left at 50 and is found at 60,
      // 10 is added to every later position. This lets two moves on one node add up.
      shift += node.position() - expected;
      expected = lerp(from, to, progress) + Vec2(0, height * 4 * hop * (1 - hop)) + shift;
      node.setPosition(expected);
    };
  });
}

// The clamp matters when an ease overshoots: from 200 to 255, progress 1.1 gives 261, which would
// wrap around in a byte.
int mix(int from, int to, float progress) {
  const float mixed = std::lerp(static_cast<float>(from), static_cast<float>(to), progress);
  return std::clamp(static_cast<int>(std::lround(mixed)), 0, 255);
}

}  // namespace

ActionPtr moveTo(float seconds, Vec2 position) { return travel(seconds, Goal::Absolute, position, 0, 0); }

ActionPtr moveBy(float seconds, Vec2 offset) { return travel(seconds, Goal::Relative, offset, 0, 0); }

ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
  return travel(seconds, Goal::Absolute, position, height, jumps);
}

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return travel(seconds, Goal::Relative, offset, height, jumps);
}

ActionPtr scaleTo(float seconds, float scale) { return scaleTo(seconds, {scale, scale}); }

ActionPtr scaleTo(float seconds, Vec2 scale) {
  return makeTween(seconds, [scale](Node& node) {
    return
        [&node, from = node.scale(), scale](float progress) { node.setScale(lerp(from, scale, progress)); };
  });
}

ActionPtr rotateTo(float seconds, float degrees) {
  return makeTween(seconds, [degrees](Node& node) {
    // Gives the shorter way round, at most 180 degrees either way. From 350 to 10 it is 20, so the
    // turn runs from -10, the same angle as 350, up to 10.
    const float turn = std::remainder(degrees - node.rotation(), 360.f);
    return [&node, degrees, turn](float progress) { node.setRotation(degrees - turn * (1 - progress)); };
  });
}

// Turns by the full amount without seeking a shorter way, so 720 is two whole turns.
ActionPtr rotateBy(float seconds, float degrees) {
  return makeTween(seconds, [degrees](Node& node) {
    return [&node, from = node.rotation(), degrees](float progress) {
      node.setRotation(from + degrees * progress);
    };
  });
}

ActionPtr fadeTo(float seconds, int opacity) {
  return makeTween(seconds, [opacity](Node& node) {
    return [&node, from = node.opacity(), opacity](float progress) {
      node.setOpacity(mix(from, opacity, progress));
    };
  });
}

ActionPtr fadeIn(float seconds) { return fadeTo(seconds, 255); }

ActionPtr fadeOut(float seconds) { return fadeTo(seconds, 0); }

ActionPtr tintTo(float seconds, Color color) {
  return makeTween(seconds, [color](Node& node) {
    return [&node, from = node.color(), color](float progress) {
      const auto channel = [progress](int a, int b) {
        return static_cast<std::uint8_t>(mix(a, b, progress));
      };
      node.setColor({channel(from.r, color.r), channel(from.g, color.g), channel(from.b, color.b)});
    };
  });
}

ActionPtr blink(float seconds, int blinks) { return std::make_unique<Blink>(seconds, blinks); }

ActionPtr animate(std::vector<std::string> pictures, float secondsEach) {
  // Without pictures the upper bound of the clamp below would be -1, under its lower one.
  if (pictures.empty()) return delay(0);
  std::vector<std::shared_ptr<Texture>> preloaded;
  preloaded.reserve(pictures.size());
  // The pointers are kept in the action so that the textures stay loaded as long as it exists.
  for (const std::string& picture : pictures) preloaded.push_back(textures().get(picture));

  const auto count = static_cast<float>(pictures.size());
  auto begin = [pictures = std::move(pictures), preloaded = std::move(preloaded), count](Node& node) {
    // The cast throws `std::bad_cast` at the start if the node is not a sprite. `shown` begins at
    // -1 so that each run sets its first picture.
    return [&pictures, &sprite = dynamic_cast<Sprite&>(node), count, shown = -1](float progress) mutable {
      // The small addition keeps rounding from showing a picture one step late. With 4 pictures,
      // progress 0.5 gives picture 2, and progress 1 is held at 3.
      const int due = static_cast<int>(std::clamp(progress * count + 1e-4f, 0.f, count - 1));
      if (due != shown) sprite.setPicture(pictures[shown = due]);
    };
  };
  return makeTween(secondsEach * count, std::move(begin));
}

ActionPtr progressTo(float seconds, float fraction) {
  return makeTween(seconds, [fraction](Node& node) {
    // Throws `std::bad_cast` when started on a node that is not a progress bar.
    auto& bar = dynamic_cast<ProgressBar&>(node);
    return [&bar, from = bar.fraction(), fraction](float progress) {
      bar.setFraction(std::lerp(from, fraction, progress));
    };
  });
}

ActionPtr tween(float seconds, std::function<void(float)> apply) {
  // Hands out a reference, so each run calls the one stored function instead of copying it.
  return makeTween(seconds, [apply = std::move(apply)](Node&) { return std::cref(apply); });
}

ActionPtr delay(float seconds) { return std::make_unique<Action>(seconds); }

ActionPtr show() {
  return makeInstant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
  return makeInstant([](Node& node) { node.setVisible(false); });
}

ActionPtr place(Vec2 position) {
  return makeInstant([position](Node& node) { node.setPosition(position); });
}

ActionPtr removeSelf() {
  return makeInstant([](Node& node) { node.removeFromParent(); });
}

ActionPtr call(std::function<void()> function) {
  return makeInstant([function = std::move(function)](Node&) { function(); });
}

}  // namespace kh
