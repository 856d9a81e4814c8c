package org.stagekit.lib;

import harness.Harness;

public class StagekitGoogleAnalytics {
  static void sendScreen(String name) { Harness.record("StagekitGoogleAnalytics.sendScreen", name); }
  static void sendEvent(String category, String action, String label, int value) { Harness.record("StagekitGoogleAnalytics.sendEvent", category, action, label, value); }
  static void setTrackerWithTrackingId(String id) { Harness.record("StagekitGoogleAnalytics.setTrackerWithTrackingId", id); }
  static void setDispatchInterval(int seconds) { Harness.record("StagekitGoogleAnalytics.setDispatchInterval", seconds); }
  static void setTrackUncaughtExceptions(boolean track) { Harness.record("StagekitGoogleAnalytics.setTrackUncaughtExceptions", track); }
  static void setCustomDimension(int index, String value) { Harness.record("StagekitGoogleAnalytics.setCustomDimension", index, value); }
}
