#pragma once

#include <functional>

#include "engine/widget/button.h"
#include "engine/widget/scroll_view.h"
#include "runtime/hint_animation.h"

namespace kh {

/// Maria's ten contacts, with Albert at the very bottom. Hidden until it is opened.
class ContactList : public ScrollView {
 public:
  /// `swipeHint` shows how to scroll. `onAlbert` is called once, when he is tapped.
  ContactList(HintAnimation& swipeHint, std::function<void()> onAlbert);

  /// The contacts slide down into view in 2 s; then they can be scrolled.
  void open();

 private:
  void ActionMethod(Button& contact, ButtonEvent event);

  HintAnimation& swipeHint_;
  HintAnimation& albertHint_;
  std::function<void()> onAlbert_;
  bool albertChosen_ = false;
};

}  // namespace kh
