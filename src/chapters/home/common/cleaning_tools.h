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

/// A kind of tool.
struct RubTool {
  /// How its stains say goodbye: each with a puff of its own, or all with one burst.
  enum class Finish { PuffEach, OneBurst };

  std::string_view icon;
  /// Shown in turn, 0.3 s each.
  std::span<const std::string_view> pictures;
  /// The anchor by which the finger holds it.
  Vec2 grip;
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
  Finish finish = Finish::PuffEach;
};

/// A tool of the side panel, with the stains that it rubs away.
struct PanelTool {
  const RubTool& kind;
  /// In the panel.
  Vec2 iconPosition;
  /// The anchor by which its ghost stands on a stain.
  Vec2 ghostAnchor;
  std::span<const Stain> stains;
  /// Seconds that touch stays off if it is the last to finish.
  float pauseIfLast = 1;
};

/// The activity of rubbing the room clean with the tools of a side panel, in any order. A tool let go
/// half-way keeps what it has done.
class CleaningTools {
 public:
  enum class Edge { Left, Right };
  /// What becomes of the rubbing sound when the tool goes back.
  enum class RubSound { StopsWithTool, PlaysOut };

  struct Layout {
    std::span<const PanelTool> tools;
    Edge edge;
    /// The panel's picture, in the panel.
    Vec2 tray;
    /// How far beyond its edge the panel stands before and after the activity, and while a tool is held.
    float away;
    float aside;
    /// Seconds that it takes to step aside or back, and to leave.
    float slideSeconds;
    float leaveSeconds;
    /// Seconds that touch stays off when a tool is let go.
    float releasePause;
    RubSound rubSound;
    int panelZ;
    int ghostZ;
  };

  /// `onClean` is called as the last tool finishes and the panel starts to leave.
  CleaningTools(HouseworkScene& scene, const Layout& layout, std::function<void()> onClean);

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
    float pauseIfLast;
    Sprite& icon;
    Sprite& sprite;
    Sprite& ghost;
    std::vector<Sprite*> stains = {};
    bool explained = false;

    /// Null when all are gone.
    const Sprite* firstStain() const;
  };

  Sprite& addToolSprite(const RubTool& kind, Vec2 anchor, int z);
  Vec2 panelPosition(float beyondEdge) const;
  void slidePanelTo(float beyondEdge);
  void MainDustHint();
  void rub(const RubTool& kind, Sprite& stain);
  void finish(Tool& tool);
  void putBack(Tool& tool, float pauseSeconds);
  void CheckPanelToolsComplete(const Tool& finished);

  HouseworkScene& scene_;
  const Layout& layout_;
  std::function<void()> onClean_;
  Layer& panel_;
  Sprite& collider_;
  /// Busy while a rubbing sound plays.
  Node& soundClock_;
  std::vector<Tool> tools_;
  Tool* held_ = nullptr;
};

}  // namespace kh
