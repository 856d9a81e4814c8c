/*
 * Reveals a treated face under the finger. setRenderMask lays a picture of the face as it was over
 * the new cream, or over skin without dark circles, and RenderTextureVisit rubs that picture out
 * and marks the check points the brush reaches. When all are marked, one of the finish methods
 * drops the picture and sends the tool back. The cleansing and dark spot creams then stay on, with
 * creamApplied_ set, to be thinned by rinse and removed by washOff; the whitening cream fades by
 * itself.
 */
#include "chapters/beauty/spa/rubbing.h"

#include <utility>

#include "chapters/beauty/spa/spa_view.h"
#include "chapters/common/cooldown.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/texture.h"

namespace kh {
namespace {

using enum SpaTool;

constexpr Vec2 kFacePoints[] = {
    {401, 586}, {440, 610}, {477, 608}, {525, 603}, {551, 581}, {474, 580}, {430, 575}, {508, 552},
    {483, 511}, {488, 476}, {486, 446}, {453, 425}, {400, 403}, {432, 377}, {417, 348}, {444, 304},
    {488, 295}, {480, 281}, {529, 295}, {543, 324}, {523, 360}, {546, 398}, {571, 415}, {630, 416},
    {607, 397}, {579, 376}, {565, 338}, {603, 327}, {639, 356}, {608, 371}, {553, 316}};
constexpr Vec2 kUnderEyePoints[] = {{378, 448}, {384, 432}, {396, 439}, {402, 428}, {415, 432}, {428, 425},
                                    {438, 434}, {446, 431}, {455, 439}, {531, 439}, {542, 427}, {550, 435},
                                    {562, 426}, {567, 433}, {574, 430}, {582, 435}, {595, 433}, {600, 444},
                                    {615, 442}, {616, 453}, {627, 457}};
// In either list, the point at which she hums.
constexpr std::size_t kHummingPoint = 10;
constexpr Vec2 kDarkCircles[] = {{414, 421}, {579, 419}};

// In the order of their pictures.
constexpr SpaTool kDirtRemovers[] = {DarkCircleRemover, CleansingCream, DarkSpotCream};
constexpr SpaTool kCreams[] = {CleansingCream, DarkSpotCream, WhiteningCream};

// From the finger to the tool's working end.
constexpr Vec2 kCreamReach{45, 70};
constexpr Vec2 kRemoverReach{-100, 0};

// Whether a square of 20 round the brush meets a circle of radius 20 round the point.
bool reaches(Vec2 brush, Vec2 point) {
  // The square reaches 10 to each side of its centre, so that much comes off either distance. A
  // point 30 to the right leaves a gap of 20 and is met; one 25 right and 25 up leaves 15 and 15,
  // about 21.2 in all, and is not.
  const auto gap = [](float apart) { return std::max(0.f, std::abs(apart) - 10); };
  return Vec2(gap(point.x - brush.x), gap(point.y - brush.y)).length() <= 20;
}

}  // namespace

FaceRubbing::FaceRubbing(SpaView& spa) : Treatment(spa), brush_(textures().get("Pencil_Brush.png")) {
  SpaFace& face = spa.face();
  rings_ = addHintLayers<2>(face, SpaFace::kHairZ);
  for (int n = 1; const SpaTool tool : kDirtRemovers)
    dirt_[tool] =
        &createSprite(face, getFormatedString("SpaDirtyMask%d.png", n++), {547, 485}, SpaFace::kSkinZ);
  for (int n = 1; const SpaTool tool : kCreams) {
    cream_[tool] = &createSprite(face, getFormatedString("SpaMask%d.png", n++), {520, 455}, SpaFace::kSkinZ);
    cream_[tool]->setVisible(false);
  }
  // Above the dirt and the creams, under the hair.
  snapshot_ = &face.add<RenderTexture>(SpaFace::kSkinZ + 1, kLandscapeBoard);
  snapshot_->setPosition(kLandscapeBoard.centre()).setVisible(false);
  for (const Vec2 point : kFacePoints) facePoints_.push_back({point});
  for (const Vec2 point : kUnderEyePoints) underEyePoints_.push_back({point});
}

void FaceRubbing::setRenderMask(SpaTool tool) {
  // The order matters: startOver takes off old cream and brings unfinished dark circles back, so
  // that the snapshot shows them, and the new state is put beneath once the snapshot is painted.
  startOver();
  spa_.face().paintInto(*snapshot_);
  snapshot_->setVisible(true);
  if (Sprite* cream = cream_[tool]) {
    // The whitening cream may still be fading out from its last use.
    cream->stopAllActions();
    cream->setOpacity(255).setVisible(true);
  }
  if (Sprite* dirt = dirt_[tool]) dirt->setOpacity(255).setVisible(tool != DarkCircleRemover);
}

void FaceRubbing::clearRenderTexture() {
  snapshot_->clear();
  // Even a transparent layer of this size costs a millisecond to draw.
  snapshot_->setVisible(false);
  // The marks under the eyes are kept, so pickUp shows the remover's rings just while none of
  // those has been marked.
  for (CheckPoint& check : facePoints_) check.marked = false;
  dirt_[DarkCircleRemover]->setVisible(!spa_.isDone(DarkCircleRemover));
  spa_.water().hideDrops();
}

void FaceRubbing::startOver() {
  creamApplied_ = false;
  clearRenderTexture();
  for (const SpaTool towel : {FirstTowel, SecondTowel}) spa_.panel().setLocked(towel, true);
  for (const SpaTool tool : kCreams) cream_[tool]->setOpacity(0).setVisible(false);
}

void FaceRubbing::pickUp(SpaTool tool) {
  if (tool != DarkCircleRemover) return;
  spa_.startToolSound("dark circle remove machine.mp3");
  if (!checkAllPoints(underEyePoints_, false)) return;
  for (std::size_t eye = 0; eye < rings_.size(); ++eye) rings_[eye]->RoundHint(kDarkCircles[eye]);
}

void FaceRubbing::putDown(SpaTool /*tool*/) { hideRings(); }

void FaceRubbing::hideRings() {
  for (HintAnimation* ring : rings_) ring->HideHint();
}

// A cream that was rubbed in leaves its tool selected, so picking it again prepares nothing, and
// creamApplied_ prevents a second finish. Whitening needs no such check, as its finish deselects
// the tool and the next pick starts over.
void FaceRubbing::use(SpaTool tool, FingerMove move) {
  if (tool == DarkCircleRemover) {
    if (!spa_.isDone(tool) && RenderTextureVisit(tool, move)) finishDarkCircles();
  } else if (tool == WhiteningCream) {
    if (RenderTextureVisit(tool, move)) finishWhitening();
  } else if (!creamApplied_ && RenderTextureVisit(tool, move)) {
    finishCream(tool, tool == CleansingCream ? 1 : 2);
  }
}

bool FaceRubbing::RenderTextureVisit(SpaTool tool, FingerMove move) {
  const bool underEyes = tool == DarkCircleRemover;
  std::vector<CheckPoint>& checks = underEyes ? underEyePoints_ : facePoints_;
  // Below a length of 1, erase makes no stamp and has no place to return.
  if (distance(move.from, move.to) > 1) {
    const Vec2 brush = erase(move.to + (underEyes ? kRemoverReach : kCreamReach), move.from - move.to);
    // Points are tested where the stroke ends, not along its way.
    for (std::size_t index = 0; index < checks.size(); ++index) {
      if (checks[index].marked || !reaches(brush, checks[index].point)) continue;
      checks[index].marked = true;
      answerMark(tool, index == kHummingPoint);
    }
  }
  return checkAllPoints(checks, true);
}

bool FaceRubbing::checkAllPoints(std::span<const CheckPoint> checks, bool marked) {
  return std::ranges::count(checks, !marked, &CheckPoint::marked) == 0;
}

Vec2 FaceRubbing::erase(Vec2 start, Vec2 way) {
  const float length = way.length();
  Node stamps;
  Vec2 point;
  // One stamp for each whole unit of length: a way of 5.5 gets five, at 0 to 4, so the last falls
  // 1.5 short of the end.
  for (float along = 0; along + 1 <= length; ++along) {
    point = start + way * (along / length);
    Sprite& stamp = stamps.add<Sprite>(0, brush_).setBlend(Blend::Erase);
    stamp.setPosition(point).setScale(0.9f).setRotation(static_cast<float>(randomBelow(360)));
  }
  snapshot_->paint(stamps);
  return point;
}

void FaceRubbing::answerMark(SpaTool tool, bool hums) {
  if (tool == DarkCircleRemover) {
    hideRings();
  } else {
    playUnlessBusy(spa_.actionTimer(), "mask common.mp3", 1.1f);
  }
  if (hums) audio().playEffect(tool == DarkCircleRemover ? "Hmmm.mp3" : "Hmm.mp3");
}

void FaceRubbing::finishCream(SpaTool cream, int number) {
  logDebug("Mask {} Done", number);
  creamApplied_ = true;
  clearRenderTexture();
  spa_.ToolEnds(cream);
  // Its tick comes with the shower that washes it off.
  if (!spa_.isDone(cream)) spa_.playParticle(kMiddleOfFace);
}

void FaceRubbing::finishWhitening() {
  logDebug("Mask 3 Done");
  spa_.remarkNowAndThen("Nice face mask.mp3");
  creamApplied_ = true;
  clearRenderTexture();
  spa_.finish(WhiteningCream, kMiddleOfFace);
  spa_.ToolEnds(WhiteningCream);
  cream_[WhiteningCream]->run(fadeOut(2));
  spa_.deselect();
}

void FaceRubbing::finishDarkCircles() {
  logDebug("Eye Shadow Remover Done");
  spa_.playVocal("Finally, dark circles are gone.mp3");
  // Has to come before clearRenderTexture, which shows the dark circles again unless their tool is
  // done.
  spa_.finish(DarkCircleRemover, kMiddleOfFace);
  clearRenderTexture();
  spa_.ToolEnds(DarkCircleRemover);
}

void FaceRubbing::rinse(SpaTool cream, const Rect& water) {
  Sprite& mask = *cream_[cream];
  // startOver and washOff leave an opacity of 0, which stops here. From 255, 47 hits in steps of 5
  // reach 20, and that rest waits for washOff.
  if (mask.opacity() <= 20 || !water.intersects(mask.boundingBox())) return;
  mask.setOpacity(mask.opacity() - 5);
  if (creamApplied_) dirt_[cream]->setOpacity(dirt_[cream]->opacity() - 5);
}

bool FaceRubbing::washOff(SpaTool cream) {
  cream_[cream]->setOpacity(0);
  if (creamApplied_) park(*dirt_[cream]).setOpacity(0);
  // Clears the flag as it reports it, so a second call returns false and leaves the dirt alone.
  return std::exchange(creamApplied_, false);
}

}  // namespace kh
