#pragma once

#include "chapters/common/chapter_scene.h"
#include "chapters/common/pause_hot_spot.h"
#include "chapters/proposal/close_up/blow_prompt.h"
#include "chapters/proposal/close_up/cake_candles.h"
#include "chapters/proposal/close_up/cake_matches.h"
#include "chapters/proposal/close_up/confession.h"
#include "chapters/proposal/close_up/gift_box.h"

namespace kh {

/// The second scene of chapter 17, close on the two and the gift: it is unwrapped, the candles on the cake
/// inside are lit and blown out, and Albert tells Maria what he feels.
class Phase18_ProposeZoomView : public ChapterScene, public Creatable<Phase18_ProposeZoomView> {
 public:
  Phase18_ProposeZoomView();

 private:
  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override { matches_.drag(point); }
  void onTouchesEnded(Vec2 /*point*/) override { matches_.release(); }

  Skeleton& seat(std::string_view figure, Vec2 origin, IdleList idle);
  Sprite& addVeil(std::string_view picture);
  void onGiftOpened();
  void onCandlesLit();
  void onBlow();

  PauseHotSpot& pauseHotSpot_;
  Skeleton& albert_;
  Skeleton& maria_;
  Sprite& nightShade_;
  Sprite& candleLight_;
  CakeCandles& candles_;
  CakeMatches matches_;
  GiftBox gift_;
  BlowPrompt blowPrompt_;
  Confession confession_;
};

}  // namespace kh
