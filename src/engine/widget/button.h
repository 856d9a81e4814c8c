#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/sprite.h"

namespace kh {

class ScrollView;

/// A press is Began, any number of Moved, then Ended if the finger lifts on the button or else Cancelled.
/// The move with which a scroll view round the button takes the drag is told, and Cancelled follows it.
enum class ButtonEvent { Began, Moved, Ended, Cancelled };

/// A picture that swallows the touches on it, one finger at a time. Where it is hidden or clipped out of
/// view it is not hit.
class Button : public Sprite {
 public:
  using Handler = std::function<void(Button&, ButtonEvent)>;

  explicit Button(std::string_view picture, Handler handler = {});

 protected:
  void update(float seconds) override;

 private:
  bool press(const Touch& touch);
  void move(const Touch& touch);
  void release(const Touch& touch);
  void finish(ButtonEvent event);
  void tell(ButtonEvent event);
  ScrollView* scrollView() const;

  Handler handler_;
  std::optional<int> finger_;
};

}  // namespace kh
