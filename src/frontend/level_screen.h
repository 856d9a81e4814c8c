#pragma once

#include <vector>

#include "engine/scene/sprite.h"
#include "runtime/screen.h"

namespace kh {

class ParticleSetup;

/// The town map between chapters: one sign for each level, of which the open ones start its first
/// chapter. It reads the unlocks once, when it is made.
class LevelScreen : public Screen, public Creatable<LevelScreen> {
 public:
  static constexpr int kLevelCount = 10;

  LevelScreen();

  /// Stores that `level` is open. Opening the one after the last marks the story as finished.
  static void OpenLevel(int level);

  /// Locks touch for half a second, in which `sprite` glides to `point`.
  void Touch_End_MovingSprite(Sprite& sprite, Vec2 point);

 private:
  struct Place {
    int level;
    bool isOpen;
    Sprite* sign;
    Sprite* ground;
  };

  bool onTouchesBegan(Vec2 point) override;
  void onTouchesEnded(Vec2 point) override;
  void onKeyReleased() override;

  void addPlaces();
  void markNewestLevel();
  void offerRatingIfDue();
  void enter(const Place& place);
  void beginLeaving();

  ParticleSetup& particles_;
  Sprite& home_;
  std::vector<Place> places_;
};

/// Leaves the title screen or the opening story for the map, by way of a full-screen ad if the app asks
/// for one.
void proceedToLevelMap();

}  // namespace kh
