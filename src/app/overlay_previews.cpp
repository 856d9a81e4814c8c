/*
 * Makes small scenes that show one overlay each. A table pairs each class name with a function
 * that adds the overlay to a host layer, and registration wraps that function in a scene maker.
 * Nothing is built or set until a preview is opened.
 */
#include "app/overlay_previews.h"

#include "frontend/more_app_button.h"
#include "frontend/more_games_screen.h"
#include "frontend/popups/exit_popup.h"
#include "frontend/popups/failed_popup.h"
#include "frontend/popups/introduction_popup.h"
#include "frontend/popups/well_done_popup.h"
#include "frontend/rate_us_popup.h"
#include "frontend/setting_panel.h"
#include "frontend/update_app_popup.h"
#include "runtime/catalogue.h"
#include "runtime/design.h"
#include "runtime/factories.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

/// Overlays are laid out for a squeezed host, and would be stretched in a scene of their own.
class Backdrop : public Screen {
 public:
  Backdrop() : Screen({.hidesPromotions = false}) {
    squeeze();
    createSprite(*this, "Loading_BG.png", winCentre());
  }
};

using Filler = void (*)(Layer& host);

// Gives overlays that need no further set-up the signature that the table asks for.
template <class Overlay>
void addPlain(Layer& host) {
  host.add<Overlay>(0);
}

void addIntroduction(Layer& host) { host.add<Introduction_Popup>(0).callIntrodution_Popup(game.whichLevel); }

void addPause(Layer& host) { host.add<ExitPopUp>(0).PauseMethod(); }

// The globals are set before the button is added, so that they are already in place when it is
// constructed.
void addPromotedButton(Layer& host) {
  game.isMoreAppShowFromService = true;
  game.MoreAppPath = "MoreApps_Sample.png";
  host.add<MoreAppBTNCommon>(0).button().setPosition(winCentre());
}

constexpr std::pair<std::string_view, Filler> kPreviews[] = {
    {"Introduction_Popup", addIntroduction},
    {"WellDone_Popup", addPlain<WellDone_Popup>},
    {"ExitPopUp", addPause},
    {"FailedPopup", addPlain<FailedPopup>},
    {"SettingPanel", addPlain<SettingPanel>},
    {"RateUsPopup", addPlain<RateUsPopup>},
    {"UpdateAppPopup", addPlain<UpdateAppPopup>},
    {"MoreAppBTNCommon", addPromotedButton},
    {"MoreGamesScreen", addPlain<MoreGamesScreen>},
};

}  // namespace

void registerOverlayPreviews() {
  for (const auto& [className, fill] : kPreviews) {
    // Copies the function pointer, since the maker is called long after this loop has ended.
    registerScreen(className, [fill = fill] {
      auto scene = std::make_shared<Scene>();
      // The overlay's host is a child of the backdrop, so it shares the squeeze, and lies at depth
      // 1.
      fill(scene->add<Backdrop>(0).add<Layer>(1));
      return scene;
    });
  }
}

}  // namespace kh
