#pragma once

#include "chapters/beauty/common/styling_scene.h"

namespace kh {

/// Chapter 7: Maria's make-up, hair and jewellery. The choices are kept by `game.FullCharacter`.
class MakeupView final : public StylingScene, public Creatable<MakeupView> {
 public:
  MakeupView();

  void HideSubPanel();

 private:
  void createMainPanel();
  void createSubPanel();
  void preloadHairstyles();

  void ViewStart() override;
  void ShowSubPanel() override;
  void ResetPanel(int category) override;
  void choose(int category, int slot) override;
  void reward();

  MakeupCharacter& girl_;
};

}  // namespace kh
