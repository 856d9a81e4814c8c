#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "chapters/common/pager.h"
#include "engine/scene/sprite.h"
#include "runtime/screen.h"

namespace kh {

/// The tray at the right edge from which the player picks what the couple does: pages of three thumbnails
/// between two arrows. The current choice, at first the top one, is grey and cannot be picked again.
class ThumbPanel {
 public:
  struct Setup {
    /// With a %d for the numbers from 1 to `count`.
    std::string_view pictures;
    int count;
    /// Picks are counted in the settings store. Past `picksBeforePulse` of them, Done pulses.
    std::string_view counterKey;
    int picksBeforePulse;
    /// Gets the picked index, from 0, a quarter second after the tap, as the round wipe starts.
    std::function<void(int index)> onChoice;
  };

  enum class Tapped { Nothing, Arrow, Thumbnail };

  /// Adds the tray and the wipe to `screen`, whose touch it locks while a page turns or a wipe runs.
  ThumbPanel(Screen& screen, Node& done, Setup setup);

  Tapped press(const Touch& touch);

 private:
  void choose(int index);
  void countPick();

  Screen& screen_;
  Node& done_;
  Setup setup_;
  Layer& tray_;
  Pager pager_;
  Sprite& wipe_;
  std::vector<Sprite*> thumbnails_;
  int chosen_ = 0;
};

}  // namespace kh
