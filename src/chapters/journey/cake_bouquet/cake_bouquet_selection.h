#pragma once

#include "chapters/common/chapter_scene.h"
#include "chapters/journey/cake_bouquet/stall.h"

namespace kh {

/// Chapter 10: Albert buys the bouquet and the cake that the shop's offer board shows.
class Cake_Bouque_Selection : public ChapterScene, public Creatable<Cake_Bouque_Selection> {
 public:
  Cake_Bouque_Selection();

 private:
  void ViewStart() override;
  bool onTouchesBegan(Vec2 point) override;

  /// If the button shows and is under the point: pulses it and, a moment later, calls `then`.
  bool press(Sprite& button, Vec2 point, std::function<void()> then);
  /// If the thumbnail is pressed, selects its stall, which opens a moment later.
  bool pressThumbnail(Sprite& thumbnail, Stall& stall, Vec2 point);
  void changeSelection();
  void showMainthumb();
  void showThumbnails(bool shown);
  void checkViewComplete();

  ParticleSetup& particles_;
  HintAnimation& hint_;
  Sprite& background_;
  Sprite& bouquetThumbnail_;
  Sprite& cakeThumbnail_;
  Sprite& backButton_;
  Stall& bouquets_;
  Stall& cakes_;
  Skeleton& albert_;
  Stall* selectedPanel_ = nullptr;
};

}  // namespace kh
