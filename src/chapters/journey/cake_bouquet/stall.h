#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "chapters/common/pager.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "runtime/particle_setup.h"

namespace kh {

/// The quick swell with which the shop's things answer a tap.
void pulseTapped(Node& node);

/// A stall of the shop: goods on stands, a page at a time, of which one is on offer. It starts closed, and
/// keeps its pick while it is closed.
class Stall : public Layer {
 public:
  struct Layout {
    /// With %d for the number of the item, from 1.
    std::string_view itemPicture;
    /// The middle of each item's lower edge.
    std::span<const Vec2> items;
    /// As many as there are items on a page.
    std::span<const Vec2> stands;
    std::string_view standPicture;
    /// The part of a stand that hides the foot of its item, if any.
    std::string_view standFrontPicture = {};
  };

  /// Draws the offer. `particles` celebrates when it is picked.
  Stall(const Layout& layout, ParticleSetup& particles);

  /// The number of the item on offer, from 1.
  int offer() const { return offer_; }
  bool isOfferPicked() const { return picked_ == offer_; }

  /// Always on the first page.
  void open();
  void close() { setScale(0); }

  /// Turns the page or picks an item, if the stall is open. Answers whether an item was picked.
  bool tap(const Touch& touch);

 private:
  struct Item {
    int number;
    Sprite& sprite;
    Sprite& tick;
  };

  static constexpr int kNothing = 0;

  bool isOpen() const { return scale().x > 0; }
  void showPage();
  void pick(const Item& chosen);

  ParticleSetup& particles_;
  Pager pager_;
  std::vector<Item> items_;
  int offer_;
  int picked_ = kNothing;
};

}  // namespace kh
