package org.stagekit.cpp;

import harness.Harness;

public class AppActivity {
  static void getInstance() { Harness.record("AppActivity.getInstance"); }
  static void showMore() { Harness.record("AppActivity.showMore"); }
  static void hideMore() { Harness.record("AppActivity.hideMore"); }
  static void mainScreenTrue() { Harness.record("AppActivity.mainScreenTrue"); }
  static void mainScreenFalse() { Harness.record("AppActivity.mainScreenFalse"); }
  static void adshow() { Harness.record("AppActivity.adshow"); }
  static void adhide() { Harness.record("AppActivity.adhide"); }
  static void MoreAppBTNOnClickListenerF() { Harness.record("AppActivity.MoreAppBTNOnClickListenerF"); }
  static void submitScore(String id, int score) { Harness.record("AppActivity.submitScore", id, score); }
  static void showLeaderboard(String id) { Harness.record("AppActivity.showLeaderboard", id); }

  static boolean CheckInstalledAppVersion() { return true; }

  static void signout() {
    Harness.record("AppActivity.signout");
    throw new IllegalStateException("not signed in");
  }
}
