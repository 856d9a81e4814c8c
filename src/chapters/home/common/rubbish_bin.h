#pragma once

#include <functional>
#include <span>
#include <vector>

#include "chapters/home/common/housework_scene.h"

namespace kh {

/// The activity of dragging rubbish into a bin that slides in for it, while a ghost shows how.
class RubbishBin {
 public:
  struct Depths {
    int lying;
    int back;
    int front;
    int carried;
  };

  struct Layout {
    /// Patterns with the item's number, from 1: as it lies on the floor, and as it is carried.
    std::string_view lyingPicture;
    std::string_view carriedPicture;
    std::span<const Vec2> items;
    /// Where the bin waits off screen.
    Vec2 bin;
    /// How far to the right it moves to come in, and to leave.
    float slideIn;
    float slideOut;
    /// A carried item that meets this is in.
    Rect mouth;
    /// Where an item lands, where the ghost lands, and where the arrow bobs.
    Vec2 landing;
    Vec2 ghostLanding;
    Vec2 arrow;
    Depths z;
  };

  /// `arrow` points into the bin while an item is held. `onFull` is called as the last item goes in and the
  /// bin starts to leave.
  RubbishBin(HouseworkScene& scene, const Layout& layout, HintAnimation& arrow, std::function<void()> onFull);

  /// Slides the bin in after a second, and starts the demonstration after its own delay.
  void bringIn(float demonstrationDelay);

  /// Takes the item at `point`, if there is one. The other two do nothing unless an item is held.
  bool pick(Vec2 point);
  void drag(Vec2 point);
  void release();
  bool isHolding() const { return held_ != nullptr; }

 private:
  struct Item {
    int number;
    Sprite& sprite;
    Vec2 home;
  };

  /// The object hint layer of the item, which is hidden while the item is carried.
  HintAnimation& hintAt(const Item& item) const;
  void ShowIndication();
  void swallow(Item& item);
  void sendAway();
  void slideBin(float across, ActionPtr (*ease)(ActionPtr), std::string_view sound);

  HouseworkScene& scene_;
  const Layout& layout_;
  std::function<void()> onFull_;
  HintAnimation& arrow_;
  Sprite& back_;
  Sprite& front_;
  Sprite& ghost_;
  std::vector<Item> items_;
  Item* held_ = nullptr;
  std::size_t binned_ = 0;
};

}  // namespace kh
