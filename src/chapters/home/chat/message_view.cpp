/*
 * Takes the phone from its contact button to the contact list and then to the chat with Albert.
 * All the nodes are created at the start, and visibility decides both what is seen and which
 * button answers a touch. ContactList calls back when Albert is chosen, which swaps the list for
 * the chat. After that each tap on the next button uncovers a message, and Maria reacts to the
 * mood it returns until the chat is over.
 */
#include "chapters/home/chat/message_view.h"

#include <array>

#include "chapters/home/common/phone_stickers.h"

namespace kh {
namespace {

constexpr std::array<std::string_view, 9> kIdleList{"Idle_EB",
                                                    "Idle",
                                                    "think_Message View",
                                                    "Idle",
                                                    "Worried_Mobile Clean Up_1",
                                                    "Idle_EB",
                                                    "Worried_Mobile Clean Up_2",
                                                    "Idle_EB",
                                                    "Think_Find the Phone"};

/// How much higher each sticker sits here than where it was put.
constexpr std::array<int, kStickerSlots.size()> kStickerRise{7, 0, 0, 0, 10};

// Anchored at its left edge, so the text keeps its starting point when openChat() changes
// "Contact" to "Message".
Label& addTitle(Node& bar, std::string_view text) {
  Label& title = createLabelSystem(bar, text, "Arial Rounded MT Bold", {20.7, 21}, 30, kWhite, 0);
  title.setAnchor({0, 0.5});
  return title;
}

}  // namespace

Phase6_MessageView::Phase6_MessageView()
    : ChapterScene({.chapter = 4,
                    .screenName = "Kindleheart : Phase6_MessageView",
                    .squeeze = Squeeze::AlongLongerSide}),
      tapHint_(add<HintAnimation>(500)),
      contactButton_(createSprite(*this, "P6_ContactBtn.png", {531.97, 253.22}, 1)),
      page_(createSprite(*this, "P6_MobileWhiteBg.png", {608.84, 414.95}, 1)),
      nameBar_(createSprite(*this, "P6_MobileMsgNamePanel.png", {544.95, 584.67}, 5)),
      titleBar_(createSprite(*this, "P6_MobileContactpanel.png", {534.96, 618.61}, 5)),
      title_(addTitle(titleBar_, "Contact")),
      nextButton_(createSprite(*this, "P6_MessageNext.png", {777.52, 220.27}, 11)),
      maria_(addMaria(*this, {206.66, -432.29}, 11)),
      contacts_(add<ContactList>(2, add<HintAnimation>(500), [this] { chooseAlbert(); })),
      chat_(add<Conversation>(6)) {
  createBackground(*this, "P6_BG.png");
  addSettingPanel(500);
  addPhone();
  // The shade is laid on twice, the second time at 100 of 255. At z 10 it covers the page, lists
  // and bars, while Maria and the next button at 11 stay in front.
  for (const int opacity : {255, 100})
    createSprite(*this, "P6_DarkImg.png", winCentre(), 10).setOpacity(opacity);
  tapHint_.ShowTapHintHand(contactButton_.position() + Vec2(0, 20));

  // The negative x scale mirrors Maria.
  maria_.setScale({-1.3, 1.3}).setVisible(false);
  perform(maria_, {"Idle_EB"}, Loop::Yes);
  RandomAnimation(maria_, kIdleList, Expressions::Silent);
  introduce();
}

void Phase6_MessageView::addPhone() {
  createSprite(*this, "P6_MobileWallpaper.png", {532.97, 443.9});
  // At z 10 the frame lies over the lists at 2 and 6, so rows and bubbles that scroll past it go
  // behind.
  createSprite(*this, "P6_Mobile.png", {607.84, 421.94}, 10);
  for (std::size_t slot = 0; slot < kStickerSlots.size(); ++slot) {
    // kStickerRise goes by slot, in the order of kStickerSlots: slot 0 is raised by 7 and slot 4
    // by 10.
    createSprite(*this, stickerPicture(stickerOn(slot)), kStickerSlots[slot] + Vec2(0, kStickerRise[slot]),
                 10);
  }
  addTitle(nameBar_, "Albert");
  // These wait for openContacts() and openChat(). The two scroll views hide themselves in their
  // own constructors.
  for (Sprite* later : {&page_, &nameBar_, &titleBar_, &nextButton_}) later->setVisible(false);
  // Both views share one place, as only one is shown at a time. The array type is spelt out
  // because the two pointers differ in type, and a bare braced list could not be deduced.
  for (ScrollView* view : std::array<ScrollView*, 2>{&contacts_, &chat_}) {
    view->setAnchor({0.5, 0.5}).setPosition({540, 415}).setScale(0.97f);
  }
}

void Phase6_MessageView::ViewStart() {
  maria_.setVisible(true);
  perform(maria_, {"Lipsing_1"});
  PlayVocal_G("I need to chat with Albert.mp3");
  PlayVocal_G("Tap on the contacts.mp3", 1.93f);
}

bool Phase6_MessageView::onTouchesBegan(Vec2 point) {
  // The two buttons are never visible together: openContacts() hides this one before openChat()
  // shows the other. Without the visibility checks, a touch where the next button will be could
  // start the messages early.
  if (contactButton_.isVisible() && contactButton_.contains(point)) {
    openContacts();
  } else if (nextButton_.isVisible() && nextButton_.contains(point)) {
    nextMessage();
  }
  return true;
}

void Phase6_MessageView::openContacts() {
  // The player may tap while Maria is still speaking her opening lines.
  stopVoice();
  stopAllActions();
  TapSound();
  contactButton_.setVisible(false);
  page_.setVisible(true);
  titleBar_.setVisible(true);
  tapHint_.HideHint();
  // Slightly longer than the 2 s that the list takes to slide in, so change it along with
  // kSlideSeconds.
  TouchMethod(2.1f);
  contacts_.open();
}

void Phase6_MessageView::chooseAlbert() {
  TouchMethod(1);
  // Leaves the tapped row a moment to show its pulse before openChat() hides the list.
  after(0.2f, [this] { openChat(); });
}

void Phase6_MessageView::openChat() {
  perform(maria_, {"Blushing"});
  TapSound();
  contacts_.setVisible(false);
  title_.setText("Message");
  nameBar_.setVisible(true);
  chat_.setVisible(true);
  nextButton_.setVisible(true);
  tapHint_.ShowTapHintHand(nextButton_.position(), 0, 0.2f);
}

void Phase6_MessageView::nextMessage() {
  tapHint_.HideHint();
  // The next button stays visible after the last message, so a further tap can arrive before
  // finish(). revealNext() must not be called then.
  if (chat_.isOver()) return;
  TapEffect(nextButton_);
  TapSound();
  audio().playEffect("message tone.mp3");
  react(chat_.revealNext());
  TouchMethod(0.5f);
  // Leaves time for the last bubble to scroll in, which takes 0.2 s. The check at the top lets no
  // later tap get here, so finish() is scheduled once.
  if (chat_.isOver()) after(0.5f, [this] { finish(); });
}

// An Unmoved message leaves the animation as it is. The sulk begun by message 5 is therefore not
// touched by message 6, and message 7, which is Flattered, brings "Blushing".
void Phase6_MessageView::react(Conversation::Mood mood) {
  constexpr std::string_view kSulk = "Sad_Lookaround";
  if (mood == Conversation::Mood::Hurt) {
    audio().playEffect("Hmm.. (Sad).mp3");
    maria_.setAnimation(kActingTrack, kSulk, Loop::Yes);
    for (int i = 0; i < 3; ++i) maria_.addAnimation(kActingTrack, kSulk, Loop::Yes);
  } else if (mood == Conversation::Mood::Flattered) {
    perform(maria_, {"Blushing"});
  }
}

void Phase6_MessageView::finish() {
  throwConfetti();
  maria_.setVisible(false);
  complete({1000, 8862});
}

}  // namespace kh
