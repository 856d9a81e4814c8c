package org.stagekit.lib;

import harness.Harness;

public class StagekitGLSurfaceView {
  static void multitouchon() { Harness.record("StagekitGLSurfaceView.multitouchon"); }
  static void multitouchoff() { Harness.record("StagekitGLSurfaceView.multitouchoff"); }
}
