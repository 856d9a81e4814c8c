#include "host/session.h"

#include <fmt/core.h>

#include "app/module.h"
#include "engine/base/trace.h"
#include "engine/scene/director.h"

namespace kh {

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
  engine_.openView("Kindleheart", application_.glAttributes());
  application_.launch();
  if (!options.scene.empty() && !startAtScreen(options.scene)) {
    throw UsageError(fmt::format("--scene: there is no screen \"{}\"", options.scene));
  }
  director().settle();
}

Session::~Session() = default;

}  // namespace kh
