#pragma once

#include <cstddef>

#include "engine/scene/sprite.h"
#include "runtime/screen.h"

namespace kh {

/// A panel that turns through the app's promotion pictures and opens their store links. The lists may be
/// replaced while it is up. Add it inside a holder node: closing removes that holder.
class MoreGamesScreen : public Screen, public Creatable<MoreGamesScreen> {
 public:
  MoreGamesScreen();

  /// Turns to the next picture, if there are any.
  void RefreshMoreInterstital();

  /// These act on the holder and all in it.
  void PauseAllActivity();
  void ResumeAllActivity();

 private:
  bool onTouchesBegan(Vec2 point) override;

  void addLettering();
  void showPageDots();
  void close();

  Sprite& panel_;
  Sprite& picture_;
  Sprite& cross_;
  Sprite& download_;
  Sprite& cancel_;
  Node* dots_ = nullptr;
  std::size_t page_ = 0;
};

}  // namespace kh
