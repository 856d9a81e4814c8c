/*
 * Builds a scrolling list of contact rows and waits for Albert to be tapped. The content is moved
 * up while hidden, and open() slides it back and then turns scrolling on. One handler serves all
 * the rows and tells them apart by tag. albertChosen_ is shared by the handler and the end of the
 * slide, because Albert may be tapped before the slide is over.
 */
#include "chapters/home/chat/contact_list.h"

#include <array>
#include <utility>

#include "engine/action/actions.h"
#include "frontend/flourishes.h"
#include "runtime/factories.h"
#include "runtime/feedback.h"

namespace kh {
namespace {

struct Contact {
  std::string_view name;
  std::string_view number;
};

constexpr std::array<Contact, 10> kContacts{{
    {"Wayne", "60XXXXXX11"},
    {"Watson", "98XXXXXX82"},
    {"Victor", "90XXXXXX45"},
    {"Issac", "91XXXXXX51"},
    {"Henry", "99XXXXXX62"},
    {"George", "91XXXXXX72"},
    {"Diego", "78XXXXXX22"},
    {"Catherine", "88XXXXXX36"},
    {"Becky", "91XXXXXX95"},
    {"Albert", "90XXXXXX85"},
}};
// Index 9, which holds only as long as Albert stays the last entry.
constexpr int kAlbert = kContacts.size() - 1;
// Row tags run from 65 to 74, and Albert's is 65 + 9 = 74.
constexpr int kFirstContactTag = 65;

constexpr Vec2 kSlide{0, 1150};
constexpr float kSlideSeconds = 2;

// Rows go downwards from y = 664.65, so row 9 is at 664.65 - 630 = 34.65.
constexpr Vec2 placeOf(int contact) { return {121.97, 664.65 - 70 * contact}; }

void letter(Button& row, int index) {
  const auto& [name, number] = kContacts.at(index);
  const float middle = row.size().height / 2;
  createLabelSystem(row, name, "Arial Rounded MT Bold", {15, middle + 20}, 20, kBlack, 100 + index)
      .setAnchor({0, 0.5});
  createLabelSystem(row, number, "Adobe Arabic", {10, middle - 10}, 20, kBlack, 200 + index)
      .setAnchor({0, 0.5});
  createSprite(row, "P6_text_icon.png", {row.size().width - 50, middle}, 2);
}

}  // namespace

ContactList::ContactList(HintAnimation& swipeHint, std::function<void()> onAlbert)
    : ScrollView({270, 373}, 710),
      swipeHint_(swipeHint),
      albertHint_(content().add<HintAnimation>(100)),
      onAlbert_(std::move(onAlbert)) {
  setTouchEnabled(false).setVisible(false);
  // open() takes back this same offset, so after both moves the rows stand where placeOf() puts
  // them.
  content().run(moveBy(kSlideSeconds, kSlide));
  for (int i = 0; i < std::ssize(kContacts); ++i) {
    auto& row = content().add<Button>(0, "P6_MobileContactListpanel.png",
                                      std::bind_front(&ContactList::ActionMethod, this));
    row.setPosition(placeOf(i)).setTag(kFirstContactTag + i);
    letter(row, i);
  }
  // The hint is a child of the content, so it scrolls along with Albert's row.
  albertHint_.BlinkHint(placeOf(kAlbert) + Vec2(-15, -10));
  albertHint_.hand().setScale(0.5f).setAnchor({0, 1});
  albertHint_.setScale(0.9f);
}

void ContactList::open() {
  setVisible(true);
  content().run(sequence(moveBy(kSlideSeconds, -kSlide), [this] {
    if (albertChosen_) return;  // He can be caught as he slides past.
    setTouchEnabled(true);
    swipeHint_.OneWayHintAnimation(0, {528.97, 276.18}, {528.97, 529.76}, kUntilHidden, 2);
  }));
}

void ContactList::ActionMethod(Button& contact, ButtonEvent event) {
  if (event == ButtonEvent::Moved) swipeHint_.HideHint();
  // Only a finished tap counts, and once Albert is chosen no row responds any more.
  if (event != ButtonEvent::Ended || albertChosen_) return;

  contact.run(repeat(2, pulse(0.1f, 0.95f)));
  if (contact.tag() != kFirstContactTag + kAlbert) {
    TapSound();
    playWrongChoice();
    return;
  }
  // Set before the callback, so that onAlbert_ cannot be called a second time.
  albertChosen_ = true;
  albertHint_.HideHint();
  swipeHint_.HideHint();
  onAlbert_();
}

}  // namespace kh
