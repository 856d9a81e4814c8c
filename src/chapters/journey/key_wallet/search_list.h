#pragma once

#include <optional>

#include "chapters/journey/key_wallet/alberts_room.h"

namespace kh {

/// What is still missing: a hint button at the left edge that makes way for an icon of each belonging.
class SearchList {
 public:
  explicit SearchList(Node& scene);

  Vec2 buttonPosition() const { return button_.position(); }
  /// If the point is on the button and that is at rest: shows the icons for two seconds and answers true.
  bool press(Vec2 point);

  /// Greys its icon.
  void tickOff(Belonging belonging);
  bool isComplete() const { return walletFound_ && keyFound_; }
  /// One that is missing, at random if both are.
  std::optional<Belonging> pickMissing() const;

 private:
  Sprite& button_;
  Sprite& walletIcon_;
  Sprite& keyIcon_;
  bool sliding_ = false;
  bool walletFound_ = false;
  bool keyFound_ = false;
};

}  // namespace kh
