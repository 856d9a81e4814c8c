/*
 * Shows the couple as one sprite whose picture, place and blinking eyes follow `poseNumber_`.
 * Breathing and blinking are endless actions set up once in the constructor; a change of pose only
 * swaps pictures and positions under them.
 */
#include "chapters/proposal/photo/posing_couple.h"

#include <fmt/format.h>

#include "engine/action/actions.h"
#include "engine/base/random.h"
#include "engine/render/texture.h"
#include "frontend/flourishes.h"
#include "runtime/factories.h"

namespace kh {
namespace {

struct PhotoPose {
  Vec2 feet;
  std::array<Vec2, 2> eyeBlinks;
};

constexpr Vec2 kFirstStand{558, 0};
constexpr std::array<PhotoPose, 7> kPoses{{
    {{554, 15}, {{{97, 636}, {164, 594}}}},
    {{499, 11}, {{{180, 649}, {105, 638}}}},
    {{523, 6}, {{{66, 653}, {220, 612}}}},
    {{497, 3}, {{{226, 631}, {304, 622}}}},
    {{539, -2}, {{{137, 651}, {200, 624}}}},
    {{569, -2}, {{{506, 527}, {143, 609}}}},
    {{534, 6}, {{{464, 660}, {140, 618}}}},
}};

// Wraps round within 1 to 7: 3 % 7 + 1 is 4, and 7 % 7 + 1 is 1.
int numberAfter(int poseNumber) { return poseNumber % static_cast<int>(kPoses.size()) + 1; }

std::string pictureOf(int poseNumber) { return getFormatedString("Photoshoot_pose%d.png", poseNumber); }

// The random time is drawn once, when the action is built, so each action that uses it repeats its
// own fixed rest of 3 to 5 s.
ActionPtr restAWhile() { return delay(randomBetween(3, 5)); }

}  // namespace

PosingCouple::PosingCouple() : Sprite(pictureOf(1)), eyeBlinks_{&add<Sprite>(0), &add<Sprite>(0)} {
  setAnchor({0.5f, 0}).setPosition(kFirstStand);
  run(forever(sequence(restAWhile(), pulse(0.8f, 1.003f))));
  for (Sprite* eyes : eyeBlinks_) {
    eyes->setVisible(false).run(forever(sequence(restAWhile(), show(), delay(0.2f), hide())));
  }
  EyeBlinkSet();
  preloadNextPose();
}

void PosingCouple::takeNextPose() {
  poseNumber_ = numberAfter(poseNumber_);
  // Pose numbers start at 1, the table at 0.
  setPicture(pictureOf(poseNumber_)).setPosition(kPoses[poseNumber_ - 1].feet);
  EyeBlinkSet();
  preloadNextPose();
}

void PosingCouple::EyeBlinkSet() {
  for (std::size_t pair = 0; pair < eyeBlinks_.size(); ++pair) {
    eyeBlinks_[pair]
        ->setPicture(fmt::format("Photoshoot_pose{}EyeBlink{}.png", poseNumber_, pair + 1))
        .setPosition(kPoses[poseNumber_ - 1].eyeBlinks[pair]);
  }
}

// The pointer is replaced only after `setPicture` has asked for the picture it holds, so that one
// is still in memory when the pose changes.
void PosingCouple::preloadNextPose() { nextPicture_ = textures().get(pictureOf(numberAfter(poseNumber_))); }

}  // namespace kh
