/*
 * Fills the level map with looping scenery, all of it added below the caller's `map`. Tables give
 * many of the places, and the functions turn them into sprites and figures. Once addTownLife
 * returns, the scenery runs on endless actions, while a callback on each figure looks every frame
 * whether its animation queue needs filling.
 */
#include "frontend/town_life.h"

#include <array>

#include "engine/base/random.h"
#include "frontend/cast.h"
#include "frontend/flourishes.h"
#include "frontend/idle.h"
#include "runtime/custom_actions.h"
#include "runtime/design.h"
#include "runtime/factories.h"

namespace kh {
namespace {

struct Role {
  Skeleton& (*add)(Node& parent, Vec2 feet, int z);
  float shadowScale;
  /// The first two also follow each one picked.
  IdleList idles;
};

constexpr std::array<std::string_view, 2> kBoyIdles{"Idle_EB", "Idle"};
constexpr std::array<std::string_view, 4> kGirlIdles{"Idle_EB", "Idle", "Left", "Up"};
constexpr Role kBoy{addAlbert, 2, kBoyIdles};
constexpr Role kGirl{addMaria, 1, kGirlIdles};

// The negative x scale mirrors the boy, so he faces the other way from how he is drawn.
constexpr Vec2 kBoyScale{-0.115f, 0.115f};
constexpr Vec2 kGirlScale{0.12f, 0.12f};

struct Figure {
  const Role* role;
  Vec2 feet;
  Vec2 scale;
  int z = 1;
};

// clang-format off
constexpr std::array<Figure, 14> kFigures{{
    {&kBoy, {76, 631}, kBoyScale, 0},     {&kGirl, {686, 619}, kGirlScale},
    {&kBoy, {459, 243}, kBoyScale},       {&kGirl, {846, 597}, kGirlScale},
    {&kBoy, {675, 412}, kBoyScale},       {&kGirl, {954, 524}, kGirlScale},
    {&kBoy, {548, 533}, kBoyScale},       {&kGirl, {574, 538}, kGirlScale},
    {&kBoy, {846, 374}, kBoyScale, 3},    {&kGirl, {879, 378}, kGirlScale, 5},
    {&kBoy, {59, 121}, kBoyScale},        {&kGirl, {980, 296}, kGirlScale},
    {&kBoy, {963, 303}, {0.1f, 0.1f}, 0}, {&kGirl, OffscreenPosition, kGirlScale},
}};

/// The little balloons of the room being decorated; they lie in a heart.
constexpr std::array<Vec2, 26> kBalloons{{
    {773, 619}, {786, 613}, {799, 614}, {764, 619}, {756, 616}, {750, 610}, {748, 603}, {750, 596}, {755, 590},
    {761, 585}, {768, 580}, {775, 575}, {782, 570}, {789, 575}, {796, 580}, {803, 585}, {809, 590}, {814, 596},
    {816, 603}, {814, 610}, {808, 616}, {792, 618}, {778, 613}, {782, 607}, {801, 619}, {782, 592}}};

constexpr std::array<Vec2, 10> kRoadArrows{{
    {25, 370},  {119, 323}, {201, 283}, {268, 255}, {335, 220},
    {391, 193}, {478, 150}, {569, 109}, {649, 70},  {746, 24}}};
// clang-format on

void RandomAnimation(Skeleton& figure, IdleList idles) {
  // Runs each frame but queues only when the acting track has nothing waiting. `idles` needs at
  // least two entries: a girl who draws "Left" is given Left, Idle_EB, Idle.
  if (!figure.hasQueuedAnimation(kActingTrack)) queueActs(figure, {randomOf(idles), idles[0], idles[1]});
}

void addFigures(Node& map) {
  for (const auto& [role, feet, scale, z] : kFigures) {
    Skeleton& figure = looping(role->add(map, feet, z), "Idle_EB");
    figure.setScale(scale);
    addShadow(figure, {0, 10}).setScale(role->shadowScale);
    figure.scheduleEveryFrame("idle", [&figure, idles = role->idles] { RandomAnimation(figure, idles); });
  }
}

std::string itemPicture(int item) { return getFormatedString("LS_OtherItem_%d.png", item); }

Sprite& addItem(Node& map, int item, Vec2 position, int z) {
  return createSprite(map, itemPicture(item), position, z);
}

// Both ends are fixed from the place the item has now, so it must be positioned before this call.
// Item 31, at y 555 with a reach of 5, swings between 560 and 550; its first leg covers 5 and the
// later ones 10, each in 2 s.
void bob(Sprite& item, float seconds, float reach) {
  const Vec2 offset(0, reach);
  item.run(forever(
      sequence(moveTo(seconds, item.position() + offset), moveTo(seconds, item.position() - offset))));
}

ActionPtr hop(float seconds) { return jumpBy(seconds, {}, 5); }

// The first change comes after half a second and is to `first`. Item 33, made with picture 33,
// thus keeps it for a full second at the start, while item 37 turns to 38 after 0.5 s.
ActionPtr flipBook(int first, int second) {
  return forever(sequence(delay(0.5f), SkImageChange::create(itemPicture(first)), delay(0.5f),
                          SkImageChange::create(itemPicture(second))));
}

void furnishRooms(Node& map) {
  addItem(map, 1, {696, 695}, 0).run(sway(1.5f, -5));
  addItem(map, 2, {630, 636}, 1);
  addItem(map, 3, {632, 639}, 1);
  bob(addItem(map, 4, {632, 639}, 1), 1, 10);

  // The balloons hop together at first and then fall out of step, as each rests 0.5 s longer than
  // the one before: 2.5 s for the first, 2.5 + 25 * 0.5 = 15 s for the last.
  for (float rest = 2.5f; const Vec2 position : kBalloons) {
    addItem(map, 5 + randomBelow(5), position, 0).run(forever(sequence(hop(0.5f), delay(rest))));
    rest += 0.5f;
  }
  bob(addItem(map, 31, {817, 555}, 1), 2, 5);
  addItem(map, 32, {930, 559}, 1);
}

/// Each arrow goes out a moment after the one before, so a gap runs down the road to Maria's house.
void furnishRoad(Node& map) {
  addItem(map, 45, {229, 310}, 1);
  for (float lead = 0; const Vec2 position : kRoadArrows) {
    // lead + 0.5 + (0.9 - lead) makes a round of 1.4 s for each arrow, so they keep their spacing.
    // The tenth has a lead of about 0.9 and no rest left, so an eleventh would need a negative
    // delay.
    addItem(map, 46, position, 1)
        .run(forever(sequence(delay(lead), hide(), delay(0.5f), show(), delay(0.9f - lead))));
    lead += 0.1f;
  }
  addItem(map, 33, {730, 213}, 1).run(flipBook(33, 34));
}

void furnishGarden(Node& map) {
  addItem(map, 35, {554, 509}, 1).setAnchor({0.5f, 0}).run(sway(1, 5));
  addItem(map, 36, {841, 497}, 2);
  addItem(map, 37, {901, 492}, 1).run(flipBook(38, 37));
  addItem(map, 39, {852, 391}, 1).run(flipBook(40, 39));
  for (const Vec2 position : {Vec2(865, 348), Vec2(851, 399)}) addItem(map, 41, position, 2);
  for (const Vec2 position : {Vec2(816, 371), Vec2(892, 415)}) addItem(map, 42, position, 2);
  addItem(map, 43, {957, 292}, 2);
  addItem(map, 44, {577, 372}, 2).run(forever(hop(1)));
}

}  // namespace

void addTownLife(Node& map) {
  addFigures(map);
  furnishRooms(map);
  furnishRoad(map);
  furnishGarden(map);
}

}  // namespace kh
