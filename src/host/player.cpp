/*
 * Drives a Session frame by frame on command and writes down what it played. An event member
 * records its command, hands the event to the input or the application, then runs one step. Frames
 * without an event are only counted, and the next recorded command puts that count before itself
 * as a `wait` line. The session's trace lines gather in `lines_`, where `until` looks for its
 * text.
 */
#include "host/player.h"

#include <fmt/core.h>

#include "engine/base/trace.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/scene/director.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

namespace kh {
namespace {

// Scales world to board, then shifts by the board's corner. In a world 640 wide the scale is 1280
// / 640 = 2, so x = 320 lands on 2 * 320 - 128 = 512, the middle of the board.
Affine worldToBoard() {
  const Size world = director().winSize();
  constexpr Rect kBoard = Player::kBoard;
  return {kBoard.width / world.width, 0, 0, kBoard.height / world.height, kBoard.x, kBoard.y};
}

Vec2 toWorld(Vec2 board) { return worldToBoard().inverse()(board); }

// Rounds to the nearest frame, so a count that waitCommand printed to three decimals comes back
// unchanged as long as a step is longer than a millisecond.
long framesIn(double seconds) { return std::lround(seconds / kStepSeconds); }

std::string waitCommand(long frames) {
  return frames == 0 ? "" : fmt::format("wait {:.3f}\n", static_cast<double>(frames) * kStepSeconds);
}

}  // namespace

// `session_` is declared last, so `lines_` is ready for what the session traces while it starts.
// The sink keeps `this`, which ties it to the Player's address.
Player::Player(const Options& options, Session::TraceSink echo)
    : step_([] { director().step(); }),
      session_(options, [this, echo = std::move(echo)](const std::string& line) {
        lines_.push_back(line);
        if (echo) echo(line);
      }) {}

void Player::frame() {
  ++idleFrames_;
  step_();
}

// An event's own step is not in `idleFrames_`: the command brings that frame with it when
// replayed, and counting it would add a second one.
void Player::record(std::string_view command) {
  transcript_ += fmt::format("{}{}\n", waitCommand(idleFrames_), command);
  idleFrames_ = 0;
}

// Writes the point in board units, as a script gives it. Finger 0 is left out because the parser
// assumes it.
void Player::recordTouch(std::string_view verb, Vec2 point, int finger) {
  record(fmt::format("{} {} {}{}", verb, point.x, point.y, finger == 0 ? "" : fmt::format(" {}", finger)));
}

std::string Player::transcript() const { return transcript_ + waitCommand(idleFrames_); }

void Player::down(Vec2 point, int finger) {
  recordTouch("down", point, finger);
  input().press(finger, toWorld(point));
  step_();
}

void Player::move(Vec2 point, int finger) {
  recordTouch("move", point, finger);
  input().move(finger, toWorld(point));
  step_();
}

void Player::up(Vec2 point, int finger) {
  recordTouch("up", point, finger);
  input().release(finger, toWorld(point));
  step_();
}

// Takes two frames, and the transcript shows it as a `down` and an `up`.
void Player::tap(Vec2 point) {
  down(point);
  up(point);
}

void Player::back() {
  record("back");
  input().releaseBackKey();
  step_();
}

void Player::background() {
  record("background");
  session_.application().enterBackground();
  step_();
}

void Player::foreground() {
  record("foreground");
  session_.application().enterForeground();
  step_();
}

void Player::wait(double seconds) {
  for (long frames = framesIn(seconds); frames > 0; --frames) frame();
}

// Looks before it runs a frame, so with 0 seconds it still finds a line that is already there.
// `line` moves on across frames, so each line is searched once per call. After a failure
// `unmatched_` stays put, and the next call searches the same lines again.
bool Player::until(double seconds, std::string_view text) {
  std::size_t line = unmatched_;
  for (long framesLeft = framesIn(seconds);; --framesLeft) {
    for (; line < lines_.size(); ++line) {
      if (lines_[line].find(text) == std::string::npos) continue;
      unmatched_ = line + 1;
      // The frames spent here come out as a `wait` before this command, so a replay needs no more
      // time to find the text.
      record(fmt::format("until 0 {}", text));
      return true;
    }
    if (framesLeft <= 0) return false;
    frame();
  }
}

Image Player::picture() const {
  director().draw();
  return canvas().readPixels();
}

std::vector<Shown> Player::shown() const {
  std::vector<Shown> all;
  if (!director().runningScene()) return all;
  // A node without a clip is held against the whole board. Boxes that are empty or lie outside are
  // dropped, as are nodes that are neither sprite nor label.
  for (const auto& [node, toBoard, clip] : shownNodes(*director().runningScene(), worldToBoard())) {
    const Rect box = toBoard.bounds(node->contentBox());
    if (box.width <= 0 || box.height <= 0 || !box.intersects(clip.value_or(kBoard).intersection(kBoard)))
      continue;
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
      all.push_back({false, sprite->picture(), box, node->opacity()});
    } else if (const auto* label = dynamic_cast<const Label*>(node)) {
      all.push_back({true, label->text(), box, node->opacity()});
    }
  }
  return all;
}

// The centre comes first, in whole board units, so its two numbers can serve as the point of a
// `tap`.
void Player::nodes() const {
  for (const Shown& node : shown()) {
    const Vec2 centre = node.box.centre();
    trace(node.isLabel ? "label" : "sprite",
          fmt::format("{} {} {} {} {}", std::lround(centre.x), std::lround(centre.y),
                      std::lround(node.box.width), std::lround(node.box.height), node.name));
  }
}

}  // namespace kh
