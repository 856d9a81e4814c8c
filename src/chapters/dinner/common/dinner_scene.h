#pragma once

#include "chapters/common/chapter_scene.h"

namespace kh {

/// What the three scenes of chapter 16 share: a room under the night sky, and the way from one to another.
class DinnerScene : public ChapterScene {
 public:
  static constexpr int kChapter = 16;

 protected:
  static constexpr std::string_view kMusic = "17.dinner view music.mp3";
  /// The room and its sky lie behind all else.
  struct Room {
    std::string_view picture;
    Vec2 sky;
  };
  static constexpr Room kDiningRoom{"Ph17_TD_BG.png", {640, 658}};

  DinnerScene(const Traits& traits, const Room& room);

  /// Maria from the waist up at the right, idling through `list`.
  Skeleton& addHostess(int z, IdleList list);

  /// Silences the effects and ends the actions and timers of this layer, and the idling of `figure`.
  void quieten(Skeleton& figure);
  void openAfter(float seconds, std::string_view screen);
  /// Answers a press on `button`: quietens, takes no more input and opens that screen.
  void leaveBy(Node& button, Skeleton& figure, std::string_view screen);
};

}  // namespace kh
