/*
 * Passes the game's requests to static Java methods by way of callJava, each under a fixed class
 * and method name. Most calls drop the answer; those that use it fall back to false or 0 when
 * callJava gives nothing. Blow detection does not go through Java: it asks a function that is
 * plugged in here.
 */
#include "runtime/bridge/demo_class.h"

#include "engine/base/log.h"
#include "runtime/bridge/java.h"

namespace kh {
namespace {

// JNI looks classes up by names with slashes in place of dots.
constexpr const char* kAppActivity = "org/stagekit/cpp/AppActivity";
constexpr const char* kAdActivity = "org/stagekit/lib/LumoActivity";
constexpr const char* kSurfaceView = "org/stagekit/lib/StagekitGLSurfaceView";
constexpr const char* kMediaManager = "org/stagekit/cpp/MediaManager";

// One detector for the whole process, without a lock; empty means that none is plugged in.
std::function<int()> blowDetector;

}  // namespace

void demoClass::getInstance() { callJava({kAppActivity, "getInstance"}); }

void demoClass::setMultiTouchOn(bool on) { callJava({kSurfaceView, on ? "multitouchon" : "multitouchoff"}); }

bool demoClass::isNewVersionOfAppInstalled() {
  // The Z that ends the signature makes callJava fill `boolean`; an F, as in GetSoundDuration,
  // fills `number`.
  const auto result = callJava({kAppActivity, "CheckInstalledAppVersion", "()Z"});
  if (!result) return false;
  logDebug("CheckInstalledAppVersion=========={:d}", result->boolean);
  return result->boolean;
}

bool demoClass::CheckInternetConnection() {
  callJava({kAdActivity, "isInternetAvailable"});
  return false;
}

float demoClass::GetSoundDuration(std::string_view file) {
  const auto result = callJava({kMediaManager, "getTotalDuration", "(Ljava/lang/String;)F"}, {file});
  if (!result) return 0;
  logDebug("abc======={:f}", result->number);
  return result->number;
}

void demoClass::rateThisApp() { callJava({kCallbackClass, "rateThisApp"}); }

void demoClass::LumoPromotion_ShowMoreButton() { callJava({kAppActivity, "showMore"}); }

void demoClass::LumoPromotion_HideMoreButton() { callJava({kAppActivity, "hideMore"}); }

// The flag travels in the choice of method, so the default signature without arguments will do.
void demoClass::LumoPromotion_ShowHomeScreenPopup(bool show) {
  callJava({kAppActivity, show ? "mainScreenTrue" : "mainScreenFalse"});
}

void demoClass::MoreAppBTNOnClickListener(bool /*flag*/) {
  callJava({kAppActivity, "MoreAppBTNOnClickListenerF"});
}

void demoClass::ShowFullScreenAd() { callJava({kAdActivity, "showInterstitialAd"}); }

void demoClass::Show_Banner() { callJava({kAppActivity, "adshow"}); }

void demoClass::Hide_Banner() { callJava({kAppActivity, "adhide"}); }

void demoClass::Show_Small_Ad() { callJava({kAdActivity, "showRectAd"}); }

void demoClass::Hide_Small_Ad() { callJava({kAdActivity, "hideRectAd"}); }

void demoClass::signOut() { callJava({kAppActivity, "signout"}); }

void demoClass::submitScore(int score, std::string_view leaderboardId) {
  // Java takes the leaderboard first and the score second, the reverse of this function. Arguments
  // are matched by position, so the list must follow the signature.
  callJava({kAppActivity, "submitScore", "(Ljava/lang/String;I)V"}, {leaderboardId, score});
}

void demoClass::showLeaderboard(std::string_view leaderboardId) {
  callJava({kAppActivity, "showLeaderboard", "(Ljava/lang/String;)V"}, {leaderboardId});
}

int demoClass::getBlowLawpassResult() { return blowDetector ? blowDetector() : kNoBlow; }

void demoClass::setBlowDetector(std::function<int()> detector) { blowDetector = std::move(detector); }

}  // namespace kh
