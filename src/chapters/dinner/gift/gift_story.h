/*
 * Holds a scene driven by `step_`: its first step hands the presents over, the later ones only
 * speak a line, and the last one leads on to `finish`.
 */
#pragma once

#include "chapters/common/chapter_scene.h"
#include "chapters/common/story_panel.h"

namespace kh {

/// Chapter 15: Albert gives Maria his presents, and they talk.
class Phase16_Story : public ChapterScene, public Creatable<Phase16_Story> {
 public:
  Phase16_Story();

 private:
  void ViewStart() override { Start_Vocal(); }
  bool onTouchesBegan(Vec2 point) override;

  void Start_Vocal() { StoryAction(); }
  void StoryAction();
  void offerPresents();
  void handOver();
  void sayLine();
  void finish();

  Skeleton& boy_;
  Skeleton& girl_;
  StoryPanel& panel_;
  std::size_t step_ = 0;
};

}  // namespace kh
