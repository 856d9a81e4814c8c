#pragma once

#include <array>
#include <optional>

#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton.h"

namespace kh {

/// What Albert cannot leave without.
enum class Belonging { Wallet, Key };

/// Albert's room: its furniture, two lamps that can be switched, fifteen things to search, and himself.
class AlbertsRoom {
 public:
  struct Hit {
    Sprite& sprite;
    /// Empty for a decoy.
    std::optional<Belonging> belonging;
  };

  /// Builds the room as children of `scene`.
  explicit AlbertsRoom(Node& scene);

  Skeleton& albert() const { return *albert_; }

  /// Switches every lamp under the point.
  void switchLamps(Vec2 point);
  /// The thing under the point. A belonging is handed out once: after that it is no longer searched.
  std::optional<Hit> search(Vec2 point);

 private:
  struct Lamp {
    Sprite* sprite;
    bool lit;
  };

  static constexpr std::size_t kThingCount = 15;

  Skeleton* albert_ = nullptr;
  std::array<Lamp, 2> lamps_{};
  /// A later one takes the tap from an earlier one; null once found.
  std::array<Sprite*, kThingCount> things_{};
};

}  // namespace kh
