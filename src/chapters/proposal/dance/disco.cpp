/*
 * Builds the dance hall out of nodes whose own actions keep it moving, so nothing more has to be
 * called once `addDisco` returns. The helpers share no state but the parent they add to.
 */
#include "chapters/proposal/dance/disco.h"

#include <array>

#include "engine/action/actions.h"
#include "runtime/design.h"
#include "runtime/factories.h"

namespace kh {
namespace {

constexpr int kSlides = 8;
constexpr Vec2 kVideoWall{508, 573};

struct Spotlight {
  std::string_view lamp;
  Vec2 lampAt;
  std::string_view ray;
  Vec2 rayAt;
  Vec2 rayAnchor;
  int z;
};

// The point a ray swings about, as a fraction of its picture: near the upper left corner or the
// upper right.
constexpr Vec2 kFromLeft{0.05f, 0.95f};
constexpr Vec2 kFromRight{0.95f, 0.95f};
constexpr std::array<Spotlight, 4> kSpotlights{{
    {"Dance_Top_Light_1.png", {159, 756}, "Dance_LightRays_1.png", {169, 722}, kFromLeft, 0},
    {"Dance_Top_Light_2.png", {860, 748}, "Dance_LightRays_2.png", {851, 720}, kFromRight, 0},
    {"Dance_Top_Light_2.png", {998, 741}, "Dance_LightRays_3.png", {987, 713}, kFromRight, 4},
    {"Dance_Top_Light_1.png", {20, 754}, "Dance_LightRays_4.png", {29, 722}, kFromLeft, 4},
}};

// The first slide is seen only as the scene opens; the others come round every 21 s.
void addSlideShow(Node& screen) {
  createSprite(screen, "BG_Frame_1.png", kVideoWall).run(sequence(delay(0.1f), fadeOut(3)));
  for (int slide = 2; slide <= kSlides; ++slide) {
    // The slides start 2 s apart: slide 2 waits 2.5 s, slide 8 waits 14.5 s and rests 0.5 s at the
    // end. A ninth would wait 16.5 s, leaving a negative rest that counts as none, and its longer
    // round would drift from the others.
    const float wait = 2.0f * static_cast<float>(slide) - 1.5f;
    createSprite(screen, getFormatedString("BG_Frame_%d.png", slide), kVideoWall)
        .setOpacity(0)
        .run(forever(sequence(delay(wait), fadeIn(3), fadeOut(3), delay(15 - wait))));
  }
}

void addFloorLights(Node& screen) {
  createSprite(screen, "FloorLight_2.png", winCentre()).run(fadeOut(1));
  createSprite(screen, "FloorLight_1.png", winCentre())
      .run(forever(sequence(delay(1), fadeIn(1), fadeOut(1), delay(1))));
}

void addSpeaker(Node& screen, std::string_view picture, Vec2 point, Vec2 cone) {
  AddParticle(createSprite(screen, picture, point), "SpeakerParticle.plist", cone, Emission::Running,
              WhenDone::Stay, 1);
}

void addSpotlights(Node& screen) {
  for (const Spotlight& light : kSpotlights) createSprite(screen, light.lamp, light.lampAt, light.z);
  for (const Spotlight& light : kSpotlights) {
    // The turns of -5, 10 and -5 degrees add up to 0, so the ray ends each round of 4 s at the
    // angle it began with and doesn't creep.
    createSprite(screen, light.ray, light.rayAt, light.z)
        .setAnchor(light.rayAnchor)
        .run(forever(sequence(rotateBy(1, -5), rotateBy(2, 10), rotateBy(1, -5))));
  }
}

}  // namespace

void addDisco(Node& screen) {
  createSprite(screen, "DanceView_Bg_Ipad.jpg", winCentre());
  addSlideShow(screen);
  addFloorLights(screen);
  addSpeaker(screen, "Dance_Speaker_1.png", {148, 403}, {86, 214});
  addSpeaker(screen, "Dance_Speaker_2.png", {861, 405}, {60, 205});
  addSpotlights(screen);
}

}  // namespace kh
