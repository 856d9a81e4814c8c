/*
 * Builds two trays that trade places at the left edge, and answers touches on them. The press
 * methods test a touch, give the sound and bounce, and report what was hit; the caller decides
 * what follows. Slides are relative moves, so slideIn and slideOut have to alternate: a second
 * slideIn in a row would leave a tray 350 too far right.
 */
#include "chapters/home/decoration/decoration_panels.h"

#include "chapters/common/marks.h"
#include "engine/action/actions.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"

namespace kh {
namespace {

constexpr float kSlide = 350;

constexpr Vec2 kCategoryPlaces[] = {{77, 601}, {77, 476}, {77, 346}, {77, 223}};
constexpr int kPerPage = std::size(kCategoryPlaces);
constexpr Vec2 kChoicePlaces[] = {{80, 610}, {80, 510}, {80, 410}, {80, 310}, {80, 210}};

}  // namespace

SidePanel::SidePanel(Start start) {
  // With an I5_Width of 0, a tray that starts away is at -350, and slideIn brings it to 0.
  setX(static_cast<float>(-game.I5_Width) - (start == Start::Away ? kSlide : 0));
  createSprite(*this, "CommonPennal.png", {83, 411});
}

void SidePanel::slideIn() { run(sequence(delay(0.5f), backOut(moveBy(0.35f, {kSlide, 0})))); }

// Leaves from 0.3 to 0.65 s, while the other tray enters from 0.5 to 0.85 s.
void SidePanel::slideOut() { run(sequence(delay(0.3f), backIn(moveBy(0.35f, {-kSlide, 0})))); }

CategoryPanel::CategoryPanel()
    : SidePanel(Start::Shown),
      pager_({.back = createSprite(*this, "CommonNext.png", {79, 699}),
              .next = createSprite(*this, "CommonPrevious.png", {79, 125}),
              .perPage = kPerPage,
              .items = kHouseDecorationCategories}) {
  for (int category = 0; category < kHouseDecorationCategories; ++category) {
    Sprite& thumb = createSprite(*this, getFormatedString("Ph3_MainPanelThumb_%d.png", category + 1),
                                 kCategoryPlaces[category % kPerPage]);
    // Pages share places: category 4 sits where category 0 does, as 4 % 4 is 0. Scale 0 keeps the
    // other page out of sight.
    if (!pager_.shows(category)) thumb.setScale(0);
    thumbs_[category] = &thumb;
    ticks_[category] = &addTick(thumb, thumb.size().centre() + Vec2(25, -25));
  }
}

bool CategoryPanel::pressArrow(const Touch& touch) {
  Sprite* arrow = pager_.press(touch);
  if (!arrow) return false;
  TapSound();
  TapEffect(*arrow);
  pager_.springUp(thumbs_);
  return true;
}

std::optional<int> CategoryPanel::pressCategory(const Touch& touch) {
  for (int category = 0; category < kHouseDecorationCategories; ++category) {
    if (!thumbs_[category]->contains(touch)) continue;
    playCategoryTap();
    TapEffect(*thumbs_[category]);
    return category;
  }
  return std::nullopt;
}

ChoicePanel::ChoicePanel()
    : SidePanel(Start::Away),
      thumbs_(*this, "Ph3_SubPanelThumb_{}_{}.png", kChoicePlaces),
      back_(createSprite(*this, "Commonback.png", {156, 655})) {}

bool ChoicePanel::pressBack(const Touch& touch) {
  if (!back_.contains(touch)) return false;
  TapSound();
  // Stopped before the tap bounce starts, as the reverse order would cancel the bounce too.
  back_.stopAllActions();
  TapEffect(back_);
  return true;
}

}  // namespace kh
