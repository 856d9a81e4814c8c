/*
 * Plays a short story in the decorated room as a chain in which each stage sets up the next. The
 * panel slides up and `StoryAction` speaks the first line; Next brings the second, after which the
 * balloons are armed; their callback, `revealGift`, brings the third and turns the player to the
 * gift. `giftTap_` then takes the gift through two taps: one seats the couple behind a blackout,
 * the other opens the close-up.
 */
#include "chapters/proposal/room/propose_view.h"

#include <utility>

#include "chapters/common/decorated_bedroom.h"
#include "runtime/catalogue.h"
#include "runtime/particle_setup.h"

namespace kh {
namespace {

// One for each step.
constexpr StoryLine kLines[] = {
    {Speaker::Albert, "Oh my god!! This room is heavenly decorated. It looks so amazing.", 6.11f},
    {Speaker::Maria, "Let's pop these balloons first.", 3},
    {Speaker::Maria, "Oh wow!! There's a gift over here.", 3}};

constexpr std::string_view kAlbertIdle[] = {"Idle_EB", "Idle", "Happy_EB", "Happy", "Random_3"};
constexpr std::string_view kMariaIdle[] = {"Idle_EB", "Idle", "Happy_EB", "Happy", "Happy_Thinking"};

constexpr Vec2 kOnTheGift{770, 273};

}  // namespace

Phase18_ProposeView::Phase18_ProposeView()
    : ChapterScene(
          {.chapter = 17, .screenName = "Kindleheart : Phase18_ProposeView", .tapSound = kSoftTapSound}),
      hint_(add<HintAnimation>(100)),
      pauseHotSpot_(add<PauseHotSpot>(PauseHotSpot::kZ)),
      panel_(add<StoryPanel>(1000, StoryPanel::Style::Sliding, Speaker::Albert)) {
  panel_.setPosition({winCentre().x, StoryPanel::kWaitingY});
  // A burst layer of its own, which the room never fires.
  add<ParticleSetup>(100);
  addSettingPanel(100);
  Create_PlayArea();
  introduce();
}

void Phase18_ProposeView::Create_PlayArea() {
  DecoratedBedroom(*this).decorateAsChosen();
  balloonRemains_ = {&createSprite(*this, "PH18_BaloonBlastPart.png", {724, 72}),
                     &createSprite(*this, "PH18_BaloonBlastPart.png", {1021, 93})};
  gift_ = &createSprite(*this, "Ph3_BGbox.png", {759, 215});

  // The figures are made hidden and given their idle animations now, so `seatCouple` only has to
  // show them. Albert's scale of -0.6 in x mirrors him.
  const auto addUnseen = [this](std::string_view name, Vec2 position, Vec2 scale, IdleList idle) {
    Skeleton& figure = addFigure(*this, name, position, 5);
    figure.setScale(scale).setVisible(false);
    perform(figure, {"Idle_EB"}, Loop::Yes);
    RandomAnimation(figure, idle, Expressions::Silent);
    return &figure;
  };
  albert_ = addUnseen("Cross_Boy_Sitting", {578, -106}, {-0.6f, 0.6f}, kAlbertIdle);
  maria_ = addUnseen("Girl_Sitting", {936, -38}, {0.6f, 0.6f}, kMariaIdle);

  balloons_ = &BallonCreate::addTo(*this);
  balloons_->BallonTexture(game.selectedSubPanelHouseDecoration[kBalloonCategory]);
}

void Phase18_ProposeView::ViewStart() {
  audio().playMusic("18.propose music.mp3");
  preload("BlackImg.png");
  Touch_Method(StoryPanel::kSlideSeconds);
  panel_.slideUp();
  scheduleOnce("StoryAction", StoryPanel::kSlideSeconds, [this] { StoryAction(Step::AdmireRoom); });
}

void Phase18_ProposeView::StoryAction(Step step) {
  const StoryLine& line = kLines[static_cast<std::size_t>(step)];
  // Ends what an earlier step left running on this layer and on the label, so that two lines don't
  // mix.
  stopAllActions();
  panel_.label().stopAllActions();
  panel_.label().setVisible(false);
  panel_.showSpeaker(line.speaker);
  switch (step) {
    case Step::AdmireRoom:
      ScaleInOutEffect(panel_.nextButton(), line.seconds);
      // `line` refers to an entry of `kLines`, which lasts as long as the program, so the delayed
      // call can hold the reference.
      after(0.5f, [this, &line] { say(line); });
      break;
    case Step::PopBalloons:
      panel_.slideDownAfter(line.seconds);
      // Arms the balloons once the line's 3 s are over and the panel has had its time to slide
      // away.
      after(line.seconds + StoryPanel::kSlideSeconds, [this] { armBalloons(); });
      say(line);
      break;
    case Step::FindGift:
      // The extra 0.5 s makes up for the later start of the line below: the panel leaves after 3.5
      // s.
      panel_.slideDownAfter(line.seconds + 0.5f);
      panel_.label().setText("");
      Touch_Method(1);
      after(0.5f, [this, &line] { say(line); });
      break;
  }
}

void Phase18_ProposeView::say(const StoryLine& line) {
  panel_.textChange(line.text, line.seconds);
  playVoice(line.voiceFile());
}

void Phase18_ProposeView::armBalloons() {
  balloons_->arm([this] { revealGift(); });
  balloons_->hint().ShowTapHintHand({526, 252}, 0, 0.5f);
}

void Phase18_ProposeView::revealGift() {
  constexpr float kUntilLineIsOver = 5;
  Touch_Method(1);
  hint_.ShowTapHintHand(kOnTheGift, 0, kUntilLineIsOver);
  // Set on the gift rather than on this layer, because `StoryAction` is about to stop this layer's
  // actions. Until the 5 s are over, `giftTap_` is `Nothing` and a tap on the gift is ignored.
  gift_->after(kUntilLineIsOver, [this] { giftTap_ = GiftTap::SeatsTheCouple; });
  panel_.slideUp();
  scheduleOnce("StoryAction", 0, [this] { StoryAction(Step::FindGift); });
}

void Phase18_ProposeView::tapGift() {
  hint_.HideHint();
  audio().playEffect("common tap.mp3");
  Touch_Method(2);
  // The exchange closes the gift to further taps until `blackOut` opens it again. The other branch
  // can only mean `OpensCloseUp`, since `onTouchesBegan` doesn't call this on `Nothing`.
  if (std::exchange(giftTap_, GiftTap::Nothing) == GiftTap::SeatsTheCouple) {
    blackOut();
  } else {
    openScreen("Phase18_ProposeZoomView", roundFade());
  }
}

void Phase18_ProposeView::blackOut() {
  // The picture is opaque after 1 s, when the couple is seated and the gift moved, so the change
  // isn't seen. It is clear again after 2 s, and the gift takes its second tap after 3 s.
  createSprite(*this, "BlackImg.png", winCentre(), 10000)
      .setOpacity(0)
      .run(sequence(
          fadeIn(1), [this] { seatCouple(); }, fadeOut(1), delay(1),
          [this] {
            giftTap_ = GiftTap::OpensCloseUp;
            hint_.ShowTapHintHand(kOnTheGift);
            playVoice("Tap on the gift.mp3");
          }));
}

void Phase18_ProposeView::seatCouple() {
  for (Sprite* remains : balloonRemains_) remains->setVisible(false);
  albert_->setVisible(true);
  maria_->setVisible(true);
  gift_->setPosition({772, 217});
}

bool Phase18_ProposeView::onTouchesBegan(Vec2 point) {
  if (pauseHotSpot_.press(point)) return false;
  if (panel_.pressNext(touch())) {
    // Only the first line waits for Next.
    panel_.dimNext();
    StoryAction(Step::PopBalloons);
  } else if (giftTap_ != GiftTap::Nothing && gift_->contains(point)) {
    tapGift();
  }
  return true;
}

}  // namespace kh
