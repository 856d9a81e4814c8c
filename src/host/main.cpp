/*
 * Starts the program: the options choose between playing a script and running a session in a
 * window. Errors reach main as exceptions, where a UsageError becomes exit code 2 and other
 * standard exceptions 1.
 */
#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "host/desktop.h"
#include "host/options.h"
#include "host/script.h"

namespace kh {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

void runScript(const Options& options) {
  std::ifstream file;
  if (options.script != "-") {
    file.open(options.script);
    // Opening a folder can succeed on Linux and fail only at the first read, hence the second
    // test.
    if (!file || std::filesystem::is_directory(options.script)) {
      throw UsageError(fmt::format("--script: {} cannot be read", options.script));
    }
  }
  Player player(options, [](const std::string& line) { std::cout << line << std::endl; });
  // With "-" the file was never opened, which is what selects standard input here.
  playScript(player, file.is_open() ? file : std::cin, options.script);
}

void run(int argc, const char* const* argv) {
  const auto options = parseOptions(argc, argv);
  if (!options) return;
  if (!options->script.empty()) return runScript(*options);
  Session session(*options);
  runInWindow(session.application());
}

}  // namespace
}  // namespace kh

int main(int argc, char** argv) {
  try {
    kh::run(argc, argv);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "kindleheart: " << error.what() << '\n';
    return dynamic_cast<const kh::UsageError*>(&error) ? kh::kBadUsage : kh::kFailed;
  }
}
