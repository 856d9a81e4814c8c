/*
 * Moves one car of a random model down its lane, and lifts it above the screen again once it has
 * dropped far enough. The frame step in fallBack does both, and plays a passing sound once per
 * descent.
 */
#include "chapters/journey/race/traffic_car.h"

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "runtime/design.h"
#include "runtime/factories.h"

namespace kh {
namespace {

struct Model {
  std::string_view stem;
  /// It starts in the half screen above this many screens.
  float screensAhead;
  Vec2 backLight;
  Vec2 frontLight;
};

constexpr Model kModels[] = {
    {"CarRaceView_Car1", 6.5f, {35.14, -14}, {38.41, 260.54}},
    {"CarRaceView_Car2", 1.5f, {25.5, -17.03}, {26.5, 132.72}},
    {"CarRaceView_Car3", 2.5f, {30.01, -9.03}, {34, 144.72}},
    {"CarRaceView_Car4", 3.5f, {28.01, -10.04}, {31, 143.71}},
    {"CarRaceView_Car5", 4, {34.01, -18.94}, {42.99, 266.59}},
    {"CarRaceView_Car6", 5, {28.51, -14.02}, {30.5, 146.71}},
};

constexpr float kHeardBelow = 570;
constexpr float kGoneBelow = -300;

}  // namespace

TrafficCar::TrafficCar(float laneX) : laneX_(laneX) {
  const Model& model = randomOf(kModels);
  setPicture(fmt::format("{}.png", model.stem));
  // This x lasts only until the first fallBack, which puts the car at laneX_.
  setX(static_cast<float>(256 + randomBelow(495)));
  // A model with 1.5 starts between 1.5 and 2 screen heights up.
  setY(randomBetween(model.screensAhead, model.screensAhead + 0.5f) * winSize().height);
  createSprite(*this, fmt::format("{}_BackLight.png", model.stem), model.backLight, 3);
  createSprite(*this, fmt::format("{}_FrontLight.png", model.stem), model.frontLight, 3);
}

void TrafficCar::fallBack(float distance) {
  setPosition({laneX_, position().y - distance});
  if (position().y < kGoneBelow) {
    // Cleared with the jump, so that the next descent is heard too.
    heardPassing_ = false;
    sendAhead();
  }
  if (position().y < kHeardBelow && !heardPassing_) {
    heardPassing_ = true;
    audio().playEffect(getFormatedString("pass by car_%d.mp3", 1 + randomBelow(3)));
  }
}

// The lift is added to the present y: from -310, a draw of 2.5 gives 2.5 screen heights less 310.
void TrafficCar::sendAhead() { setY(position().y + randomBetween(2, 3) * winSize().height); }

}  // namespace kh
