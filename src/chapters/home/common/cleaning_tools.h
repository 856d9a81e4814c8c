#pragma once

#include <functional>
#include <span>
#include <vector>

#include "chapters/home/common/housework_scene.h"

namespace kh {

/// A patch of dust, water or dirt.
struct Stain {
  std::string_view picture;
  Vec2 position;
  Vec2 scale{1, 1};
  int z = 0;
};

/// A tool of the side panel, with the stains that it rubs away.
struct RubTool {
  /// How its stains say goodbye: each with a puff of its own, or all with one burst.
  enum class Finish { PuffEach, OneBurst };

  std::string_view icon;
  /// In the panel.
  Vec2 iconPosition;
  /// Shown in turn, 0.3 s each.
  std::span<const std::string_view> pictures;
  /// The anchors by which the finger holds it, and by which its ghost stands on a stain.
  Vec2 grip;
  Vec2 ghostAnchor;
  /// How far to either side the ghost rubs.
  float ghostSweep;
  /// From the finger to its working end.
  Vec2 reach;
  /// Opacity taken off a stain by each move over it.
  int strength;
  std::string_view sound;
  float soundSeconds;
  /// Maria says it when the tool is first taken.
  std::string_view advice;
  std::span<const Stain> stains;
  Finish finish = Finish::PuffEach;
};

/// The activity of rubbing the room clean with the tools of a side panel, in any order. A tool let go
/// half-way keeps what it has done.
class CleaningTools {
 public:
  /// `onClean` is called as the last tool finishes and the panel starts to leave.
  CleaningTools(HouseworkScene& scene, std::span<const RubTool> tools, std::function<void()> onClean);

  void bringIn(float delaySeconds);

  /// Takes the tool whose icon is at `point`, if it has work left. The other two do nothing unless a tool
  /// is held.
  bool pick(Vec2 point);
  void drag(Vec2 point);
  void release();
  bool isHolding() const { return held_ != nullptr; }

 private:
  struct Tool {
    const RubTool& kind;
    Sprite& icon;
    Sprite& sprite;
    Sprite& ghost;
    std::vector<Sprite*> stains = {};
    bool explained = false;

    /// Null when all are gone.
    const Sprite* firstStain() const;
  };

  Sprite& addToolSprite(const RubTool& kind, Vec2 anchor, int z);
  void slidePanelTo(float x);
  void MainDustHint();
  void rub(const RubTool& kind, Sprite& stain);
  void finish(Tool& tool);
  void putBack(Tool& tool);
  void CheckPanelToolsComplete();

  HouseworkScene& scene_;
  std::function<void()> onClean_;
  Layer& panel_;
  Sprite& collider_;
  /// Busy while a rubbing sound plays.
  Node& soundClock_;
  std::vector<Tool> tools_;
  Tool* held_ = nullptr;
};

}  // namespace kh
