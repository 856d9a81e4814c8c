#pragma once

#include "chapters/dinner/common/house_scene.h"

namespace kh {

class BlackoutView;
class CandlePopup;
class FuseBoxPopup;
class TorchSearch;

/// Chapter 14. In the dark the player finds the candles, lights one, mends the fuse box's wires, brings the
/// power back and blows the candle out. Each of these views opens over the one before.
class CandleFindView : public HouseScene, public Creatable<CandleFindView> {
 public:
  CandleFindView();

 private:
  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;

  void createCandleBurningPopup();
  void createFuseBoxPopup();
  void createFuseWirePopup();
  void closeTopView();

  TorchSearch& room_;
  /// Each is good while its view is open.
  CandlePopup* hall_ = nullptr;
  FuseBoxPopup* fuseBox_ = nullptr;
  /// From the bottom up; the last takes the touches.
  std::vector<BlackoutView*> views_;
};

}  // namespace kh
