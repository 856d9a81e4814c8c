#pragma once

namespace kh {

/// Bits a channel that the game asks of its drawing surface.
struct GlAttributes {
  int red = 8;
  int green = 8;
  int blue = 8;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;
  int multisamples = 0;
};

/// The game as its host sees it. All members are called on the frame thread.
class Application {
 public:
  virtual ~Application() = default;

  /// Asked for before the view is opened.
  virtual GlAttributes glAttributes() const { return {}; }
  /// Called once, to run the first scene.
  virtual bool launch() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
};

}  // namespace kh
