package com.tallowcrest.stagekit.jni;

import harness.Harness;

public class AndroidJNI {
  static void rateThisApp() { Harness.record("AndroidJNI.rateThisApp"); }
  static void taskbarRemoveCallback() { Harness.record("AndroidJNI.taskbarRemoveCallback"); }

  public static native void getMorePath(String path);
  public static native void isMoreAppShowFromService(boolean flag);
  public static native void isshowFullAdAtLevelScreenFromService(boolean flag);
  public static native void FullAdClosedCallback(boolean flag);
  public static native void PauseView();
  public static native void ResumeView();
  public static native void getMoreAppImgPath(String[] paths, String[] links);
  public static native void getMoreAppBtnImgPath(String[] paths, String[] links);
  public static native void getMoreAppExtras(int[] numbers);
  public static native void InternetTrueCallback();
  public static native void InternetFalseCallback();
  public static native void SignInSuccessfully();
  public static native void SignOutSuccessfully();
  public static native void ScaleMyView(String value);
}
