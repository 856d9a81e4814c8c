/*
 * Turns the player's table and menu choices into picture names, sprites and flames. Choices count
 * from 0 here, while the names of the table items count from 1. The chosen dishes live in the
 * global game state, which chosenDish() opens for reading and writing.
 */
#include "chapters/dinner/common/table_setting.h"

#include <fmt/core.h>

#include "frontend/flourishes.h"
#include "runtime/factories.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

constexpr int kFlameZ = 25;

constexpr struct {
  int choice;
  Vec2 position;
} kFlames[] = {
    {0, {498, 472}}, {0, {521, 462}}, {0, {486, 449}}, {0, {512, 441}}, {0, {535, 442}},
    {1, {510, 474}}, {1, {486, 423}}, {1, {537, 433}}, {2, {501, 446}}, {2, {532, 425}},
    {3, {519, 476}}, {3, {487, 428}}, {3, {531, 404}}, {4, {504, 496}}, {4, {516, 477}},
};

}  // namespace

// Category 0 with choice 2 gives "Ph17_TD_UseItem_1_3.png".
std::string tableItemPicture(int category, int choice) {
  return fmt::format("Ph17_TD_UseItem_{}_{}.png", category + 1, choice + 1);
}

void addTableObjects(Node& scene, std::span<const TableObject> objects) {
  for (const auto& [number, position, z, scale] : objects) {
    createSprite(scene, getFormatedString("Ph17_TD_TabelExtraObject_%d.png", number), position, z)
        .setScale(scale);
  }
}

// Creates the flames of all choices at once; light() has to be called to narrow them to one.
FlameSets::FlameSets(Node& scene, Vec2 offset) {
  for (const auto& [choice, position] : kFlames) {
    sets_[choice].push_back(&addFlipBook(scene, "candle_Flame%d.png", 3, 0.15f, position + offset, kFlameZ));
  }
}

void FlameSets::light(int choice) {
  for (int set = 0; set < kTableChoices; ++set) {
    // Flames are hidden by a scale of 0. A choice outside 0 to 4 matches no set and puts out all
    // of them.
    for (Sprite* flame : sets_[set]) flame->setScale(set == choice ? 1 : 0);
  }
}

// The courses start at entry 1, so the dessert, course 2, is entry 3.
int& chosenDish(int course) { return game.P17_ItemManage[1 + course]; }

// Unlike the table items, both numbers go into the name as they are, from 0.
std::string dishPicture(int course, int dish) {
  return fmt::format("P11_Cooking_Use_{}_{}.png", course, dish);
}

}  // namespace kh
