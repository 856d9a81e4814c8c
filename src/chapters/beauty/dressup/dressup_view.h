#pragma once

#include "chapters/beauty/common/styling_scene.h"

namespace kh {

/// Chapter 8: Maria picks a dress, shoes and a bracelet. The choices are kept by `game.DressCharacter`.
class DressupView final : public StylingScene, public Creatable<DressupView> {
 public:
  DressupView();

  void ShowMainPanel();
  void HideMainPanel();
  void HideSubPanel();

 private:
  void createMainPanel();
  void createSubPanel();

  void StartView();
  void ViewStart() override { StartView(); }
  void ShowSubPanel() override;
  void ResetPanel(int category) override;
  void choose(int category, int slot) override;
  void reward();

  DressupCharacter& girl_;
};

}  // namespace kh
