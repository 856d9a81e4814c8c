#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"
#include "host/session.h"

namespace kh {

/// A sprite or label as it shows on screen.
struct Shown {
  bool isLabel;
  /// The picture's file name, or the text.
  std::string name;
  /// In board units.
  Rect box;
  int opacity;
};

/// Plays the game without a window, as fast as it goes: one member for each command of a script. Points
/// are board units, in which the window runs from (-128, 0) to (1152, 768).
class Player {
 public:
  static constexpr Rect kBoard{-128, 0, 1280, 768};

  /// `echo` also gets each line of the trace.
  explicit Player(const Options& options, Session::TraceSink echo = nullptr);

  // Each of these is the event, then one frame.
  void down(Vec2 point, int finger = 0);
  void move(Vec2 point, int finger = 0);
  void up(Vec2 point, int finger = 0);
  void back();
  void background();
  void foreground();

  void tap(Vec2 point);
  void wait(double seconds);
  /// Runs frames until a trace line holds `text`; lines since the previous match count. False if none
  /// does in time.
  [[nodiscard]] bool until(double seconds, std::string_view text);

  /// Draws the frame and reads it back.
  Image picture() const;
  /// What is on screen, back to front.
  std::vector<Shown> shown() const;
  /// Traces `shown()`.
  void nodes() const;

  const std::vector<std::string>& traceLines() const { return lines_; }
  /// A script that repeats all that was played so far.
  std::string transcript() const;

  /// Has `step` run each frame in place of the director's plain step, to measure or to watch.
  void setStepper(std::function<void()> step) { step_ = std::move(step); }

 private:
  void frame();
  void record(std::string_view command);
  void recordTouch(std::string_view verb, Vec2 point, int finger);

  std::vector<std::string> lines_;
  std::size_t unmatched_ = 0;
  std::string transcript_;
  long idleFrames_ = 0;
  std::function<void()> step_;
  Session session_;
};

}  // namespace kh
