#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/sprite.h"

/// What the table and the menu hand to the dinner, and the pieces in which it is shown.
namespace kh {

/// The decoration categories, as entries of `SelectedTableDecorationItem`.
enum TableCategory { kTablecloth, kFlowerPot, kCandles, kPlates };
inline constexpr int kTableChoices = 5;

std::string tableItemPicture(int category, int choice);

/// One of the things on the table that no choice changes.
struct TableObject {
  int number;
  Vec2 position;
  int z;
  float scale = 1;
};

void addTableObjects(Node& scene, std::span<const TableObject> objects);

/// The flickering flames of all five candle choices.
class FlameSets {
 public:
  FlameSets(Node& scene, Vec2 offset);

  /// Shows only the flames of that choice.
  void light(int choice);

 private:
  std::array<std::vector<Sprite*>, kTableChoices> sets_;
};

enum Course { kStarter, kMainCourse, kDessert, kDrink };
inline constexpr int kCourses = 4;

/// The course's entry of `P17_ItemManage`: the dish on its plate, 0 to 9.
int& chosenDish(int course);
std::string dishPicture(int course, int dish);

}  // namespace kh
