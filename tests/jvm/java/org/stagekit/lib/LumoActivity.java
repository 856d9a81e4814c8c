package org.stagekit.lib;

import harness.Harness;

public class LumoActivity {
  static void showInterstitialAd() { Harness.record("LumoActivity.showInterstitialAd"); }
  static void showRectAd() { Harness.record("LumoActivity.showRectAd"); }
  static void hideRectAd() { Harness.record("LumoActivity.hideRectAd"); }
  static void isInternetAvailable() { Harness.record("LumoActivity.isInternetAvailable"); }
}
