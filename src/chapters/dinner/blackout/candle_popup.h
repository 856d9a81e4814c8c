#pragma once

#include "chapters/dinner/blackout/match_box.h"

namespace kh {

/// The hall with the candle held up in it. The candle is lit, shows the way to the smoking fuse box, and
/// is blown out once the power is back.
class CandlePopup : public BlackoutView {
 public:
  struct Events {
    std::function<void()> fuseBoxTapped;
    std::function<void()> blownOut;
  };

  CandlePopup(HouseScene& scene, Events events);

  void stopSmoke() { smoke_->stop(); }
  /// Lifts the darkness; 3.5 s later the candle can be blown out.
  void restoreLight();

  void press(Vec2 point) override;
  void drag(Vec2 point) override { matches_->drag(point); }
  void release() override { matches_->release(); }

 private:
  enum class Awaiting { Nothing, FuseBox, Blow };

  void addCandle();
  void addBlowPrompt();
  void lightCandle();
  void offerBlow();
  void blowOut();

  Events events_;
  Awaiting awaiting_ = Awaiting::Nothing;
  ParticleSystem* smoke_;
  Sprite* fuseBox_;
  Sprite* darkness_;
  Sprite* upperDarkness_;
  Sprite* glow_;
  Sprite* flame_;
  MatchBox* matches_;
  Sprite* blowHint_;
  Sprite* blowButton_;
};

}  // namespace kh
