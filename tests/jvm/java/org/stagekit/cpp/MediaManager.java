package org.stagekit.cpp;

import harness.Harness;

public class MediaManager {
  static float getTotalDuration(String file) {
    Harness.record("MediaManager.getTotalDuration", file);
    return 2.5f;
  }
}
