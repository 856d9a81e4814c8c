#pragma once

#include <array>
#include <cstddef>

namespace kh {

/// In the order of the tool panel.
enum class SpaTool {
  CleansingCream,
  FirstShower,
  FirstTowel,
  DarkSpotCream,
  SecondShower,
  SecondTowel,
  PimpleRemover,
  Swab,
  DarkCircleRemover,
  Tweezers,
  Cucumber,
  Steamer,
  WhiteningCream,
  Spray,
};

inline constexpr int kSpaToolCount = 14;

/// One value for each tool.
template <class T>
struct PerTool {
  std::array<T, kSpaToolCount> values{};

  constexpr T& operator[](SpaTool tool) { return values[static_cast<std::size_t>(tool)]; }
  constexpr const T& operator[](SpaTool tool) const { return values[static_cast<std::size_t>(tool)]; }
};

/// The number in the names of the tool's pictures. The second shower and towel look like the first.
constexpr int pictureNumber(SpaTool tool) {
  return PerTool<int>{{1, 2, 3, 4, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}}[tool];
}

}  // namespace kh
