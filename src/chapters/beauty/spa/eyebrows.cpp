/*
 * Scatters stray hairs in pairs over the eyebrows and lets the tweezers pull them out. As the tool
 * moves, use tests its tip against the hairs and passes those it meets to pluck. Once none is
 * left, it marks the tool done and sends it back to the panel.
 */
#include "chapters/beauty/spa/eyebrows.h"

#include "chapters/beauty/spa/spa_view.h"

namespace kh {
namespace {

struct HairPair {
  Vec2 left;
  Vec2 right;
};

constexpr HairPair kHairs[] = {{{451, 540}, {538, 537}},
                               {{423, 541}, {567, 539}},
                               {{395, 548}, {587, 544}},
                               {{385, 545}, {558, 530}},
                               {{379, 546}, {557, 541}}};
constexpr std::string_view kOpenTweezers = "SpaToolUse8.png";

}  // namespace

Eyebrows::Eyebrows(SpaView& spa) : Treatment(spa) {
  for (int n = 1; const HairPair& pair : kHairs) {
    const auto addHair = [&](std::string_view pictures, Vec2 place) {
      Sprite& hair = createSprite(spa.face(), getFormatedString(pictures, n), place, SpaFace::kSkinZ);
      hairs_.push_back({.sprite = &hair, .landing = {pair.left.x, -300}});
    };
    addHair("SpaCharEyebrowLeft%d.png", pair.left);
    addHair("SpaCharEyebrowRight%d.png", pair.right);
    ++n;
  }
}

// Putting the tweezers down may have cut their last snap short.
void Eyebrows::pickUp(SpaTool tool) { spa_.moveTool(tool).setPicture(kOpenTweezers); }

void Eyebrows::use(SpaTool tool, FingerMove /*move*/) {
  // A finished tool can still be picked up; without this the test below would pass on its first
  // move and repeat the vocal.
  if (spa_.isDone(tool)) return;
  Sprite& tweezers = spa_.moveTool(tool);
  const Rect box = tweezers.boundingBox();
  // A square round the picture's upper left corner, from 10 left of and below it to 20 right of
  // and above it.
  const Rect jaws{box.x - 10, box.top() - 10, 30, 30};
  for (Hair& hair : hairs_) {
    if (!hair.plucked && jaws.intersects(hair.sprite->boundingBox())) pluck(hair, tweezers);
  }
  if (!std::ranges::all_of(hairs_, &Hair::plucked)) return;

  spa_.playVocal("It's cool eyebrow.mp3");
  spa_.finish(tool, {493, 540});
  spa_.ToolEnds(tool);
}

void Eyebrows::pluck(Hair& hair, Sprite& tweezers) {
  // Set at once, since the hair may stay in reach while it jumps away.
  hair.plucked = true;
  hair.sprite->run(jumpTo(1, hair.landing, 150));
  audio().playEffect("eyebrow.mp3");
  tweezers.setPicture("SpaToolUse81.png").after(0.1f, [&tweezers] { tweezers.setPicture(kOpenTweezers); });
}

}  // namespace kh
