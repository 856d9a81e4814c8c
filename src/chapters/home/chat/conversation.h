#pragma once

#include <vector>

#include "engine/widget/scroll_view.h"

namespace kh {

/// The sixteen bubbles of the chat, Maria's and Albert's in turn, uncovered one at a time.
class Conversation : public ScrollView {
 public:
  /// How Maria takes a message.
  enum class Mood { Unmoved, Hurt, Flattered };

  Conversation();

  bool isOver() const { return revealed_ == bubbles_.size(); }
  /// Shows the next bubble, scrolling to it once the screen is full. The chat must not be over.
  Mood revealNext();

 private:
  std::vector<Node*> bubbles_;
  std::size_t revealed_ = 0;
};

}  // namespace kh
