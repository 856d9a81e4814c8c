/*
 * Creates all the bubbles of the chat hidden and uncovers one with each call of revealNext(). The
 * index of a message in kScript also decides its side, its height, its slot in bubbles_ and the
 * emojis that belong to it. revealed_ counts the bubbles shown and is at the same time the index
 * of the next one. Callers check isOver() first, because at() throws past the end.
 */
#include "chapters/home/chat/conversation.h"

#include <algorithm>
#include <array>

#include "engine/action/actions.h"
#include "engine/widget/button.h"
#include "runtime/factories.h"

namespace kh {
namespace {

using Mood = Conversation::Mood;

struct Message {
  std::string_view text;
  Mood mood = Mood::Unmoved;
};

constexpr std::array<Message, 16> kScript{{
    {"Hey Albert."},
    {"Hi Maria. \nWhat's up?"},
    {"Nothing. Just getting \nbored."},
    {"Why so?"},
    {"Mom & Dad are gone for 2 \ndays to attend a marriage."},
    {"Oh, so you are lonely & \nbored. Talking machine \nis silent now.", Mood::Hurt},
    {""},
    {"Awww!! So sad.\nLet's go for the picnic.That\n will boost up your mood.", Mood::Flattered},
    {"I have a better option."},
    {"What is it?"},
    {"Let's have fun at my home.\nWhat do you say?"},
    {"I liked your plan. Let's do it."},
    {"Great. Tomorrow at my \nhome."},
    {"Done."},
    {"Now bye.\nI need to do preparation."},
    {"Okay talking machine.\nB'bye\nTake Care."},
}};

struct Emoji {
  std::size_t bubble;
  std::string_view picture;
  Vec2 position;
};

// `bubble` is an index into kScript counted from 0, so inserting a message before one of these
// means renumbering them.
constexpr std::array<Emoji, 3> kEmojis{{
    {5, "P6_MessageLaughEmoji.png", {97.47, 18.77}},
    {6, "P6_MessageCryEmoji.png", {160.79, 32.15}},
    {6, "P6_MessageSadEmoji.png", {117.56, 32.15}},
}};

struct Sender {
  std::string_view bubble;
  float x;
};
constexpr Sender kMaria{"LeftChatBox.png", 153.59f};
constexpr Sender kAlbert{"RightChatBox.png", 102.67f};

// Bubble i stands at 1092.54 - 65.89 * i: the second at 1026.65, the sixteenth at 104.19.
constexpr float kFirstBubbleY = 1092.54f;
constexpr float kPitch = 65.89f;
constexpr std::size_t kBubblesInView = 4;

/// Keeps the text clear of its bubble's rounded left edge.
constexpr double kTextInset = 12;

/// A text of three lines sits lower, to fit its bubble.
Vec2 placeOf(std::string_view text) {
  return {3.29 + kTextInset, std::ranges::count(text, '\n') == 2 ? 35.71 : 40.71};
}

}  // namespace

Conversation::Conversation() : ScrollView({270, 300}, 1150) {
  setTouchEnabled(false).setVisible(false);
  for (int i = 0; const Message& message : kScript) {
    const Sender& sender = i % 2 == 0 ? kMaria : kAlbert;
    auto& bubble = content().add<Button>(0, sender.bubble);
    bubble.setPosition({sender.x, kFirstBubbleY - kPitch * static_cast<float>(i)}).setVisible(false);
    // i goes up here, after its last use for this bubble, so the sender and height above still
    // belong to the same message.
    createLabelSystem(bubble, message.text, "Arial", placeOf(message.text), 15, kBlack, 100 + i++)
        .setAnchor({0, 0.5});
    bubbles_.push_back(&bubble);
  }
  for (const Emoji& emoji : kEmojis)
    createSprite(*bubbles_.at(emoji.bubble), emoji.picture, emoji.position, 2);
}

Mood Conversation::revealNext() {
  bubbles_.at(revealed_)->setVisible(true);
  // Indexes 0 to 3 fit without scrolling. From index 4, the fifth bubble, each one lifts the
  // content by one pitch.
  if (revealed_ >= kBubblesInView) content().run(moveBy(0.2f, {0, kPitch}));
  // The mood is that of the bubble just shown; the count goes up only after it is read.
  return kScript.at(revealed_++).mood;
}

}  // namespace kh
