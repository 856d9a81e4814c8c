/*
 * Turns script lines into calls on a Player. Words takes a line apart from the left, and `parse`
 * picks the verb and reads its operands into a Command. playLine runs that Command only once the
 * whole line has proved well formed, so a UsageError from parsing leaves the game untouched.
 * Commands keep views into the line, so they must run before its text changes or goes away.
 */
#include "host/script.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

#include "engine/scene/director.h"

namespace kh {
namespace {

// With '\r' among the blanks, lines that end in CR LF read like the others.
constexpr std::string_view kBlanks = " \t\r";
constexpr double kLargestNumber = 1e6;

// Takes a line apart from the left.
class Words {
 public:
  // Cuts the line at the first '#', so no operand can hold that character. In a line of blanks
  // only, find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves nothing.
  explicit Words(std::string_view line) : rest_(line.substr(0, line.find('#'))) {
    rest_ = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
    skipBlanks();
  }

  bool empty() const { return rest_.empty(); }

  // Gives an empty view at the end of the line. Blanks after the word go too, so empty() tells at
  // once whether another word follows.
  std::string_view word() {
    const std::string_view first = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(first.size());
    skipBlanks();
    return first;
  }

  // The whole word must be a number: "12px" stops before `end` and is refused, and so is a missing
  // word. NaN fails both comparisons, and infinity exceeds the upper limit.
  template <class T>
  T number(std::string_view what, double least = -kLargestNumber) {
    const std::string_view text = word();
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error == std::errc() && end == text.end() && value >= least && value <= kLargestNumber) return value;
    throw UsageError(fmt::format("expected {}, found \"{}\"", what, text));
  }

  Vec2 point() {
    const auto x = number<float>("X");
    return {x, number<float>("Y")};
  }

  double seconds() { return number<double>("SECONDS", 0); }

  // Takes all that is left, inner blanks included: `until 5 a b` looks for "a b". It leaves the
  // line empty, so expectEnd passes afterwards.
  std::string_view rest(std::string_view what) {
    if (empty()) throw UsageError(fmt::format("expected {}", what));
    return std::exchange(rest_, {});
  }

  void expectEnd() const {
    if (!empty()) throw UsageError(fmt::format("unexpected \"{}\"", rest_));
  }

 private:
  // With no other character left the search gives npos, which std::min cuts to the length that
  // remove_prefix may take.
  void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size())); }

  std::string_view rest_;
};

using Command = std::function<void(Player&)>;

// The finger is optional: `down 100 200` uses finger 0, `down 100 200 1` finger 1.
Command parseTouch(void (Player::*event)(Vec2, int), Words& words) {
  const Vec2 point = words.point();
  const int finger = words.empty() ? 0 : words.number<int>("FINGER", 0);
  return [=](Player& player) { (player.*event)(point, finger); };
}

Command parseUntil(Words& words) {
  // Must be read before the text, which would swallow the number.
  const double seconds = words.seconds();
  return [seconds, text = words.rest("TEXT")](Player& player) {
    if (!player.until(seconds, text))
      throw ScriptFailure(fmt::format("no \"{}\" within {} s", text, seconds));
  };
}

Command parseShot(Words& words) {
  return [file = words.rest("FILE")](Player& player) {
    if (!player.picture().savePng(file)) throw ScriptFailure(fmt::format("{} was not saved", file));
  };
}

Command parse(Words& words) {
  const std::string_view verb = words.word();
  if (verb == "down") return parseTouch(&Player::down, words);
  if (verb == "move") return parseTouch(&Player::move, words);
  if (verb == "up") return parseTouch(&Player::up, words);
  if (verb == "tap") return [point = words.point()](Player& player) { player.tap(point); };
  // A member without operands is a Command as it stands, since std::function calls it on the
  // Player it is given.
  if (verb == "back") return &Player::back;
  if (verb == "background") return &Player::background;
  if (verb == "foreground") return &Player::foreground;
  if (verb == "wait") return [seconds = words.seconds()](Player& player) { player.wait(seconds); };
  if (verb == "until") return parseUntil(words);
  if (verb == "shot") return parseShot(words);
  if (verb == "nodes") return &Player::nodes;
  throw UsageError(fmt::format("unknown command \"{}\"", verb));
}

}  // namespace

void playLine(Player& player, std::string_view line) {
  Words words(line);
  if (words.empty()) return;
  const Command command = parse(words);
  words.expectEnd();
  command(player);
}

void playScript(Player& player, std::istream& script, std::string_view name) {
  std::string line;
  // The game's end is tested before a line is read, so lines after it are neither read nor
  // checked. Blank lines count towards the number.
  for (int number = 1; !director().hasEnded() && std::getline(script, line); ++number) {
    const auto located = [&](const std::exception& error) {
      return fmt::format("{}:{}: {}", name, number, error.what());
    };
    try {
      playLine(player, line);
    } catch (const UsageError& error) {
      // Thrown again as the same type, so the caller can still tell a malformed line from a
      // command that failed.
      throw UsageError(located(error));
    } catch (const ScriptFailure& error) {
      throw ScriptFailure(located(error));
    }
  }
}

}  // namespace kh
