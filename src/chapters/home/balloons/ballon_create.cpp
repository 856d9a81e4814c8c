/*
 * Fills a layer with hidden balloons that are already bobbing, then colours, shows and pops them
 * on request. A balloon's index in `kPoints` decides its depth, size, tilt, rhythm and colour, so
 * reordering the points changes all of these. `BallonTexture` makes them visible, `arm` supplies
 * the callback without which taps pop nothing, and `pop` counts up to the last one and then calls
 * it.
 */
#include "chapters/home/balloons/ballon_create.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "runtime/factories.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

constexpr int kLayerTag = 2000;
constexpr int kTopZ = 100;

// From back to front. Each balloon floats kLift above its point.
constexpr Vec2 kPoints[] = {
    {243, 212}, {280, 213},  {328, 212},  {172, 182}, {224, 188}, {296, 171}, {368, 183}, {424, 219},
    {464, 204}, {528, 210},  {580, 224},  {650, 219}, {690, 195}, {758, 227}, {817, 208}, {885, 227},
    {947, 228}, {1011, 208}, {1000, 180}, {987, 122}, {941, 186}, {905, 128}, {846, 181}, {804, 151},
    {726, 161}, {655, 143},  {591, 162},  {551, 164}, {490, 157}, {417, 164}, {340, 143}, {266, 142},
    {170, 158}, {137, 113},  {44, 104},   {234, 122}, {170, 104}, {358, 114}, {289, 106}, {427, 143},
    {494, 127}, {576, 136},  {647, 136},  {728, 113}, {823, 115}, {956, 96},  {601, 87},  {505, 108}};
constexpr Vec2 kLift{0, 80};

/// In that style, every `every`-th balloon is of that kind. The first row that fits a balloon holds.
struct Colouring {
  int style;
  int every;
  int kind;
  std::optional<float> scale = {};
};

// Within a style the rows run from the rarest to `every` 1, which catches the rest; put earlier,
// that row would hide the others. In style 2, index 4 fits the first row and gets kind 1, index 6
// gets kind 4 and index 5 gets kind 5.
constexpr Colouring kColourings[] = {{0, 1, 1},        {1, 2, 2}, {1, 1, 3},        {2, 4, 1},
                                     {2, 2, 4},        {2, 1, 5}, {3, 6, 6},        {3, 4, 7},
                                     {3, 2, 8, 0.72f}, {3, 1, 9}, {4, 2, 10, 0.6f}, {4, 1, 11, 0.8f}};

float usualScale(int index) { return index % 4 == 0 ? 0.8f : 1; }

// Every third balloon leans a little one way and every second one the other way; where both would, both
// leans are drawn and the second wins.
int randomTilt(int index) {
  int tilt = 0;
  if (index % 3 == 0) tilt = randomBelow(36);
  // Gives 325 to 360 degrees, which is a lean of up to 35 degrees the other way. Index 9 gets only
  // the first lean, index 6 ends with this one, and index 5 stays upright.
  if (index % 2 == 0) tilt = 325 + randomBelow(36);
  return tilt;
}

std::string pictureOf(int kind) { return getFormatedString("Ph3_BallonUse_%d.png", kind); }

}  // namespace

BallonCreate::BallonCreate()
    : Screen({.screenName = "Kindleheart : BallonCreate", .tapSound = kSoftTapSound}),
      hint_(add<HintAnimation>(kTopZ)),
      pauseHotSpot_(add<PauseHotSpot>(PauseHotSpot::kZ)) {
  for (int index = 0; const Vec2 point : kPoints) {
    Sprite& balloon = createSprite(*this, pictureOf(1), point + kLift);
    balloon.setScale(usualScale(index)).setRotation(static_cast<float>(randomTilt(index))).setVisible(false);
    // The jump has no displacement, so a balloon comes back to its point each time. The pause
    // grows with the index: balloon 0 bobs without a break, while balloon 47 rests 23.5 seconds
    // between bobs.
    balloon.run(forever(sequence(jumpBy(0.5f, {}, 5), delay(0.5f * static_cast<float>(index)))));
    balloons_.push_back({balloon});
    ++index;
  }
}

BallonCreate& BallonCreate::addTo(Node& scene) {
  auto& layer = scene.add<BallonCreate>(0);
  layer.setTag(kLayerTag);
  return layer;
}

void BallonCreate::BallonTexture(int style) {
  for (int index = 0; Balloon & balloon : balloons_) {
    // Puts the usual size back first, as an earlier style may have set its own. Balloon 8 has 0.6
    // in style 4 and must return to 0.8 in style 1.
    balloon.sprite.setVisible(true).setScale(usualScale(index));
    const auto* colouring = std::ranges::find_if(
        kColourings, [=](const Colouring& row) { return row.style == style && index % row.every == 0; });
    if (colouring != std::end(kColourings)) {
      // Kept because `pop` builds the names of the burst pictures from it.
      balloon.kind = colouring->kind;
      balloon.sprite.setPicture(pictureOf(balloon.kind));
      if (colouring->scale) balloon.sprite.setScale(*colouring->scale);
    }
    ++index;
  }
}

bool BallonCreate::onTouchesBegan(Vec2 point) {
  if (pauseHotSpot_.press(point)) return false;
  if (!onAllPopped_) return true;
  // Searched from the end because later balloons are drawn in front. Hidden ones are passed over,
  // so a popped balloon does not block the one behind it.
  const auto hit = std::find_if(balloons_.rbegin(), balloons_.rend(), [point](const Balloon& balloon) {
    return balloon.sprite.isVisible() && balloon.sprite.contains(point);
  });
  if (hit != balloons_.rend()) pop(*hit);
  return true;
}

void BallonCreate::pop(const Balloon& balloon) {
  audio().replaceEffect(game.TagSFX, "balloon blast.mp3");
  hint_.HideHint();
  balloon.sprite.setVisible(false);
  const auto frames = numberedPictures(fmt::format("Ph18_CrashBallon_{}_%d.png", balloon.kind), 3);
  // The burst is a sprite of its own that removes itself; the balloon stays in the list, hidden,
  // so the total compared below does not change.
  createSprite(*this, frames.front(), balloon.sprite.position(), kTopZ)
      .run(sequence(animate(frames, 0.1f), removeSelf()));
  if (++popped_ == balloons_.size()) onAllPopped_();
}

}  // namespace kh
