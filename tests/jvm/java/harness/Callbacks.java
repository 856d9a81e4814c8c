package harness;

import static com.tallowcrest.stagekit.jni.AndroidJNI.*;

import java.util.Collections;
import java.util.concurrent.CompletableFuture;

/** Batches of callbacks, each sent from a thread other than the caller's. */
class Callbacks {
  private static CompletableFuture<Void> flood;

  static void sendBeforeLaunch() {
    send(() -> {
      ScaleMyView("12px");
      getMorePath("/promo/caf\u00e9 \ud83d\udc96.png");
    });
  }

  static void sendWhilePaused() {
    send(() -> {
      isMoreAppShowFromService(true);
      isshowFullAdAtLevelScreenFromService(true);
      FullAdClosedCallback(true);
      getMoreAppImgPath(new String[] {"a.png", "b.png"}, new String[] {"link a"});
      getMoreAppBtnImgPath(new String[] {"c.png", null}, new String[] {"link c"});
      getMoreAppExtras(new int[] {5, 10});
      ScaleMyView("99999999999999999999999");
      InternetTrueCallback();
      InternetFalseCallback();
      SignInSuccessfully();
      SignOutSuccessfully();
    });
  }

  static void sendNulls() {
    send(() -> {
      getMorePath(null);
      getMoreAppImgPath(null, null);
      getMoreAppExtras(null);
      ScaleMyView(null);
    });
  }

  static void pause() { send(() -> PauseView()); }

  static void resume() { send(() -> ResumeView()); }

  /** Returns at once. Round n sends n paths and n links, up to 300. */
  static void startFlood() {
    flood = CompletableFuture.runAsync(() -> {
      for (int round = 1; round <= 300; ++round) {
        String[] texts = Collections.nCopies(round, "round " + round).toArray(new String[0]);
        getMoreAppImgPath(texts, texts);
      }
    });
  }

  static void awaitFlood() { flood.join(); }

  private static void send(Runnable batch) { CompletableFuture.runAsync(batch).join(); }
}
