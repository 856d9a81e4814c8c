package org.stagekit.lib;

import harness.Harness;

public class StagekitActivity {
  static void showInterstitialAd() { Harness.record("StagekitActivity.showInterstitialAd"); }
}
