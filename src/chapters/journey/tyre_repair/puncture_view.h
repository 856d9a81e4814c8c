#pragma once

#include <optional>

#include "chapters/journey/tyre_repair/wheel_view.h"

namespace kh {

/// Interrupted by the repair, and started again by it.
inline constexpr std::string_view kRaceMusic = "12.mini game race music.mp3";

/// The tyre repair, which the race pushes over itself. It goes from the car to the wheel to the tube and
/// back, then sets `IsCompletePuncture` and pops itself.
class Phase12_PunctureView : public ChapterScene, public Creatable<Phase12_PunctureView> {
 public:
  /// The large pictures of its first frame, for the race to preload.
  static constexpr std::array<std::string_view, 2> kOpeningPictures{"Phase12_Puncture_bg1.png",
                                                                    "Phase12_Puncture_CarFull1.png"};

  Phase12_PunctureView();

 private:
  void ViewStart() override { Start_Vocal(); }
  bool onTouchesBegan(Vec2 point) override;
  void onTouchesMoved(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;

  void Start_Vocal();
  void tapWheel();
  void createPunctureZoomView();
  void createPunctureLayer();
  void thankPlayer();
  void showRepairedCar();
  void driveOn();

  Workshop workshop_;
  Sprite& car_;
  Skeleton& albert_;
  std::optional<WheelView> wheel_;
  /// The close-up that takes the touches; none while the whole car is first shown.
  RepairView* view_ = nullptr;
};

}  // namespace kh
