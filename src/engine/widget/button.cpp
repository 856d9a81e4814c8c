/*
 * Turns one finger's touches into press events for the handler and passes them on to the nearest
 * scroll view above, so that a drag can begin on a button. `finger_` is set from Began until Ended
 * or Cancelled, and keeps other fingers from starting a press.
 */
#include "engine/widget/button.h"

#include "engine/input/input.h"
#include "engine/widget/reach.h"
#include "engine/widget/scroll_view.h"

namespace kh {

Button::Button(std::string_view picture, Handler handler) : Sprite(picture), handler_(std::move(handler)) {
  listenToTouches({.began = [this](const Touch& touch) { return press(touch); },
                   .moved = [this](const Touch& touch) { move(touch); },
                   .ended = [this](const Touch& touch) { release(touch); },
                   .swallows = true});
}

void Button::update(float /*seconds*/) {
  // The end of a touch goes unheard while input is off or the button is paused.
  if (finger_ && !input().isDown(*finger_)) finish(ButtonEvent::Cancelled);
}

bool Button::press(const Touch& touch) {
  if (finger_ || !showsAt(*this, touch.location)) return false;
  finger_ = touch.finger;
  if (ScrollView* view = scrollView()) view->grab(touch);
  tell(ButtonEvent::Began);
  return true;
}

void Button::move(const Touch& touch) {
  ScrollView* view = scrollView();
  // The view is served before the finger is checked, because a drag goes on after it has cancelled
  // the press and emptied `finger_`.
  const bool isTaken = view && view->drag(touch);
  if (finger_ != touch.finger) return;
  tell(ButtonEvent::Moved);
  if (isTaken) finish(ButtonEvent::Cancelled);
}

void Button::release(const Touch& touch) {
  if (ScrollView* view = scrollView()) view->letGo(touch.finger);
  if (finger_ != touch.finger) return;
  finish(showsAt(*this, touch.location) ? ButtonEvent::Ended : ButtonEvent::Cancelled);
}

void Button::finish(ButtonEvent event) {
  // Cleared first, so the press is already over when the handler runs.
  finger_.reset();
  tell(event);
}

void Button::tell(ButtonEvent event) {
  if (handler_) handler_(*this, event);
}

ScrollView* Button::scrollView() const {
  for (Node* at = parent(); at; at = at->parent()) {
    if (auto* view = dynamic_cast<ScrollView*>(at)) return view;
  }
  return nullptr;
}

}  // namespace kh
