/*
 * Lights a dark room with a draggable torch until the one right picture is found and pressed. A
 * press on the torch's handle starts a search, each drag then moves the light and tests what it
 * falls on, and a release ends it. Wrong things shake when lit, while the candles bring up a hint
 * and can be taken by a press as long as the light is on them.
 */
#include "chapters/dinner/blackout/torch_search.h"

#include "frontend/flourishes.h"

namespace kh {
namespace {

struct Place {
  Vec2 position;
  int z = 2;
};

/// By the number in the picture's name; the last is the box of candles.
constexpr Place kPlaces[] = {
    {{586, 673}}, {{362, 668}}, {{792, 113}}, {{452, 657}},    {{681, 656}}, {{587, 568}},    {{469, 566}},
    {{477, 311}}, {{672, 310}}, {{593, 461}}, {{714, 457}},    {{681, 554}}, {{666, 446}, 1}, {{456, 440}},
    {{586, 311}}, {{86, 142}},  {{207, 259}}, {{379, 462}, 1}, {{423, 298}}, {{211, 178}, 1}, {{385, 202}},
    {{466, 175}}, {{574, 194}}, {{670, 207}}, {{377, 567}},
};

constexpr float kWrongReach = 30;
constexpr float kCandlesReach = 40;

}  // namespace

TorchSearch::TorchSearch(HouseScene& scene, std::function<void()> onFound)
    : BlackoutView(scene), onFound_(std::move(onFound)), torch_(*this, 10) {
  createBackground(*this, "CandleFind_BG.png");
  createSprite(*this, "CandleFind_Pot.png", {931, 228});
  torch_.handle().setScale(2);
  for (int number = 0; const Place& place : kPlaces) {
    wrongPlaces_.push_back(&createSprite(*this, getFormatedString("CandleFind_Object%d.png", ++number),
                                         place.position, place.z));
  }
  // The table has 25 places and numbering starts at 1, so the candles are picture 25. They leave
  // the list so that shakeWrongPlace() can't pick them.
  candles_ = wrongPlaces_.back();
  wrongPlaces_.pop_back();
  candles_->run(forever(pulse(0.2f, 1.05f)));
}

void TorchSearch::press(Vec2 point) {
  // Tested before the handle, so a press that falls on both takes the candles.
  if (torch_.lights(*candles_, kCandlesReach) && candles_->contains(point)) return takeCandles();
  if (!torch_.handle().contains(point)) return;
  scene_.hints().HideHint();
  torchActive_ = true;
}

void TorchSearch::drag(Vec2 point) {
  if (!torchActive_) return;
  scene_.HideUI();
  torch_.follow(point);
  shakeWrongPlace();
  if (torch_.lights(*candles_, kCandlesReach)) {
    scene_.hints().BlinkHint(candles_->position() + Vec2(40, -40));
  } else {
    scene_.hints().HideHint();
  }
}

void TorchSearch::shakeWrongPlace() {
  // One thing at most answers per drag. Busy things are passed over, so the 5 s wait after the 0.4
  // s shake spaces out the answers of the same thing.
  const auto found = std::ranges::find_if(wrongPlaces_, [this](const Sprite* thing) {
    return torch_.lights(*thing, kWrongReach) && !thing->isBusy();
  });
  if (found == wrongPlaces_.end()) return;
  scene_.playSFX("wrong put.mp3");
  (*found)->run(sequence(repeat(2, sequence(rotateTo(0.1f, -8), rotateTo(0.1f, 0))), delay(5)));
}

void TorchSearch::takeCandles() {
  scene_.playVocal("Yeah!! Here are the candles. I got it.mp3");
  scene_.hints().HideHint();
  TapSound();
  candles_->stopAllActions();
  scene_.reward(candles_->position());
  scene_.DisableTouch();
  after(3, onFound_);
}

}  // namespace kh
