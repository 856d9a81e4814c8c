/*
 * Lights four wicks by counting how often a match tip moves near each, and later turns their
 * flames into smoke. The flames exist from the start but stay hidden until their count is full;
 * the counts alone tell which wicks burn.
 */
#include "chapters/proposal/close_up/cake_candles.h"

#include "engine/action/actions.h"
#include "frontend/flourishes.h"
#include "runtime/factories.h"

namespace kh {
namespace {

struct WickPlace {
  Vec2 inPicture;
  Vec2 hintPoint;
};

constexpr WickPlace kWicks[] = {
    {{8, 109}, {465, 304}}, {{35, 77}, {494, 270}}, {{80, 72}, {538, 265}}, {{112, 106}, {569, 301}}};

constexpr int kMovesToLight = 19;

}  // namespace

CakeCandles::CakeCandles() : Sprite("Ph18_Candles.png") {
  for (std::size_t i = 0; i < wicks_.size(); ++i) {
    Sprite& flame = createSprite(*this, "VwrUseItem13_2.png", kWicks[i].inPicture, 5);
    flame.setScale(0.5f).setAnchor({0.5f, 0}).setVisible(false);
    flame.run(sway(1, 2));
    wicks_[i] = {&flame, &createSprite(flame, "VwrUseItem13_3.png", flame.size().centre(), -1),
                 kWicks[i].hintPoint};
  }
}

std::optional<Vec2> CakeCandles::heat(Vec2 tip) {
  for (std::size_t i = 0; i < wicks_.size(); ++i) {
    const Wick& wick = wicks_[i];
    const Vec2 point = toParentTransform()(wick.flame->position());
    const Rect reach(point - Vec2(10, 10), Size(20, 40));
    // A full count is skipped before it can grow, so each wick reports its lighting once. The 18th
    // move leaves the count at 18 and the loop goes on to the next wick; the 19th lights it.
    if (!reach.contains(tip) || wickCounts_[i] == kMovesToLight || ++wickCounts_[i] < kMovesToLight) continue;
    wick.flame->setVisible(true);
    return point;
  }
  return std::nullopt;
}

std::optional<Vec2> CakeCandles::nextUnlit() const {
  for (std::size_t i = 0; i < wicks_.size(); ++i) {
    if (wickCounts_[i] < kMovesToLight) return wicks_[i].hintPoint;
  }
  return std::nullopt;
}

void CakeCandles::FogAnimation() {
  const auto frames = numberedPictures("Ph18_FogAnimation_%d.png", 5);
  for (const Wick& wick : wicks_) {
    // Opacity 0 rather than hiding, because the smoke is the flame's child and would vanish with
    // it.
    wick.flame->setOpacity(0);
    wick.glow->setVisible(false);
    createSprite(*wick.flame, frames.front(), wick.flame->size().centre() + Vec2(-10, 10))
        .setScale(2)
        .run(animate(frames, 0.2f));
  }
}

}  // namespace kh
