/*
 * Turns the command line into Options. Defaults are set first and the parser overwrites only what
 * was given; the results are then checked and moved into the engine's settings. A call for help
 * prints and gives back nothing, and a mistake is thrown as UsageError.
 */
#include "host/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <random>

namespace kh {
namespace fs = std::filesystem;
namespace {

constexpr int kLongestWindowSide = 8192;

constexpr const char* kScriptHelp =
    R"(A script has one command a line; # starts a comment. Points are board units:
x from -128 (left edge) to 1152, y from 0 (bottom) to 768.
  down|move|up X Y [FINGER]    one touch event, then one frame
  tap X Y                      down, then up
  back, background, foreground the event, then one frame
  wait SECONDS                 run frames
  until SECONDS TEXT           run frames until a trace line holds TEXT; exit 1 if none does
  shot FILE                    draw the frame and save it as PNG
  nodes                        trace every shown sprite and label)";

fs::path defaultDataFolder() {
  // An empty XDG_DATA_HOME counts as unset. With no HOME either, the path starts at the current
  // folder.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "kindleheart";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/kindleheart";
}

// An unset shell variable gives an empty value, which must not pass for the option's absence.
std::string refuseEmpty(const std::string& value) { return value.empty() ? "the name is empty" : ""; }

Size parseSize(std::string_view text) {
  // Gives 0 for text that is not a whole number or is over the limit, so the one test below
  // refuses it along with a plain 0 or a negative number.
  const auto side = [](std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    return error == std::errc() && end == digits.end() && value <= kLongestWindowSide ? value : 0;
  };
  const auto cross = text.find('x');
  // "1280x768" gives 1280 and 768. "1280" has no x, so its height is 0; in "12x8x3" the second
  // part is "8x3", which does not parse to its end and gives 0 as well. Both are refused.
  const Size size(side(text.substr(0, cross)), cross == text.npos ? 0 : side(text.substr(cross + 1)));
  if (size.width <= 0 || size.height <= 0) {
    throw UsageError(
        fmt::format("--size: \"{}\" is not WxH with sides from 1 to {}", text, kLongestWindowSide));
  }
  return size;
}

}  // namespace

// Follows the link to the running program, so the pack is found beside it whatever the current
// folder is.
fs::path defaultPackFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / "assets"; }

std::optional<Options> parseOptions(int argc, const char* const* argv) {
  Options options;
  std::string assets;
  std::string data = defaultDataFolder();
  std::string size = "1280x768";
  // Drawn before parsing, so that --seed can replace it.
  options.engine.seed = std::random_device()();

  CLI::App command("Kindleheart: help Maria and Albert through one Valentine's day.", "kindleheart");
  command.add_option("--assets", assets, "A folder searched before the default pack")
      ->check(CLI::ExistingDirectory.description(""))
      ->type_name("DIR");
  command.add_option("--data", data, "The writable folder, for progress and the photo")
      ->check(refuseEmpty)
      ->type_name("DIR");
  command.add_option("--size", size, "Window size, at first 1280x768")->type_name("WxH");
  command.add_option("--scene", options.scene, "Open this screen instead of the splash")->type_name("CLASS");
  command.add_option("--seed", options.engine.seed, "Seed of the one random source")->type_name("N");
  command
      .add_option("--script", options.script, "Play a script (- is standard input) without window or sound")
      ->check(refuseEmpty)
      ->type_name("FILE");
  command.footer(kScriptHelp);
  try {
    command.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a ParseError, so its handler has to stand before the general one.
    fmt::print("{}", command.help());
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw UsageError(error.what());
  }

  // Goes in front of the default pack, since the help promises that it is searched first.
  if (!assets.empty()) options.engine.assetFolders.emplace_back(assets);
  options.engine.assetFolders.push_back(defaultPackFolder());
  options.engine.writableFolder = data;
  options.engine.windowSize = parseSize(size);
  // A script, even "-", means no window and no sound.
  options.engine.headless = !options.script.empty();
  options.engine.sound = options.script.empty();
  return options;
}

}  // namespace kh
