// The actions that arrange other actions in time.
#include <limits>

#include "engine/action/actions.h"

namespace kh {
namespace {

// Infinity needs few special cases: a sum with an endless member is endless too, and no finite
// time comes within the tolerance of its end.
constexpr double kEndless = std::numeric_limits<double>::infinity();

// An action that takes no time counts as over at any time, even a negative one. The tolerance
// absorbs rounding, as sixty added steps of 1/60 may come out just short of 1.
bool hasReachedEnd(const Action& action, double seconds) {
  return action.duration() == 0 || seconds >= action.duration() - kTimeTolerance;
}

// The seek comes first so that the action's last effect is that of its exact end, however far the
// step went past it.
void finish(Action& action) {
  action.seek(action.duration());
  action.stop();
}

// For the member that ends with its parent: it lands exactly, yet follows an ease beyond its end.
void seekPastEnd(Action& action, double seconds) {
  // With a member of 1 s, a rounded 1 lands on exactly 1, while the 1.1 that an overshooting ease
  // asks for goes through unchanged.
  action.seek(seconds > action.duration() + kTimeTolerance ? seconds : action.duration());
}

// Plays its members one after another. `index_` is the member now in play and `offset_` the summed
// duration of those before it. A member is started only when its turn comes, so a tween reads the
// values that the members before it left on the node.
class Sequence final : public Action {
 public:
  // The base is initialised before `members_`, so the sum is taken before the list is moved from.
  explicit Sequence(std::vector<ActionPtr> members) : Action(sum(members)), members_(std::move(members)) {}

 private:
  static double sum(const std::vector<ActionPtr>& members) {
    double seconds = 0;
    for (const ActionPtr& member : members) seconds += member->duration();
    return seconds;
  }

  // Rewinds everything, because Repeat starts the same object again for each round.
  void onStart() override {
    index_ = 0;
    offset_ = 0;
    memberStarted_ = false;
  }

  void onSeek(double seconds) override {
    // One seek may pass through several members. With durations 0.5, 0 and 1, a seek to 0.6
    // finishes the first, runs the second whole and leaves the third at 0.1.
    while (index_ < members_.size()) {
      Action& member = *members_[index_];
      const bool takesTime = member.duration() > 0;
      // A member may have stopped this sequence from a callback. Members that take time then no
      // longer begin, though instant ones directly after an instant one still run.
      if (takesTime && !isRunning()) return;
      if (!memberStarted_) member.start(target());
      memberStarted_ = true;

      // An ease may turn time back, but not into a member that has finished.
      const double local = index_ == 0 ? seconds : std::max(0.0, seconds - offset_);
      // Only the first member is given negative time, as when an ease pulls back before the start.
      // With `offset_` at 2, a seek to 1.9 gives the later member 0.
      if (!hasReachedEnd(member, local)) return member.seek(local);
      // The last timed member stays current instead of being finished, so an ease can swing it
      // past its end and bring it back. `onStop` stops it.
      if (takesTime && index_ + 1 == members_.size()) return seekPastEnd(member, local);
      finish(member);
      if (takesTime && !isRunning()) return;
      // Adds the planned duration, not the time reached, so what is left of the step goes to the
      // next member.
      offset_ += member.duration();
      memberStarted_ = false;
      ++index_;
    }
  }

  void onStop() override {
    if (index_ < members_.size()) members_[index_]->stop();
  }

  std::vector<ActionPtr> members_;
  std::size_t index_ = 0;
  double offset_ = 0;
  bool memberStarted_ = false;
};

// Gives the same time to all members at once and lasts as long as the longest. With members of 1 s
// and 2 s, a seek to 1.5 finishes the first and puts the second at 1.5.
class Together final : public Action {
 public:
  explicit Together(std::vector<ActionPtr> members)
      : Action(longest(members)), members_(std::move(members)) {}

 private:
  static double longest(const std::vector<ActionPtr>& members) {
    double seconds = 0;
    for (const ActionPtr& member : members) seconds = std::max(seconds, member->duration());
    return seconds;
  }

  void onStart() override {
    for (const ActionPtr& member : members_) member->start(target());
  }

  void onSeek(double seconds) override {
    for (const ActionPtr& member : members_) {
      if (!hasReachedEnd(*member, seconds)) {
        member->seek(seconds);
      } else if (member->duration() == duration()) {
        // Comparing for equality works because the whole duration was copied from a member, not
        // computed.
        seekPastEnd(*member, seconds);
      } else {
        finish(*member);
      }
    }
  }

  void onStop() override {
    for (const ActionPtr& member : members_) member->stop();
  }

  std::vector<ActionPtr> members_;
};

class Repeat final : public Action {
 public:
  // Endless is handled apart, since infinity times a round of 0 s would be NaN.
  Repeat(double times, ActionPtr round)
      : Action(times == kEndless ? kEndless : times * round->duration()),
        times_(times),
        round_(std::move(round)) {}

 private:
  void onStart() override {
    done_ = 0;
    offset_ = 0;
    if (times_ > 0) round_->start(target());
  }

  void onSeek(double seconds) override {
    // For three rounds of 0.5 s, a seek to 1.2 finishes two and puts the third at 0.2. A counted
    // round of no time runs all its repeats in one seek; an endless one would never leave this
    // loop without the return at its end.
    while (done_ < times_) {
      if (!hasReachedEnd(*round_, seconds - offset_)) return round_->seek(std::max(0.0, seconds - offset_));
      finish(*round_);
      offset_ += round_->duration();
      // The round is not started again after the last time, nor when finishing it has stopped this
      // action.
      if (++done_ == times_ || !isRunning()) return;
      round_->start(target());
      // Endless rounds that take no time go one to a step.
      if (times_ == kEndless && round_->duration() == 0) return;
    }
  }

  void onStop() override { round_->stop(); }

  double times_;
  ActionPtr round_;
  // A double, like `times_`, so that it can be compared with an endless count.
  double done_ = 0;
  double offset_ = 0;
};

class Ease final : public Action {
 public:
  using Curve = double (*)(double);

  Ease(Curve curve, ActionPtr inner) : Action(inner->duration()), curve_(curve), inner_(std::move(inner)) {}

 private:
  void onStart() override { inner_->start(target()); }
  void onSeek(double seconds) override {
    // The end bypasses the curve, so rounding in it cannot miss the final value. This also avoids
    // dividing by a duration of 0, and endless actions have no fraction to ease.
    const bool eased = duration() != kEndless && !hasReachedEnd(*this, seconds);
    inner_->seek(eased ? curve_(seconds / duration()) * duration() : seconds);
  }
  void onStop() override { inner_->stop(); }

  Curve curve_;
  ActionPtr inner_;
};

constexpr double kOvershoot = 1.70158;  // Swings a tenth of the way beyond.

// Runs from 0 to 1 but dips below 0 on the way: with `kOvershoot`, t = 0.5 gives about -0.088.
double pullBack(double t, double overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

double backInCurve(double t) { return pullBack(t, kOvershoot); }

// `inOut` halves its curve, so this one dips about 0.2 to keep a swing of about 0.1.
double halfBackCurve(double t) { return pullBack(t, kOvershoot * 1.525); }

double sineInCurve(double t) { return 1 - std::cos(t * std::numbers::pi / 2); }

// A ball let fall: three ever lower hops after the first drop, played backwards.
double bounceInCurve(double t) {
  // `x` runs from 2.75 down to 0. The arcs touch 0 at 1, 2, 2.5 and 2.75, so neighbours meet
  // without a jump, and t = 1 gives exactly 1.
  const double x = (1 - t) * 2.75;
  const auto arc = [x](double middle, double depth) { return depth - (x - middle) * (x - middle); };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5, 0.25);
  return x < 2.5 ? arc(2.25, 0.0625) : arc(2.625, 0.015625);
}

template <Ease::Curve In>
double out(double t) {
  return 1 - In(1 - t);
}

// Plays the curve at half height, then the same mirrored. Both halves meet at 0.5 because each
// curve used here gives 1 at 1.
template <Ease::Curve In>
double inOut(double t) {
  return t < 0.5 ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> members) { return std::make_unique<Sequence>(std::move(members)); }

ActionPtr together(std::vector<ActionPtr> members) { return std::make_unique<Together>(std::move(members)); }

ActionPtr repeat(std::uint32_t times, ActionPtr action) {
  // The two largest counts are how callers say "without end".
  if (times >= std::numeric_limits<std::uint32_t>::max() - 1) return forever(std::move(action));
  return std::make_unique<Repeat>(times, std::move(action));
}

ActionPtr forever(ActionPtr action) { return std::make_unique<Repeat>(kEndless, std::move(action)); }

ActionPtr backIn(ActionPtr action) { return std::make_unique<Ease>(backInCurve, std::move(action)); }

ActionPtr backOut(ActionPtr action) { return std::make_unique<Ease>(out<backInCurve>, std::move(action)); }

ActionPtr backInOut(ActionPtr action) {
  return std::make_unique<Ease>(inOut<halfBackCurve>, std::move(action));
}

ActionPtr sineOut(ActionPtr action) { return std::make_unique<Ease>(out<sineInCurve>, std::move(action)); }

ActionPtr sineInOut(ActionPtr action) {
  return std::make_unique<Ease>(inOut<sineInCurve>, std::move(action));
}

ActionPtr bounceInOut(ActionPtr action) {
  return std::make_unique<Ease>(inOut<bounceInCurve>, std::move(action));
}

}  // namespace kh
