#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kh {

/// The game's door to the app's Java part, for the frame thread. Where a Java method is not there, nothing
/// happens and the answer is false or 0.
class demoClass {
 public:
  /// What the title screen's back key calls; the app then closes.
  static void getInstance();
  static void setMultiTouchOn(bool on);
  static bool isNewVersionOfAppInstalled();
  /// Has the app look; the answer is always false.
  static bool CheckInternetConnection();
  /// In seconds.
  static float GetSoundDuration(std::string_view file);
  static void rateThisApp();

  // Ads and cross-promotion.

  static void LumoPromotion_ShowMoreButton();
  static void LumoPromotion_HideMoreButton();
  static void LumoPromotion_ShowHomeScreenPopup(bool show);
  static void MoreAppBTNOnClickListener(bool flag = true);
  static void ShowFullScreenAd();
  static void Show_Banner();
  static void Hide_Banner();
  static void Show_Small_Ad();
  static void Hide_Small_Ad();

  // The leaderboard.

  static void signOut();
  static void submitScore(int score, std::string_view leaderboardId);
  static void showLeaderboard(std::string_view leaderboardId);

  // The microphone.

  static constexpr int kBlowHeard = 3;
  static constexpr int kNoBlow = 4;

  static void BlowDetectionStart() {}
  static void BlowDetectionStop() {}
  /// kNoBlow, unless a detector is plugged in.
  static int getBlowLawpassResult();
  /// Has `detector` answer getBlowLawpassResult. Null unplugs it, and so does a new GameApplication.
  static void setBlowDetector(std::function<int()> detector);

  // Services that this build does not have.

  static void LoadLumoPromotion() {}
  static void Initialize_AdmobBanner() {}
  static void Open_Share_Sheet() {}
  static void signIn() {}
  static void My_LanguageCodeIs(int /*languageCode*/) {}
  static void saveToGallry(std::string_view /*file*/) {}
  static void StartAnimation() {}
  static void StopAnimation() {}
  static void OpenCamera() {}
  static void CloseCamera() {}
  static void ScaleMyView_Global() {}
  static bool isSignInLeaderboard() { return true; }
  static bool isAdVisible() { return true; }
  static bool isGameAvailable(std::string_view /*name*/) { return true; }
  static std::string addPath() { return {}; }
};

}  // namespace kh
