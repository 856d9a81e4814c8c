#include "host/session.h"

#include <fmt/core.h>
#include <malloc.h>

#include "app/module.h"
#include "engine/base/trace.h"
#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "runtime/bridge/java.h"

namespace kh {
namespace {

// The calls to the app's Java part that mean something on a desktop.
void answerForJava(std::string_view method) {
  if (method == "multitouchon") input().setMultiTouch(true);
  if (method == "multitouchoff") input().setMultiTouch(false);
  if (method == "getInstance") director().end();
}

// Left to itself the allocator learns to keep picture-sized blocks, one heap for each decoding thread, and
// the process then grows with every scene.
void returnLargeBlocksWhenFreed() { mallopt(M_MMAP_THRESHOLD, 128 * 1024); }

}  // namespace

Session::Tracing::Tracing(TraceSink sink) {
  if (!sink) return;
  observeTrace([sink = std::move(sink)](std::string_view kind, std::string_view detail) {
    std::string line = fmt::format("{:.3f} {} {}", director().seconds(), kind, detail);
    std::ranges::replace(line, '\n', ' ');
    sink(line);
  });
}

Session::Tracing::~Tracing() { observeTrace(nullptr); }

Session::Session(const Options& options, TraceSink sink)
    : engine_(options.engine), tracing_(std::move(sink)), application_(startModule()) {
  returnLargeBlocksWhenFreed();
  standInForJava(answerForJava);
  engine_.openView("Kindleheart", application_.glAttributes());
  application_.launch();
  if (!options.scene.empty() && !startAtScreen(options.scene)) {
    throw UsageError(fmt::format("--scene: there is no screen \"{}\"", options.scene));
  }
  director().settle();
}

Session::~Session() = default;

}  // namespace kh
