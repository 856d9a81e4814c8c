/*
 * Plays a fixed dialogue between two animated figures, one table row at a time, with `step_` as
 * the only progress counter. `ViewStart` starts step 0, in which the presents change hands as well
 * as the first line being spoken. After that, each press on the panel's next button adds one to
 * `step_` and `StoryAction` speaks that row. Touch is taken away at the start of every step, and
 * the branch that runs decides whether and when it comes back.
 */
#include "chapters/dinner/gift/gift_story.h"

#include "chapters/common/scenery.h"
#include "runtime/skeletons.h"

namespace kh {
namespace {

using enum Speaker;

// Above the sofa and carpet at z 1 and below the table at z 3, so the figures stand in front of
// the one and behind the other.
constexpr int kFigureZ = 2;
constexpr int kPanelZ = 3;

constexpr Prop kFurniture[] = {
    {"P16_WindowBack.png", {624, 632}, -1}, {"P16_Door.png", {68, 522}, 1},
    {"P16_Flower-Pot.png", {999, 356}, 1},  {"P16_Sofa.png", {484, 309}, 1},
    {"P16_Carpet.png", {658, 111}, 1},      {"P16_Table.png", {656, 124}, 3},
    {"P16_TableItem_1.png", {522, 176}, 3}, {"P16_TableItem_2.png", {604, 215}, 3},
    {"P16_TableItem_3.png", {716, 209}, 3}, {"P16_TableItem_4.png", {792, 191}, 3},
    {"P16_TableItem_5.png", {649, 144}, 3},
};

constexpr std::string_view kGiftSlot = "Gift";
constexpr std::string_view kFlowersSlot = "New_folder/1";
// Matched as part of a slot name, so it also covers `kFlowersSlot`, "New_folder/1".
constexpr std::string_view kAnyFlowers = "New_folder";

// Both entries are the same, so whichever is picked he keeps holding the presents.
constexpr std::string_view kBoyWithPresents[] = {"Gift_Idle", "Gift_Idle"};
constexpr std::string_view kBoyEmptyHanded[] = {"Idle_EB", "Idle", "Happy", "Idle", "Idle_EB"};
constexpr std::string_view kGirlEmptyHanded[] = {"Idle_EB", "Idle", "Idle_EB"};
constexpr std::string_view kGirlWithPresents[] = {"Gift_Idle_EB", "Gift_Idle", "Gift_Random", "Gift_Idle_EB",
                                                  "Gift_Random2"};

// The order is the order of speaking, and row 0 is the line that goes with the presents. Two rows
// name their recording outright because its wording differs from the text on the panel.
constexpr struct {
  StoryLine line;
  /// Whether the speaker's talking animation is played twice.
  bool isLong = false;
} kDialogue[] = {
    {{Albert, "Here's a little gift for my lovely maria and some colorful flowers to color your life.", 6.24,
      "Here's the little gift for little Maria and some colorful flowers as your colorful life.mp3"}},
    {{Maria, "Awww!! That's so sweet of you. Thank you so much, Albert.", 5.12}, true},
    {{Albert, "Pleasure is all mine, Maria.", 2.17}},
    {{Maria, "I loved it, Albert.", 2.09}},
    {{Albert, "I know. After all, it's valentine's day. I have to bring something to the party.", 5.95},
     true},
    {{Maria, "Hmm...Sweet boy!!", 2.51}},
    {{Albert, "You were so busy last day. So I guess there will be lots of surprises.", 5.22,
      "You were so busy last day. So I guess there will be so many surprises.mp3"},
     true},
    {{Maria, "Of course. Have patience. You'll see everything.", 3.65}, true},
    {{Albert, "Okay Maria. Surprise me then.", 3.11}},
    {{Maria, "I bet you'll surprise today.", 2.66}},
};

void putPresentsAway(Skeleton& figure) {
  HideSlotSubStr(figure, kAnyFlowers);
  HideSlot(figure, kGiftSlot);
}

// Everything is hidden first, so that of all the flower slots only "New_folder/1" ends up showing.
void holdPresents(Skeleton& figure) {
  putPresentsAway(figure);
  ShowSlot(figure, kFlowersSlot);
  ShowSlot(figure, kGiftSlot);
}

}  // namespace

Phase16_Story::Phase16_Story()
    : ChapterScene(
          {.chapter = 15, .screenName = "Kindleheart : Phase16_Story", .squeeze = Squeeze::AlongLongerSide}),
      boy_(addFigure(*this, "Cross_Boy_1", {779.56, 162.36}, kFigureZ)),
      girl_(addFigure(*this, "Girl", {463.08, 100.47}, kFigureZ)),
      panel_(add<StoryPanel>(kPanelZ, StoryPanel::Style::Wide, Albert)) {
  createSprite(*this, "P16_BG.png", winCentre(), 1);
  addProps(*this, kFurniture);
  // Given its z anew, the panel comes before the table.
  panel_.setZ(kPanelZ).setPosition({518.83, 108.24}).setVisible(false);

  holdPresents(boy_);
  perform(boy_, {"Gift_Idle"}, Loop::Yes);
  RandomAnimation(boy_, kBoyWithPresents, Expressions::Silent);
  putPresentsAway(girl_);
  perform(girl_, {"Idle_EB"}, Loop::Yes);
  RandomAnimation(girl_, kGirlEmptyHanded, Expressions::Silent);

  addSettingPanel(50);
  startPlaySoon();
}

bool Phase16_Story::onTouchesBegan(Vec2 /*point*/) {
  if (panel_.isVisible() && panel_.pressNext(touch())) {
    ++step_;
    StoryAction();
  }
  return true;
}

void Phase16_Story::StoryAction() {
  // Step 0 gets touch back in `handOver` and the middle steps through `TouchMethod`. The last step
  // does not ask for it back, since one more press would move `step_` to 10, past the end of the
  // ten rows.
  DisableTouch();
  if (step_ == 0) return offerPresents();
  sayLine();
  // With ten rows, step 8 gives 9 < 10 and play goes on; step 9 gives 10 and the chapter ends five
  // seconds later.
  if (step_ + 1 < std::size(kDialogue)) {
    TouchMethod(1);
  } else {
    after(5, [this] { finish(); });
  }
}

void Phase16_Story::offerPresents() {
  // Static, so the delayed lambda can still use it after this method has returned, without
  // capturing it.
  static constexpr const StoryLine& kLine = kDialogue[0].line;
  ScaleInOutEffect(panel_.nextButton(), kLine.seconds);
  after(1.2f, [this] {
    panel_.textChange(kLine.text, kLine.seconds);
    PlayVocal_G(kLine.voiceFile(), 0.5f);
  });
  girl_.after(0.5f, [this] { perform(girl_, {"Awww", "Awww_to_Idle_Step", "Gift_Idle"}); });

  perform(boy_, {"Gift_Idle"});
  // Ties his giving to the middle of her "Awww". If that lasts 4 seconds, the lead is 4 / 2 - 1.3
  // = 0.7 and the presents change hands at 2.7 seconds; at 2.6 seconds or less the lead is 0.
  const float lead = std::max(0.f, GetAnimationDuration(girl_, "Awww") / 2 - 1.3f);
  boy_.after(lead, [this] { perform(boy_, {"Give_gift"}); });
  boy_.after(lead + 2, [this] { handOver(); });
}

void Phase16_Story::handOver() {
  // Both figures change in the same call, so the presents are never seen twice or not at all.
  holdPresents(girl_);
  putPresentsAway(boy_);
  RandomAnimation(girl_, kGirlWithPresents, Expressions::Silent);
  RandomAnimation(boy_, kBoyEmptyHanded, Expressions::Silent);
  perform(boy_, {"Lipsing_1"});
  EnableTouch();
}

void Phase16_Story::sayLine() {
  // Needs `step_` below the number of rows; nothing here checks it.
  const auto& [line, isLong] = kDialogue[step_];
  panel_.label().setText("");
  panel_.present(line);
  playVoice(line.voiceFile());

  const bool isHers = line.speaker == Maria;
  Skeleton& speaker = isHers ? girl_ : boy_;
  // She has held the presents since step 0, so her talking animation is the one with them in her
  // hands.
  const std::string_view talk = isHers ? "Gift_Lipsing_1" : "Lipsing_1";
  interrupt(isHers ? boy_ : girl_);
  perform(speaker, {talk});
  // Queued behind the first on the same track, so the mouth keeps moving through a longer line.
  if (isLong) speaker.addAnimation(kActingTrack, talk);
}

void Phase16_Story::finish() {
  interrupt(boy_);
  interrupt(girl_);
  throwConfetti();
  complete({1500, 8862});
}

}  // namespace kh
