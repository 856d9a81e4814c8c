#pragma once

#include <string_view>

#include "runtime/game_state.h"

namespace kh {

class Node;

inline constexpr int kChapterCount = 19;
/// The two that can be lost.
inline constexpr int kCarRaceChapter = 11;
inline constexpr int kParkingChapter = 12;
/// In place of a chapter's or a level's number.
inline constexpr int kNone = 0;

/// One row of the table that ties the story together.
struct Chapter {
  /// The class of its first scene.
  std::string_view screen = {};
  /// What the completion popup's Next opens.
  ChapterNumber next = kNone;
  /// The level that completing it unlocks, if it ends one.
  int opensLevel = kNone;
  /// A chapter without an introduction starts play by itself.
  bool hasIntroduction = true;
};

/// For a number outside 1 to 19, a row that leads nowhere.
const Chapter& chapterRow(ChapterNumber chapter);

/// The chapter that the map's button for `level` starts, or kNone.
ChapterNumber firstChapterOfLevel(int level);

/// Replaces the running scene with the chapter's first. False, and nothing happens, if there is none.
bool openChapter(ChapterNumber chapter);

/// What the popups and the setting panel need of the chapter layer they lie on.
class Playable {
 public:
  /// The number the layer wrote to `whichLevel`, or kNone for a later scene of its chapter.
  virtual ChapterNumber chapter() const = 0;
  /// Starts play; only the first call counts.
  virtual void startPlay() = 0;

 protected:
  ~Playable() = default;
};

/// Starts play on `layer` if it is Playable and `chapter` is one that waits for its introduction.
void startPlayOf(Node* layer, ChapterNumber chapter);

/// Shows a full-screen ad and fades to the level map.
void leaveForLevelMap();

}  // namespace kh
