#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "chapters/common/pager.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

namespace kh {

/// A tray at the left edge that shows its items four at a time, between two paging arrows. Items are
/// numbered from 1, like their pictures.
class PagedTray : public Layer {
 public:
  /// `pictures` is a pattern such as "Thumb_%d.png".
  PagedTray(std::string_view pictures, int count);

  Sprite& item(int number) const { return *items_.at(static_cast<std::size_t>(number - 1)); }
  const Sprite& lowerArrow() const { return pager_.nextArrow(); }
  /// The item under the finger, unless it is dimmed or on another page.
  std::optional<int> itemAt(const Touch& touch) const;

  /// Turns the page if the finger is on an arrow that leads to one, and says whether it did.
  bool pressArrow(const Touch& touch);
  /// Shows the first page at once.
  void rewind();

  /// Has that item pulse whenever its page shows, until `stopBeckoning`.
  void beckonWith(int number);
  void stopBeckoning();

  /// The answer of a tray's button to a tap.
  static void acknowledge(Node& button);

 private:
  bool isOnPage(int number) const { return pager_.shows(number - 1); }
  void rest(int number) const;

  Pager pager_;
  std::vector<Sprite*> items_;
  std::optional<int> beckoning_;
};

}  // namespace kh
