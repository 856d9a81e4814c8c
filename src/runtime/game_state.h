#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/base/geometry.h"

namespace kh {

class DressupCharacter;
class MakeupCharacter;
class MoreAppBTNCommon;
struct SkeletonData;

/// From 1 to 19.
using ChapterNumber = int;

/// The entry of a decoration category in which nothing is chosen.
inline constexpr int kNoDecoration = -1;
/// How many entries of `selectedSubPanelHouseDecoration` are in use.
inline constexpr int kHouseDecorationCategories = 6;

/// One slot of the skeleton data cache.
struct CachedSkeleton {
  std::string atlas;
  std::shared_ptr<const SkeletonData> data;
};

/// All that outlives a screen but not the process. It belongs to the frame thread.
struct GameState {
  // The story so far.

  /// False until the calls that were posted before launch have been delivered.
  bool hasLaunched = false;
  /// The chapter being played.
  ChapterNumber whichLevel = 1;
  /// Whether the opening story is still to be shown in this run.
  bool IsStartingStroy = true;
  /// Levels finished since rating was last offered.
  int HowManyLevelPlayed = 0;
  bool IsCompletePuncture = false;
  bool isPhotoShootHint = false;
  bool IsFirstTime = false;
  bool ISMAIN = false;

  // Choices that one chapter hands to a later one.

  /// Choice 0 to 4, or kNoDecoration, for balloons, heart strips, cushion, design of love, presents and
  /// hanging objects.
  std::array<int, 12> selectedSubPanelHouseDecoration{};
  /// Entry s + 1 is the sticker, 1 to 20, on slot s of the phone.
  std::array<int, 10> PhoneCleanup_Sticker{1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
  /// The girl's variant in the names of make-up and dress pictures.
  int SelectedCharacter = 3;
  /// The girl models, kept alive here between the scenes that show them. See `renewGirlModels`.
  std::shared_ptr<MakeupCharacter> FullCharacter;
  std::shared_ptr<DressupCharacter> DressCharacter;
  /// Dress, shoes and bracelet; 0 is none.
  std::array<int, 10> DressupMainTain{};
  std::array<int, 12> SelectedTableDecorationItem{};
  std::array<int, 10> P17_ItemManage{};

  // Sound.

  /// The title screen's switches: 1 on, 0 off.
  int music = 1;
  int effects = 1;
  /// The voice line, the rubbing or one-shot sound, and the idle expression's voice last started.
  SoundId TagVocal = 0;
  SoundId TagSFX = 0;
  SoundId TagAnimation = 0;
  std::string PreviousExpression;

  // Layout, fixed at launch.

  /// Whether screens take their wide layout; true after launch.
  bool isIphone5 = false;
  bool isIphone6 = false;
  bool isIphone = false;
  /// How far edge buttons and side panels stand out beyond the board; 120 after launch.
  int I5_Width = 0;
  int I5_Height = 0;
  /// The window in pixels.
  float GlobalSizeX = 0;
  float GlobalSizeY = 0;
  Size My_ScreenSize;
  float BtnScaleY = 1;
  int LanguageID = 10;

  // Ads and cross-promotion, mostly fed by the app's Java part.

  bool isBannerHide = false;
  /// The pause popup's more-apps button.
  std::weak_ptr<MoreAppBTNCommon> MoreBTNExit;
  bool isMoreAppShowFromService = false;
  bool isshowFullAdAtLevelScreenFromService = false;
  bool FullAdClosed = false;
  std::string MoreAppPath;
  /// Pictures and their links. The two lists of a pair need not be equally long.
  std::vector<std::string> MoreAppImgPath;
  std::vector<std::string> MoreAppImgUrl;
  std::vector<std::string> MoreAppBTNImgPath;
  std::vector<std::string> MoreAppBTNImgUrl;
  std::vector<int> MoreAppExtras;
  int MoreInterstitialDisplayRate = 3;
  /// Seconds between the pictures of the more-games screen.
  int MoreInterstitialRefreshRate = 3;
  int MoreBTNRefreshRate = 3;
  float ScalePixels = 100;
  bool IsScaleWithAnimation = false;

  /// The table of the skeleton data cache; slot 0 is never used.
  std::array<CachedSkeleton, 200> mydata;
};

extern GameState game;

}  // namespace kh
