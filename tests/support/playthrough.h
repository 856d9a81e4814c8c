#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "host/player.h"
#include "support/log_catcher.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace kh {

struct PlayOptions {
  /// The screen to open in place of the splash.
  std::string scene = {};
  /// At first 1, or KINDLEHEART_SEED from the environment.
  std::uint32_t seed = defaultSeed();
  /// The writable folder; a new one if empty.
  std::filesystem::path data = {};

  static std::uint32_t defaultSeed();
};

/// What a playthrough needs before its game starts.
struct PlayGround {
  TempFolder ownData;
  LogCatcher log;
};

/// The real game on the default pack, played as a player would: by what is on screen. A `name` is a
/// picture's file name or a label's text. What cannot be done throws, which fails the test; so does any
/// error left in the log at the end, a missing asset included.
class Playthrough : public PlayGround, public Player {
 public:
  explicit Playthrough(const PlayOptions& options = {});
  ~Playthrough();

  /// The topmost of that name on screen.
  std::optional<Shown> find(std::string_view name) const;
  bool shows(std::string_view name) const { return find(name).has_value(); }
  Vec2 centreOf(std::string_view name) const;
  /// How many trace lines so far hold `text`.
  int traced(std::string_view text) const;

  void waitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 20);
  void waitFor(std::string_view name, double seconds = 20);
  /// `until`, which must succeed.
  void expectTrace(std::string_view text, double seconds = 20);
  /// Waits out a change of scene that is under way.
  void settle();

  /// Waits for it to show, taps its centre, and lets `thenSeconds` pass.
  void tapOn(std::string_view name, double thenSeconds = 0);
  /// Moves a finger that is down along a straight line.
  void slide(Vec2 from, Vec2 to, int moves = 12);
  /// Down, slide, up.
  void drag(Vec2 from, Vec2 to, int moves = 12);
  /// Moves a finger that is down to and fro across `centre`, `moves` times.
  void rub(Vec2 centre, int moves, float sweep = 6);

  void skipIntroduction(double thenSeconds = 0);
  void expectCompletion(double seconds = 20);
  /// Presses the completion popup's Next or Menu, and waits for what follows to be on stage.
  void leaveCompletion();

  /// Draws the frame. With KINDLEHEART_SHOTS naming a folder, also saves it there.
  void snap(std::string_view step);

 private:
  int snaps_ = 0;
};

/// Plays one chapter by touches alone, from the moment its first scene is opened to its completion popup.
/// Defining one enters it for the run through the whole story.
class Walkthrough {
 public:
  using Play = void (*)(Playthrough&);

  Walkthrough(int chapter, Play play);

  void operator()(Playthrough& play) const { play_(play); }
  /// Throws if the chapter has none.
  static const Walkthrough& of(int chapter);
  static std::vector<int> chapters();

 private:
  Play play_;
};

}  // namespace kh
