/*
 * Sets up the particle and hint layers that housework activities share, and drives Maria's faces
 * and voice. placeMaria must run before anything that reaches maria(), because that dereferences a
 * pointer which is null until then.
 */
#include "chapters/home/common/housework_scene.h"

#include "chapters/common/praise.h"
#include "chapters/home/common/maria_at_home.h"

namespace kh {
namespace {

constexpr std::string_view kWorried[] = {
    "Idle_EB", "Idle",          "Worried_Mobile Clean Up_1", "Worried_Mobile Clean Up_2", "Sad",
    "Sad_EB",  "Sad_Lookaround"};
constexpr std::string_view kRelieved[] = {"Idle_EB", "Idle", "Left", "Right", "Up", "Happy"};

constexpr Praise kPraises[] = {{"Wow", "perfect!!.mp3"},
                               {"Bravo", "bravo!!.mp3"},
                               {"Wow", "wow!!.mp3"},
                               {"Excellent", "excellent!!.mp3"},
                               {"Nice", "nice!!.mp3"}};

}  // namespace

HouseworkScene::HouseworkScene(const Traits& traits, HintZ hintZ)
    : ChapterScene(traits), particles_(add<ParticleSetup>(100)), handHint_(add<HintAnimation>(hintZ.hand)) {
  // Twelve layers are made at once, so an activity may use object indices 0 to 11; objectHint
  // throws beyond that.
  objectHints_ = addHintLayers<kObjectHintCount>(*this, hintZ.objects);
}

void HouseworkScene::placeMaria(Vec2 feet, int z) {
  maria_ = &addMariaAtHome(*this, feet, z);
  // cheerMariaUp later makes the same call with kRelieved to change her mood.
  RandomAnimation(*maria_, kWorried);
}

void HouseworkScene::cheerMariaUp() { RandomAnimation(maria(), kRelieved); }

void HouseworkScene::hideObjectHints() {
  for (HintAnimation* hint : objectHints_) hint->HideHint();
}

void HouseworkScene::explain(std::string_view voice) {
  // One lip movement is requested, whatever line is spoken.
  perform(maria(), {"Lipsing_1"});
  playVoice(voice);
}

void HouseworkScene::AppreciationVocal() { praiseNowAndThen(maria(), kPraises); }

}  // namespace kh
