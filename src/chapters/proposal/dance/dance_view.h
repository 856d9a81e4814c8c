#pragma once

#include "chapters/common/thumb_panel.h"
#include "chapters/proposal/celebration_scene.h"

namespace kh {

/// Chapter 18: the couple dances whichever of four dances the player picks.
class DanceView : public CelebrationScene, public Creatable<DanceView> {
 public:
  DanceView();

 private:
  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;

  ThumbPanel createSubPanel();
  void changeDance(int index);
  void finish();

  Sprite& done_;
  /// The first two dances are danced face to face, the others side by side.
  Skeleton& faceToFace_;
  Skeleton& sideBySide_;
  ThumbPanel panel_;
  Sprite& hand_;
};

}  // namespace kh
