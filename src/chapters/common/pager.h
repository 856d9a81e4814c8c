#pragma once

#include <span>

#include "engine/scene/sprite.h"

namespace kh {

/// Which page of a list is on show, and the two arrows that turn it. An arrow that leads to no page is
/// dimmed and takes no taps. Pages and items count from 0; showing the items is left to the owner.
class Pager {
 public:
  struct Setup {
    Sprite& back;
    Sprite& next;
    int perPage;
    int items;
  };

  explicit Pager(const Setup& setup);

  /// Goes to the first page of another list.
  void restart(int perPage, int items);
  void rewind() { turnTo(0); }
  /// Turns the page if the finger is on an arrow that leads to one, and answers with that arrow.
  Sprite* press(const Touch& touch);

  int page() const { return page_; }
  bool shows(int item) const { return item / perPage_ == page_; }
  Sprite& backArrow() const { return back_; }
  Sprite& nextArrow() const { return next_; }

  /// Hides the items at once, and has those of this page spring up in 0.4 s.
  void springUp(std::span<Sprite* const> items) const;

 private:
  bool hasPage(int page) const { return page >= 0 && page * perPage_ < items_; }
  void turnTo(int page);

  Sprite& back_;
  Sprite& next_;
  int perPage_;
  int items_;
  int page_ = 0;
};

}  // namespace kh
