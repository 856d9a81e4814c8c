/*
 * Keeps the order of the story in one table of chapters and one list of where each level starts,
 * and opens screens by the names found there. Numbers outside the tables fall back to kNone, so
 * lookups by chapter or level never index out of range.
 */
#include "frontend/chapter_table.h"

#include <array>

#include "runtime/bridge/demo_class.h"
#include "runtime/catalogue.h"

namespace kh {
namespace {

// A row's place is its chapter number, and row 0 answers for kNone. The order of play lies in
// `next`, not in the places: chapter 5 goes on to 7.
constexpr std::array<Chapter, kChapterCount + 1> kChapters{{
    {.hasIntroduction = false},
    {.screen = "Phase2_HouseCleanUp", .next = 2},
    {.screen = "Phase4_FindThePhone", .next = 3},
    {.screen = "PhoneCleanupView", .next = 4, .opensLevel = 2},
    {.screen = "Phase6_MessageView", .next = 5},
    {.screen = "Phase3_HouseDecoration", .next = 7, .opensLevel = 3},
    {.screen = "SpaView", .next = 7},
    {.screen = "MakeupView", .next = 8},
    {.screen = "DressupView", .next = 9, .opensLevel = 4},
    {.screen = "Phase10_KetNWalletFindView", .next = 10, .hasIntroduction = false},
    {.screen = "Cake_Bouque_Selection", .next = 11, .opensLevel = 5},
    {.screen = "Phase12_CarRaceView", .next = 12, .opensLevel = 6},
    {.screen = "Phase13_ParkingView", .next = 13},
    {.screen = "RingTheBell_View", .next = 14},
    {.screen = "CandleFindView", .next = 15, .opensLevel = 7},
    {.screen = "Phase16_Story", .next = 16, .hasIntroduction = false},
    {.screen = "Phase17_TableDecoration", .next = 17, .opensLevel = 8},
    {.screen = "Phase18_ProposeView", .next = 18, .opensLevel = 9},
    {.screen = "DanceView", .next = 19, .opensLevel = 10},
    {.screen = "PhotoshootView", .opensLevel = 11},
}};

// Entry level - 1, so level 3 starts at chapter 7. It has to agree with the table above: chapter 5
// opens level 3 and its `next` is 7 as well.
constexpr std::array kFirstChapters{1, 4, 7, 9, 11, 12, 15, 17, 18, 19};

}  // namespace

const Chapter& chapterRow(ChapterNumber chapter) {
  return kChapters[chapter >= 1 && chapter <= kChapterCount ? chapter : kNone];
}

ChapterNumber firstChapterOfLevel(int level) {
  return level >= 1 && level <= std::ssize(kFirstChapters) ? kFirstChapters[level - 1] : kNone;
}

bool openChapter(ChapterNumber chapter) {
  return openScreen(chapterRow(chapter).screen, chapter == kCarRaceChapter ? kDirect : roundFade());
}

// The cast gives null both for a null layer and for one that isn't Playable, so either is passed
// over.
void startPlayOf(Node* layer, ChapterNumber chapter) {
  auto* playable = dynamic_cast<Playable*>(layer);
  if (playable && chapterRow(chapter).hasIntroduction) playable->startPlay();
}

void leaveForLevelMap() {
  demoClass::ShowFullScreenAd();
  openScreen("LevelScreen", fadeThroughBlack(0.1f));
}

}  // namespace kh
