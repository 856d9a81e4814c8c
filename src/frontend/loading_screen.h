#pragma once

#include "runtime/screen.h"

namespace kh {

/// An animated wait of 1.8 s, which no tap or key shortens, and then the level map.
class LoadingScreen : public Screen, public Creatable<LoadingScreen> {
 public:
  explicit LoadingScreen(int number = 0);

  using Creatable::createScene;
  /// The screen only keeps `number`, for its caller.
  static std::shared_ptr<Scene> createScene(int number);
  int number() const { return number_; }

  void PauseAllActivity() { setTreePaused(true); }
  void ResumeAllActivity() { setTreePaused(false); }
  void moreAppPageCloseCallback() { ResumeAllActivity(); }

 private:
  static void Redirect();

  int number_;
};

}  // namespace kh
