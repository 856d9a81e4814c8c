/*
 * Stacks pictures of grime and repairs on a phone and changes their opacity or visibility as a
 * tool passes over them. A hidden sprite stands for the tool's working end: it is placed first,
 * and then the work of the current step tests it against a layer, a grid of checkpoints or a goal
 * area. The marks on the grid are shared by the steps, so they have to be cleared between one step
 * and the next.
 */
#include "chapters/home/phone_cleanup/dirty_phone.h"

#include <array>

#include "engine/action/actions.h"
#include "runtime/design.h"
#include "runtime/factories.h"

namespace kh {
namespace {

struct CheckpointRow {
  int y;
  int count;
};
// The rows add up to 7 + 7 + 7 + 5 + 5 + 5 = 36, which has to equal kCheckpoints: with fewer,
// covered_.all() could never be true, and with more, covered_.set() would throw.
constexpr std::array<CheckpointRow, 6> kCheckpointRows{
    {{655, 7}, {555, 7}, {455, 7}, {355, 5}, {255, 5}, {190, 5}}};
constexpr int kFirstCheckpointX = 435;
constexpr int kCheckpointPitch = 50;

// Opacity for each move of the finger; the cream's is for each checkpoint under it.
constexpr int kRubStrength = 3;
constexpr int kSprayStrength = 5;
constexpr int kCreamStrength = 3;

constexpr Rect kGlassGoal = Rect::around(DirtyPhone::kCentre, {80, 100});
constexpr Size kGlassGrip{100, 100};

}  // namespace

DirtyPhone::DirtyPhone(Node& scene)
    : wallpaper_(createSprite(scene, "PhoneClean_wallpaper.png", {535, 441}, 5)),
      scratches_(createSprite(scene, "PhoneClean_Dust3.png", {606, 459})),
      cream_(createSprite(scene, "PhoneClean_CreamOnPhone.png", {537, 441})),
      airBubbles_(createSprite(scene, "PhoneClean_ScreenGaurd2.png", {540, 444})),
      glass_(createSprite(scene, "PhoneClean_ScreenGaurd1.png", {536, 441})),
      dirt_(createSprite(scene, "PhoneClean_Dust1.png", {599, 444})),
      remover_(createSprite(scene, "PhoneClean_Dust2.png", {581, 478})),
      water_(createSprite(scene, "PhoneClean_Dust4.png", {585, 480})),
      collider_(createSprite(scene, "Pencil_Brush.png", OffscreenPosition, 10000)) {
  createSprite(scene, "PhoneClean_Phone.png", kCentre, -1);
  for (Sprite* hidden : {&wallpaper_, &airBubbles_, &glass_, &collider_}) hidden->setVisible(false);
  cream_.setOpacity(0);
  remover_.setOpacity(0);
  collider_.setScale(1.5f);

  for (const auto [y, count] : kCheckpointRows) {
    for (int i = 0; i < count; ++i) {
      checkpoints_.push_back(
          &createSprite(scene, "Pencil_Brush.png", {kFirstCheckpointX + i * kCheckpointPitch, y}));
      checkpoints_.back()->setVisible(false);
    }
  }
}

bool DirtyPhone::wipeWater() { return rubOff(water_); }

bool DirtyPhone::sprayRemover() {
  cover();
  // From 0, in steps of 5, it takes 51 moves over the layer to reach exactly 255.
  if (collider_.overlaps(remover_)) remover_.setOpacity(remover_.opacity() + kSprayStrength);
  return remover_.opacity() == 255 || covered_.all();
}

bool DirtyPhone::wipeDirt() { return rubOff(remover_, {&dirt_}); }

bool DirtyPhone::rubInCream() {
  creamHits_ += cover();
  cream_.setOpacity(creamHits_ * kCreamStrength);
  scratches_.setOpacity(255 - cream_.opacity());
  // Repeated hits count, so this can end with checkpoints still untouched. At 36 hits the cream
  // stands at 108 and the scratches at 147 before both fade.
  if (creamHits_ < kCheckpoints) return false;
  for (Sprite* layer : {&cream_, &scratches_}) layer->run(fadeOut(1));
  return true;
}

bool DirtyPhone::layGlass() {
  if (!kGlassGoal.intersects(Rect::around(collider_.position(), kGlassGrip))) return false;
  cream_.setVisible(false);
  glass_.setVisible(true);
  return true;
}

bool DirtyPhone::rubOutBubbles() { return rubOff(airBubbles_); }

// Marks left by a fully covered step would let the next one finish on its first move.
void DirtyPhone::resetDummy() {
  covered_.reset();
  creamHits_ = 0;
}

int DirtyPhone::cover() {
  int hits = 0;
  for (std::size_t i = 0; i < checkpoints_.size(); ++i) {
    if (!collider_.overlaps(*checkpoints_[i])) continue;
    covered_.set(i);
    ++hits;
  }
  return hits;
}

bool DirtyPhone::rubOff(Sprite& layer, std::initializer_list<Sprite*> alongWith) {
  cover();
  if (collider_.overlaps(layer)) {
    // Decided once, from the main layer before it is thinned: at opacity 6 the next move gives 0,
    // and the layers rubbed along with it vanish in that same move, however strong they still are.
    const bool isGone = layer.opacity() - kRubStrength <= kRubStrength;
    const auto thin = [isGone](Sprite& each) { each.setOpacity(isGone ? 0 : each.opacity() - kRubStrength); };
    thin(layer);
    for (Sprite* other : alongWith) thin(*other);
  }
  return layer.opacity() == 0 || covered_.all();
}

}  // namespace kh
