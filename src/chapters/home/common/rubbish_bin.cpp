#include "chapters/home/common/rubbish_bin.h"

#include <utility>

#include "runtime/custom_actions.h"

namespace kh {
namespace {

constexpr int kLyingZ = 4;
constexpr int kBinBackZ = 5;
constexpr int kBinFrontZ = 10;
constexpr int kCarriedZ = 40;
constexpr int kGhostOpacity = 150;
constexpr Vec2 kAboveFinger{0, 80};
constexpr Vec2 kBinTravel{800, 0};

}  // namespace

RubbishBin::RubbishBin(HouseworkScene& scene, const Layout& layout, std::function<void()> onFull)
    : scene_(scene),
      layout_(layout),
      onFull_(std::move(onFull)),
      arrow_(scene.add<HintAnimation>(kBinFrontZ + 1)),
      back_(createSprite(scene, "Ph2_DustbinDown.png", layout.bin, kBinBackZ)),
      front_(createSprite(scene, "Ph2_DustbinFront.png", layout.bin, kBinFrontZ)),
      ghost_(createSprite(scene, "", OffscreenPosition, 50)) {
  ghost_.setVisible(false).setOpacity(kGhostOpacity);
  for (int number = 1; const Vec2 home : layout.items) {
    items_.push_back(
        {number, createSprite(scene, getFormatedString(layout.lyingPicture, number), home, kLyingZ), home});
    ++number;
  }
}

void RubbishBin::bringIn() {
  slideBin(-kBinTravel, backOut, "object in.mp3");
  ghost_.after(1, [this] { ShowIndication(); });
}

void RubbishBin::slideBin(Vec2 offset, ActionPtr (*ease)(ActionPtr), std::string_view sound) {
  for (Sprite* half : {&back_, &front_}) half->run(sequence(delay(1), ease(moveBy(0.5f, offset))));
  scene_.after(1, [sound] { audio().playEffect(sound); });
}

void RubbishBin::ShowIndication() {
  const auto item = std::ranges::find_if(items_, [](const Item& each) { return !isParked(each.sprite); });
  if (item == items_.end()) return;
  ghost_.setPicture(getFormatedString(layout_.carriedPicture, item->number));
  ghost_.run(sequence(place(item->sprite.position()), show(), jumpTo(1.2f, layout_.ghostLanding, 100), hide(),
                      [this] { ShowIndication(); }));
}

bool RubbishBin::pick(Vec2 point) {
  // One that is still in the air, to the bin or back, is out of reach.
  const auto item = std::ranges::find_if(items_, [point](const Item& each) {
    return each.sprite.contains(point) && each.sprite.z() == kLyingZ;
  });
  if (item == items_.end()) return false;
  held_ = &*item;
  TapButtonSound();
  scene_.HideUI();
  item->sprite.setPicture(getFormatedString(layout_.carriedPicture, item->number)).setZ(kCarriedZ);
  arrow_.ShowArrowHint(layout_.arrow, 90, 0, Bob::Down);
  return true;
}

void RubbishBin::drag(Vec2 point) {
  if (!held_) return;
  held_->sprite.setPosition(point + kAboveFinger);
  if (held_->sprite.boundingBox().intersects(layout_.mouth)) swallow(*std::exchange(held_, nullptr));
}

void RubbishBin::swallow(Item& item) {
  ghost_.setOpacity(0).run(sequence(delay(1.1f), fadeTo(0, kGhostOpacity)));
  audio().playEffect("object put.mp3");
  scene_.ShowUI();
  arrow_.HideHint();
  scene_.Touch_Method(0.6f);
  item.sprite.run(sequence(together(rotateBy(0.5f, 360), jumpTo(0.5f, layout_.landing, 80)),
                           SkZorderLocal::create(kBinBackZ), place(OffscreenPosition)));
  scene_.particles().ResetParticle(Burst::ToolComplete, layout_.landing, 0.5f);
  scene_.AppreciationVocal();
  if (++binned_ == items_.size()) sendAway();
}

void RubbishBin::sendAway() {
  ghost_.stopAllActions();
  scene_.Touch_Method(2.5f);
  slideBin(kBinTravel, backIn, "object out.mp3");
  onFull_();
}

void RubbishBin::release() {
  if (!held_) return;
  const Item& item = *std::exchange(held_, nullptr);
  audio().stopEffect(game.TagSFX);
  arrow_.HideHint();
  scene_.ShowUI();
  scene_.Touch_Method(0.33f);
  item.sprite.run(sequence(moveTo(0.3f, item.home),
                           SkImageChange::create(getFormatedString(layout_.lyingPicture, item.number)),
                           SkZorderLocal::create(kLyingZ)));
}

}  // namespace kh
