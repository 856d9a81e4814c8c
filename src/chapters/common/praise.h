#pragma once

#include <span>
#include <string_view>

namespace kh {

class Skeleton;

/// True one time in five, at random: how often a character remarks on what the player does.
bool nowAndThen();

struct Praise {
  std::string_view animation;
  std::string_view voice;
};

/// Now and then, `figure` acts and speaks one of `praises`.
void praiseNowAndThen(Skeleton& figure, std::span<const Praise> praises);

}  // namespace kh
