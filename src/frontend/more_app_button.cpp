/*
 * Lays a layer with one hidden button over a host screen and checks in every frame whether there
 * is a promotion to show. Once there is, the button gets its picture and the check ends.
 */
#include "frontend/more_app_button.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "runtime/bridge/demo_class.h"
#include "runtime/design.h"
#include "runtime/game_state.h"

namespace kh {
namespace {

constexpr std::string_view kPromotionWatch = "promotion watch";

}  // namespace

MoreAppBTNCommon::MoreAppBTNCommon() : Screen({}), button_(add<Sprite>(20)) {
  park(button_).setVisible(false);
  logDebug("MoreAppBTNCommon created");
  scheduleEveryFrame(kPromotionWatch, [this] { showIfPromoted(); });
}

MoreAppBTNCommon& MoreAppBTNCommon::addTo(Node& screen, Vec2 position) {
  auto& layer = screen.add<MoreAppBTNCommon>(kZ);
  layer.button_.setPosition(position);
  layer.setScaleY(1.13f);
  return layer;
}

void MoreAppBTNCommon::showIfPromoted() {
  // The flag and the file can turn up at different times, so both are asked for again until they
  // hold together.
  if (!game.isMoreAppShowFromService || !files().exists(game.MoreAppPath)) return;
  button_.setPicture(game.MoreAppPath).setVisible(true);
  // Without this, the file would be looked up and the picture set again in every frame.
  unschedule(kPromotionWatch);
}

bool MoreAppBTNCommon::onTouchesBegan(Vec2 point) {
  if (button_.isVisible() && button_.contains(point) && !button_.isBusy()) {
    logDebug("imgMoreAppBTN Touch");
    demoClass::MoreAppBTNOnClickListener();
  }
  return true;
}

void MoreAppBTNCommon::onTouchesEnded(Vec2 point) { logDebug("{:f},{:f}", point.x, point.y); }

}  // namespace kh
