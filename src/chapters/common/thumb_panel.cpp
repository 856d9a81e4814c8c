/*
 * Pages through thumbnails, and on a pick greys the new choice, runs a round wipe and tells the
 * owner which index was chosen. The scene passes touches to press, which tries the arrows before
 * the thumbnails. The constructor builds all thumbnails at once, and the pager springs them up
 * page by page.
 */
#include "chapters/common/thumb_panel.h"

#include <array>

#include "chapters/common/marks.h"
#include "engine/action/actions.h"
#include "runtime/counters.h"
#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

constexpr int kPerPage = 3;
constexpr std::array<Vec2, kPerPage> kSlots{{{923, 590}, {923, 416}, {923, 241}}};
constexpr int kBacks = 10;
constexpr int kTintTag = 1;
constexpr float kWipeWideOpen = 25;
constexpr float kWipeDelay = 0.25f;

Layer& addTray(Node& screen) {
  auto& tray = screen.add<Layer>(10);
  tray.setX(game.I5_Width);
  createSprite(tray, "CommonPennal.png", {winSize().width - 98, 411});
  return tray;
}

Sprite& addThumbnail(Node& tray, std::string_view picture, Vec2 slot) {
  Sprite& thumbnail = createSprite(tray, picture, slot);
  const Vec2 centre = thumbnail.size().centre();
  for (const auto& back : numberedPictures("Ph18_Part3_ThumbBack_%d.png", kBacks)) {
    createSprite(thumbnail, back, centre, -1);
  }
  return thumbnail;
}

// All backs vanish at 0.5 s and return 0.2 s apart: the first at once, the tenth at 0.5 + 1.8 =
// 2.3 s, within the 3 s touch lock of choose.
void bringBacksOneByOne(Node& thumbnail) {
  float earlier = 0;
  for (const auto& back : thumbnail.children()) {
    back->run(sequence(delay(0.5f), hide(), delay(0.2f * earlier++), show()));
  }
}

}  // namespace

// The setup is moved into setup_ before the pager is made, so the count must be read from the
// member. The tray must exist before the pager too, since it holds the arrows.
ThumbPanel::ThumbPanel(Screen& screen, Node& done, Setup setup)
    : screen_(screen),
      done_(done),
      setup_(std::move(setup)),
      tray_(addTray(screen)),
      pager_({.back = createSprite(tray_, "CommonNext.png", {winSize().width - 94, 699}),
              .next = createSprite(tray_, "CommonPrevious.png", {winSize().width - 94, 125}),
              .perPage = kPerPage,
              .items = setup_.count}),
      wipe_(createSprite(screen, "SkTransitionRoundFade.png", winCentre(), 1000000)) {
  wipe_.setScale(kWipeWideOpen);
  for (const auto& picture : numberedPictures(setup_.pictures, setup_.count)) {
    const std::size_t index = thumbnails_.size();
    thumbnails_.push_back(&addThumbnail(tray_, picture, kSlots[index % kPerPage]));
    // Index 3 shares its slot with index 0, so later pages start at scale 0 to leave the first in
    // view.
    if (index >= kPerPage) thumbnails_.back()->setScale(0);
  }
  // Matches chosen_, which starts at 0. There must be at least one picture.
  thumbnails_.front()->run(tintTo(0.3f, kGreyed), kTintTag);
}

ThumbPanel::Tapped ThumbPanel::press(const Touch& touch) {
  if (Sprite* arrow = pager_.press(touch)) {
    TapSound();
    TapEffect(*arrow);
    screen_.Touch_Method(0.5f);
    pager_.springUp(thumbnails_);
    return Tapped::Arrow;
  }
  for (int index = 0; index < setup_.count; ++index) {
    if (index == chosen_ || !thumbnails_[index]->contains(touch)) continue;
    choose(index);
    return Tapped::Thumbnail;
  }
  return Tapped::Nothing;
}

void ThumbPanel::choose(int index) {
  countPick();
  TapButtonSound();
  screen_.Touch_Method(3);

  // A tint still under way would grey the former choice again.
  thumbnails_[chosen_]->stopActions(kTintTag);
  thumbnails_[chosen_]->setColor(kWhite);
  chosen_ = index;
  Sprite& thumbnail = *thumbnails_[index];
  TapEffect(thumbnail);
  thumbnail.run(tintTo(3, kGreyed), kTintTag);
  bringBacksOneByOne(thumbnail);

  // The wipe snaps shut at 0.25 s, just when onChoice runs, and reopens over 2 s. It ends at 2.25
  // s, before the touch lock does.
  wipe_.run(sequence(delay(kWipeDelay), scaleTo(0, 0), scaleTo(2, kWipeWideOpen)));
  tray_.after(kWipeDelay, [this, index] { setup_.onChoice(index); });
}

void ThumbPanel::countPick() {
  IncrementItem(setup_.counterKey);
  // With picksBeforePulse at 3, the fourth pick starts the pulse. The busy test keeps later picks
  // from stacking another endless one.
  if (GetValueForKey(setup_.counterKey) > setup_.picksBeforePulse && !done_.isBusy()) {
    done_.run(forever(sequence(scaleTo(0.3f, 0.9f), scaleTo(0.2f, 1))));
  }
}

}  // namespace kh
