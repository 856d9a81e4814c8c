#pragma once

#include "chapters/common/chapter_scene.h"
#include "chapters/common/story_panel.h"

namespace kh {

/// All that the two say in the close-up. Three lines go with the play while the panel is out of sight;
/// the other nine are the confession, which Next leads through and whose end opens the couple's poses.
class Confession {
 public:
  /// The lines that the scene starts; Next starts those after the last.
  enum class Cue : std::size_t { OpenGift, LightCandles, BlowCandles, Confess };

  Confession(ChapterScene& scene, Skeleton& albert, Skeleton& maria);

  /// With Confess the panel rises too.
  void cue(Cue cue);
  /// Whether the touch was on Next.
  bool press(const Touch& touch);

 private:
  void StoryAction();
  void talk();
  void leave(float lineSeconds);

  ChapterScene& scene_;
  Skeleton& albert_;
  Skeleton& maria_;
  StoryPanel& panel_;
  /// Runs what a line has yet to do, which the next line cancels.
  Node& lineClock_;
  std::size_t step_ = 0;
};

}  // namespace kh
