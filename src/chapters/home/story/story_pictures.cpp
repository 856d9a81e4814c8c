/*
 * Fills an empty layer with one of four scenes and sets it going. Children follow the movement of
 * their parent, and z decides what passes in front. The sequences start together when a scene is
 * built, so their delays count from the same moment and have to agree with each other and with the
 * narration. The idle timers keep references to the skeletons, and so sit on these or on the layer
 * that holds them.
 */
#include "chapters/home/story/story_pictures.h"

#include <array>

#include "engine/base/random.h"
#include "frontend/cast.h"
#include "frontend/flourishes.h"
#include "frontend/idle.h"
#include "runtime/design.h"
#include "runtime/factories.h"

namespace kh {
namespace {

constexpr std::array<std::string_view, 2> kShyMoods{"Story_Blushing", "Story_Happy"};
constexpr std::array<std::string_view, 2> kPlainIdles{"Idle_EB", "Idle"};

// Runs every frame, so it adds acts just when a track has none queued; otherwise the queue would
// grow without end. The girl gets one shy mood drawn at random, then two idles.
void RandomAnimation1(Skeleton& boy, Skeleton& girl) {
  if (!boy.hasQueuedAnimation(kActingTrack)) queueActs(boy, {"Idle_EB", "Idle", "Idle_EB"});
  if (!girl.hasQueuedAnimation(kActingTrack)) {
    queueActs(girl, {randomOf(kShyMoods), "Story_Idle", "Story_Idle_EB"});
  }
}

void keepIdling(Skeleton& girl, std::string_view timer) {
  girl.scheduleEveryFrame(timer, [&girl] { queueIdleAnimations(girl, kPlainIdles); });
}

Sprite& addBackdrop(Node& picture, std::string_view file, int z) {
  return createSprite(picture, file, winCentre(), z);
}

Node& addHeart(Node& parent, Vec2 tip) {
  return createSprite(parent, "Ph1_Story1_heart.png", tip, 1).setAnchor({0.5f, 0});
}

ActionPtr heartbeat() { return forever(sequence(scaleTo(0.5f, 1), scaleTo(0.5f, 0.9f))); }
ActionPtr wave() { return sway(1, 10); }

/// A speech or thought bubble that is still to grow from its lower left corner.
Node& addBubble(Node& parent, std::string_view file, Vec2 corner, int z) {
  return createSprite(parent, file, corner, z).setAnchor({0, 0}).setScale(0);
}

// The parents are children of the car, so its one movement takes them along. After 2.5 s it rolls
// 600 units to the right, from x 552.93 to 1152.93 at 5.5 s.
void addParentsInTheirCar(Node& picture) {
  Sprite& car = createSprite(picture, "Ph1_Story2_CAR.png", {552.93f, 230.25f}, 2);
  createSprite(car, "Ph1_Story2_papa.png", {214.56f, 160.91f}, -1);
  Sprite& mother = createSprite(car, "Ph1_Story2_MOM.png", {230.54f, 164.9f}, -2);
  createSprite(mother, "Ph1_Story2_Mom_hand.png", {57.46f, 16.54f}, -2).setAnchor({0.15f, 0.15f}).run(wave());
  car.run(sequence(delay(2.5f), moveBy(3, {600, 0})));
}

// The bubble is full at 1.2 s, starts to shrink at 2.2 s and is gone at 2.4 s, just before the car
// starts.
void addFarewell(Node& picture) {
  Node& bubble = addBubble(picture, "Ph1_Story2_popup.png", {505.01f, 338.08f}, 3);
  Label& words = createLabelSystem(bubble, "Bye Princess.\n We will back\n   in 2 days.",
                                   "Arial Rounded MT Bold", {92.85f, 89.85f}, 20);
  TextStyle style = words.style();
  style.color = {255, 0, 255};
  style.outline = 4;
  style.outlineColor = kWhite;
  words.setStyle(style);
  bubble.run(sequence(delay(1), scaleTo(0.2f, 1), delay(1), scaleTo(0.2f, 0)));
}

/// Lays closed eyelids over a portrait, every `seconds` or one more.
void addBlink(Sprite& portrait, std::string_view eyelids, int seconds) {
  // Drawn once, so a portrait keeps its rhythm: with `seconds` 4 the eyes stay open for 4 or 5 s,
  // then close for half a second.
  const auto open = static_cast<float>(seconds + randomBelow(2));
  createSprite(portrait, eyelids, portrait.size().centre(), 1)
      .setVisible(false)
      .run(forever(sequence(delay(open), show(), delay(0.5f), hide())));
}

void addFriendsPart(Node& picture) {
  Sprite& part = addBackdrop(picture, "Ph1_StoryCombine_leftPart.png", 1);
  Sprite& friends = createSprite(part, "Combine1_Character.png", {269.63f, 324.1f}, 1);
  addBlink(friends, "Combine1_Eb_Boy.png", 4);
  addBlink(friends, "Combine1_Eb_GIrl.png", 3);
  addHeart(part, {260.42f, 606.04f}).run(heartbeat());
}

void addFarewellPart(Node& picture) {
  Sprite& part = addBackdrop(picture, "Ph1_StoryCombine_MiddlePart.png", 1);
  Sprite& girl = createSprite(part, "Combine2_Girl_Back.png", {565.14f, 393.98f}, 1);
  createSprite(girl, "Combine2_Hand.png", {164.92f, 423.93f}, -1).setAnchor({0, 0}).run(wave());
}

void addIdeaPart(Node& picture) {
  Sprite& part = addBackdrop(picture, "Ph1_StoryCombine_rightPart.png", 1);
  Sprite& girl = createSprite(part, "Combine3_Girl.png", {955.5f, 344.07f}, 1);
  addBlink(girl, "Combine3_Eb.png", 3);
  createSprite(girl, "Combine3_Popup.png", {256.35f, 655.48f}, 1);
}

}  // namespace

// Both start beyond the window's edges, with wideMargin() added so that wider screens don't show
// them waiting. They arrive at 2.5 s, when the heart begins to grow; it is full at 3 s. The
// heartbeat has no end, so it must come last in its sequence.
void stageFriendsAtCollege(Layer& picture) {
  addBackdrop(picture, "Ph1_Story1_Bg.png", 1);
  Skeleton& girl =
      looping(addMaria(picture, {winSize().width + 130 + wideMargin(), -165.73f}, 2), "Story_Idle", 1.2f);
  Skeleton& boy = looping(addFigure(picture, "Cross_Boy_2", {-130.97f - wideMargin(), -157.74f}, 2), "Idle");
  boy.setScaleX(-1).run(sequence(delay(2), moveTo(0.5f, {409.33f, -157.74f})));
  girl.run(sequence(delay(2), moveTo(0.5f, {597.83f, -165.73f})));
  addHeart(picture, {514, 605.64f}).setScale(0).run(sequence(delay(2.5f), scaleTo(0.5f, 1), heartbeat()));
  picture.scheduleEveryFrame("idle", [&boy, &girl] { RandomAnimation1(boy, girl); });
}

// The car at z 2 drives in front of the backdrop and behind the gate and wall at z 3; Maria stands
// before them at 4.
void stageParentsLeaving(Layer& picture) {
  addBackdrop(picture, "Ph1_Story2_Back.png", 1);
  addParentsInTheirCar(picture);
  addBackdrop(picture, "Ph1_Story2_TreeGate.png", 3);
  addBackdrop(picture, "Ph1_Story2_Wall.png", 3);
  addFarewell(picture);
  createSprite(picture, "Ph1_Story2_flower-Pot.png", {994.21f, 176.34f}, 3);
  createSprite(picture, "Ph1_Story2_Door_open.png", {779.56f, 383}, 3);

  Skeleton& girl = looping(addFigure(picture, "Back_Girl", {421.15f, 39.57f}, 4), "By");
  // She stops waving as the car starts: this 2.5 s matches the delay in addParentsInTheirCar.
  girl.after(2.5f, [&girl] { girl.setAnimation(kActingTrack, "Idle", Loop::Yes); });
  keepIdling(girl, "RandomAnimation2");
}

void stageMariaAlone(Layer& picture) {
  constexpr std::string_view kTalk = "Lipsing_3";
  addBackdrop(picture, "Ph1_Story3_Bg.png", 1);
  Skeleton& girl =
      looping(addMaria(picture, {winSize().width + 140 + wideMargin(), -197.04f}, 4), "Idle", 1.3f);
  queueActs(girl, {"Lipsing_ Mobile Clean Up_1", kTalk, "Idea", kTalk, kTalk, kTalk, kTalk});
  girl.run(sequence(delay(1), moveTo(0.2f, {634.8f + wideMargin(), -197.04f})));
  addBubble(girl, "Ph1_Story3_popup_boy.png", {39.93f, 568.29f}, 1)
      .run(sequence(delay(7.25f), scaleTo(0.2f, 1)));
  keepIdling(girl, "RandomAnimation3");
}

// Two lines part three stories: with `stories` 1 there is one part and one line, with 2 two of
// both, and 3 adds just the last part.
void stageCombinedPicture(Layer& picture, int stories) {
  addBackdrop(picture, "Ph1_StoryCombine_Bg.png", 1);
  addFriendsPart(picture);
  if (stories >= 2) addFarewellPart(picture);
  if (stories >= 3) addIdeaPart(picture);
  createSprite(picture, "Ph1_StoryCombine_LeftPartline.png", {322.31f, 384}, 1);
  if (stories >= 2) createSprite(picture, "Ph1_StoryCombine_rightPartline.png", {706.68f, 384}, 1);
}

// The names must match those used above, or the file loaded early is not the one a page shows.
void preloadLaterPages(Screen& story) {
  story.preload({"Ph1_StoryCombine_Bg.png", "Ph1_StoryCombine_leftPart.png", "Ph1_Story2_Back.png",
                 "Ph1_Story2_TreeGate.png", "Ph1_Story2_Wall.png", "Ph1_StoryCombine_MiddlePart.png",
                 "Ph1_Story3_Bg.png", "Ph1_StoryCombine_rightPart.png"});
}

}  // namespace kh
