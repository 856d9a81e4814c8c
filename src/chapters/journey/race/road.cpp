/*
 * Lays out a long vertical road once and then slides it down past the car. Tiles and spikes are
 * children of one layer, so a single shift of that layer carries them all, while the end line and
 * the strip's marker are moved separately. Spikes keep their place within the layer, so the hit
 * test adds the layer's own position to theirs.
 */
#include "chapters/journey/race/road.h"

#include "engine/base/random.h"
#include "runtime/design.h"
#include "runtime/factories.h"

namespace kh {
namespace {

constexpr int kTiles = 201;
constexpr int kTilePictures = 5;
constexpr int kSpikes = 201;
constexpr Size kSpikeBox{60, 30};
// Added on each scroll call, whatever the distance. From 160.46 up to the house at 737.42 takes
// about 3,205 calls.
constexpr float kSideCarClimb = 0.18f;

/// Returns the strip's marker.
Sprite& addProgressStrip(Layer& scene) {
  Sprite& strip = createSprite(scene, "CarRace_SideRoad.png", {144.61, 384}, 1);
  createSprite(strip, "CarRace_SideStarting-Line.png", {27, 110.56}, 1);
  Sprite& marker = createSprite(strip, "CarRace_SideCar.png", {28.99, 160.46}, 1);
  createSprite(strip, "CarRace_SideHouse.png", {28.99, 737.42}, 1);
  return marker;
}

}  // namespace

Road::Road(Layer& scene)
    : surface_(scene.add<Layer>(1)),
      endLine_(createSprite(scene, "CarRaceView_EndLine.png", {513, 716.52f + 50 * winSize().height}, 1)),
      sideCar_(addProgressStrip(scene)) {
  createRoad();
  surface_.after(1, [this] { spikecreate(); });
}

void Road::createRoad() {
  for (int i = 0; i < kTiles; ++i) {
    // Cycles through pictures 1 to 5: tile 7 gives 7 % 5 + 1, so Road3.
    createSprite(surface_, getFormatedString("CarRaceView_Road%d.png", i % kTilePictures + 1),
                 {winCentre().x, static_cast<float>(i) * winSize().height}, 1)
        .setAnchor({0.5, 0});
  }
}

void Road::spikecreate() {
  for (int k = 0; k < kSpikes; ++k) {
    const Vec2 position(250 + randomBelow(501), 4000 + 1000 * k);
    spikes_.push_back(&createSprite(surface_, "CarRaceView_Spike.png", position, 2));
  }
}

void Road::scroll(float distance, float endLineDistance) {
  sideCar_.setY(sideCar_.position().y + kSideCarClimb);
  surface_.setY(surface_.position().y - distance);
  endLine_.setY(endLineY() - endLineDistance);
}

bool Road::hasSpikeIn(const Rect& box) const {
  return std::ranges::any_of(spikes_, [&](const Sprite* spike) {
    // Hidden spikes don't count, so hideSpikes ends the collisions as well as the drawing.
    return spike->isVisible() &&
           Rect::around(surface_.position() + spike->position(), kSpikeBox).intersects(box);
  });
}

void Road::hideSpikes() {
  for (Sprite* spike : spikes_) spike->setVisible(false);
}

}  // namespace kh
