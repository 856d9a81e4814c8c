#pragma once

#include <random>
#include <span>
#include <string>

#include "support/playthrough.h"

namespace kh {

/// Seeded random input, with the rules that no input may break. Should the process die meanwhile, the
/// script that led there is printed.
class Storm {
 public:
  /// `options` are those that `play` was started with.
  Storm(Playthrough& play, const PlayOptions& options, std::uint32_t seed);
  ~Storm();

  /// Taps, double taps, drags, second fingers, pausing, the back key and the background, for about
  /// `frames` frames.
  void rage(long frames);
  /// Plays the lines of a script with such input thrown in between, which gets deeper into a chapter
  /// than chance does.
  void disturb(std::span<const std::string> script);
  /// Lets go of everything and makes for the level map as a player would; throws if there is no way.
  void escapeToMap();

  /// A command line and script that repeat all that was played.
  std::string recipe() const;

 private:
  int below(int count) { return static_cast<int>(dice_() % static_cast<unsigned>(count)); }
  Vec2 somewhere();
  void gust();
  void tap(Vec2 point, int finger);
  void drag(int finger);
  void press(Vec2 point, int finger);
  void lift(int finger);
  void answerPause();
  void stepTowardsMap();

  Playthrough& play_;
  PlayOptions options_;
  std::mt19937 dice_;
};

}  // namespace kh
