#pragma once

#include "chapters/beauty/spa/cucumber_slices.h"
#include "chapters/beauty/spa/eyebrows.h"
#include "chapters/beauty/spa/pimples.h"
#include "chapters/beauty/spa/rubbing.h"
#include "chapters/beauty/spa/spa_face.h"
#include "chapters/beauty/spa/tool_panel.h"
#include "chapters/beauty/spa/water.h"
#include "chapters/common/chapter_scene.h"

namespace kh {

/// Chapter 6, the face spa: fourteen tools, in any order. The story passes it by, so it is only ever opened
/// by name. The scene moves the tools between panel and finger; what they do is up to their `Treatment`.
class SpaView : public ChapterScene, public Creatable<SpaView> {
 public:
  SpaView();

  // The rest is what the treatments work with.

  SpaFace& face() const { return face_; }
  ToolPanel& panel() const { return panel_; }
  FaceRubbing& rubbing() { return treatments_.rubbing; }
  WaterAndSteam& water() { return treatments_.water; }
  /// The tool as it follows the finger.
  Sprite& moveTool(SpaTool tool) const { return *moveTools_[tool]; }
  /// Two clocks for cooldowns and ticks, both stopped when a tool leaves the hand.
  Node& actionTimer() const { return actionTimer_; }
  Node& soundTimer() const { return soundTimer_; }

  /// Speaks the line now and then.
  void remarkNowAndThen(std::string_view file);
  /// Loops until the tool is put down.
  void startToolSound(std::string_view file) { playSFX(file, Loop::Yes); }

  /// Sends the tool in hand back to the panel.
  void ToolEnds(SpaTool tool);
  /// Empties the hand, leaving the tool where it is.
  void letGo();
  /// The next tool picked is prepared anew, even if it is the same one.
  void deselect() { selected_.reset(); }

  bool isDone(SpaTool tool) const { return done_[tool]; }
  bool isAllDone() const;
  /// Ticks the tool.
  void markDone(SpaTool tool);
  /// The first time, ticks the tool and sparkles at the point.
  void finish(SpaTool tool, Vec2 sparklePoint);
  /// Sparkles, and ends the chapter if every tool is done.
  void playParticle(Vec2 point);

 private:
  /// In the order in which their things lie on her skin.
  struct Treatments {
    Pimples pimples;
    Eyebrows eyebrows;
    FaceRubbing rubbing;
    CucumberSlices cucumber;
    WaterAndSteam water;
  };

  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;

  void hideSetting() { HideUI(); }
  void showSetting() { ShowUI(); }

  void createGliter();
  PerTool<Sprite*> createMoveTools();
  Treatments setDirtOnFace();
  Treatment& treatmentOf(SpaTool tool);
  void select(SpaTool tool);
  void ToolPick(SpaTool tool);
  void ResetTool();
  void CheckViewDone();

  ParticleSetup& particles_;
  Node& actionTimer_;
  Node& soundTimer_;
  SpaFace& face_;
  ToolPanel& panel_;
  PerTool<Sprite*> moveTools_;
  Treatments treatments_;

  /// The tool that the face was last prepared for.
  std::optional<SpaTool> selected_;
  /// The tool last picked.
  SpaTool active_ = SpaTool::CleansingCream;
  bool inHand_ = false;
  PerTool<bool> done_;
  PerTool<bool> introduced_;
};

}  // namespace kh
