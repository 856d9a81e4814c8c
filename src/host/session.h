#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "host/options.h"

namespace kh {

/// One run of the game: the engine with its view open and the module launched on its first scene.
class Session {
 public:
  using TraceSink = std::function<void(const std::string& line)>;

  /// `sink` gets each line of the trace, led by the game time. Throws StartupError or UsageError.
  explicit Session(const Options& options, TraceSink sink = nullptr);
  ~Session();

  Application& application() { return application_; }

 private:
  /// Watches the trace for as long as it lives.
  struct Tracing {
    explicit Tracing(TraceSink sink);
    ~Tracing();
  };

  Engine engine_;
  Tracing tracing_;
  Application& application_;
};

}  // namespace kh
