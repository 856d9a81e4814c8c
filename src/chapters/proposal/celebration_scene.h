#pragma once

#include <span>

#include "chapters/common/chapter_scene.h"

namespace kh {

/// What the dance and the photo shoot share: free play, praised now and then, until Done is tapped.
class CelebrationScene : public ChapterScene {
 protected:
  using ChapterScene::ChapterScene;

  /// Speaks one of `lines` and keeps this layer busy for `quietSeconds`; nothing while it is busy.
  void praiseUnlessBusy(std::span<const char* const> lines, float quietSeconds);
  /// Answers a tap on `done`: touch goes off, confetti bursts, and the chapter completes 1 s later.
  void finishWith(Node& done);
};

}  // namespace kh
