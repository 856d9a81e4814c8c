#pragma once

#include "chapters/common/chapter_scene.h"
#include "chapters/journey/key_wallet/alberts_room.h"
#include "chapters/journey/key_wallet/search_list.h"

namespace kh {

/// Chapter 9: Albert makes up his mind, then searches his room for the car key and the wallet.
class Phase10_KetNWalletFindView : public ChapterScene, public Creatable<Phase10_KetNWalletFindView> {
 public:
  Phase10_KetNWalletFindView();

 private:
  void ViewStart() override { Start_Vocal(); }
  bool onTouchesBegan(Vec2 point) override;

  void Start_Vocal();
  void textChange(std::string_view line, float seconds);
  void collect(Sprite& sprite, Belonging belonging);
  void giveHint();
  void viewComplete();

  AlbertsRoom room_;
  SearchList list_;
  HintAnimation* hint_ = nullptr;
  Sprite& narrationPanel_;
  Label& narration_;
};

}  // namespace kh
