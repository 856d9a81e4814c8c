/*
 * Ties class names to the functions that make their screens, and to the state a screen needs when
 * the game starts right at it. fillCatalogue() must run first: it registers the makers and stores
 * the preludes. prepareDirectStart() then sets the shared `game` state for one name, before that
 * screen is opened. In the normal flow the preludes are not run, as the earlier screens leave that
 * state behind.
 */
#include "app/screens.h"

#include <functional>
#include <map>

#include "app/overlay_previews.h"
#include "chapters/beauty/dressup/dressup_view.h"
#include "chapters/beauty/makeup/makeup_view.h"
#include "chapters/beauty/models/dressup_character.h"
#include "chapters/beauty/spa/spa_view.h"
#include "chapters/dinner/blackout/candle_find_view.h"
#include "chapters/dinner/door_bell/ring_the_bell_view.h"
#include "chapters/dinner/eating/food_eating_view.h"
#include "chapters/dinner/gift/gift_story.h"
#include "chapters/dinner/menu/food_view.h"
#include "chapters/dinner/table/table_decoration.h"
#include "chapters/home/bedroom/house_clean_up.h"
#include "chapters/home/chat/message_view.h"
#include "chapters/home/decoration/house_decoration.h"
#include "chapters/home/find_phone/find_the_phone.h"
#include "chapters/home/phone_cleanup/phone_cleanup_view.h"
#include "chapters/home/story/starting_story.h"
#include "chapters/journey/cake_bouquet/cake_bouquet_selection.h"
#include "chapters/journey/key_wallet/key_wallet_find_view.h"
#include "chapters/journey/parking/parking_view.h"
#include "chapters/journey/race/car_race_view.h"
#include "chapters/journey/tyre_repair/puncture_view.h"
#include "chapters/proposal/close_up/propose_zoom_view.h"
#include "chapters/proposal/dance/dance_view.h"
#include "chapters/proposal/photo/photoshoot_view.h"
#include "chapters/proposal/poses/couple_poses.h"
#include "chapters/proposal/room/propose_view.h"
#include "frontend/level_screen.h"
#include "frontend/loading_screen.h"
#include "frontend/main_screen.h"
#include "frontend/splash_screen.h"
#include "runtime/catalogue.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

// The keys are views, so the names must outlive the map; the string literals in fillCatalogue()
// do.
std::map<std::string_view, std::function<void()>> preludes;

// `prelude` stands in for the screens before this one when the game is started right here, as in
// [] { game.whichLevel = 16; } for a scene in the middle of a chapter.
template <class T>
void add(std::string_view className, std::function<void()> prelude = {}) {
  // Only the way to make the scene is stored, so each opening creates a new one.
  registerScreen(className, [] { return T::createScene(); });
  if (prelude) preludes[className] = std::move(prelude);
}

}  // namespace

void fillCatalogue() {
  // Emptied first, so that filling again starts from nothing. The preludes are not cleared, but
  // simply overwritten under the same names.
  clearCatalogue();
  registerGirlModelMaker(makeGirlModels);
  registerOverlayPreviews();
  add<SplashScreen>("SplashScreen");
  add<MainScreen>("MainScreen");
  add<StartingStory>("StartingStory");
  add<LevelScreen>("LevelScreen");
  add<LoadingScreen>("LoadingScreen");
  add<Phase2_HouseCleanUp>("Phase2_HouseCleanUp");
  add<Phase4_FindThePhone>("Phase4_FindThePhone");
  add<PhoneCleanupView>("PhoneCleanupView");
  add<Phase6_MessageView>("Phase6_MessageView");
  add<Phase3_HouseDecoration>("Phase3_HouseDecoration");
  add<SpaView>("SpaView");
  add<MakeupView>("MakeupView");
  add<DressupView>("DressupView");
  add<Phase10_KetNWalletFindView>("Phase10_KetNWalletFindView");
  add<Cake_Bouque_Selection>("Cake_Bouque_Selection");
  add<Phase13_ParkingView>("Phase13_ParkingView");
  add<Phase16_Story>("Phase16_Story");
  add<Phase17_TableDecoration>("Phase17_TableDecoration");
  // Both food screens belong to a chapter and are given its number, which a direct start would
  // otherwise leave at whatever it was.
  add<Phase17_FoodView>("Phase17_FoodView", [] { game.whichLevel = DinnerScene::kChapter; });
  add<Phase17_FoodEatingView>("Phase17_FoodEatingView", [] { game.whichLevel = DinnerScene::kChapter; });
  add<Phase12_CarRaceView>("Phase12_CarRaceView");
  add<Phase12_PunctureView>("Phase12_PunctureView", [] { game.whichLevel = 11; });
  add<Phase18_ProposeView>("Phase18_ProposeView");
  add<RingTheBell_View>("RingTheBell_View");
  add<CandleFindView>("CandleFindView");
  add<Phase18_ProposeZoomView>("Phase18_ProposeZoomView", [] { game.whichLevel = 17; });
  add<Phase18_ProposeView2>("Phase18_ProposeView2");
  add<DanceView>("DanceView");
  add<PhotoshootView>("PhotoshootView");
}

// The prelude comes last, so it has the final say over the state. For "Phase12_PunctureView" the
// starting flag becomes false, the girl models are renewed and whichLevel becomes 11. A name
// without a prelude, such as "DanceView", keeps whichLevel as it is.
void prepareDirectStart(std::string_view className) {
  game.IsStartingStroy = className == "SplashScreen" || className == "MainScreen";
  renewGirlModels();
  if (const auto prelude = preludes.find(className); prelude != preludes.end()) prelude->second();
}

}  // namespace kh
