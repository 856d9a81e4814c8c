#pragma once

#include "chapters/common/torch.h"
#include "chapters/dinner/blackout/blackout_view.h"

namespace kh {

/// The dark living room, searched with a torch for the box of candles.
class TorchSearch : public BlackoutView {
 public:
  /// `onFound` is called three seconds after the find, with touch still off.
  TorchSearch(HouseScene& scene, std::function<void()> onFound);

  void showHint() { torch_.demonstrate(scene_.hints()); }

  void press(Vec2 point) override;
  void drag(Vec2 point) override;
  void release() override { torchActive_ = false; }

 private:
  void shakeWrongPlace();
  void takeCandles();

  std::function<void()> onFound_;
  Torch torch_;
  std::vector<Sprite*> wrongPlaces_;
  Sprite* candles_ = nullptr;
  bool torchActive_ = false;
};

}  // namespace kh
