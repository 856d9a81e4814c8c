// The bridge against a real Java VM, which loads the module as the app does.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <array>
#include <thread>

#include "app/module.h"
#include "engine/scene/director.h"
#include "host/options.h"
#include "runtime/bridge/demo_class.h"
#include "runtime/bridge/google_analytics.h"
#include "runtime/bridge/java_text.h"
#include "runtime/catalogue.h"
#include "runtime/game_application.h"
#include "runtime/game_state.h"
#include "support/log_catcher.h"
#include "support/temp_folder.h"

namespace kh {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The derived suites start the VM once, before their first test, and share it through the static
// env. JNI supports only one VM in a process, so the two suites, which need different class paths,
// cannot run in the same process.
class Jvm : public testing::Test {
 protected:
  static void start(const std::string& jar) {
    // JavaVMOption holds plain char pointers, so both strings must be named variables that live
    // until JNI_CreateJavaVM returns.
    std::string classPath = "-Djava.class.path=" + jar;
    std::string check = "-Xcheck:jni";
    std::array options{JavaVMOption{classPath.data(), nullptr}, JavaVMOption{check.data(), nullptr}};
    // JNI_FALSE here makes the VM refuse to start on an option it does not know instead of
    // ignoring it.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);

    // The screen must be absent before the load, or its presence afterwards would prove nothing
    // about the start-up hook.
    ASSERT_FALSE(hasScreen("SplashScreen"));
    jclass harness = env->FindClass("harness/Harness");
    env->CallStaticVoidMethod(harness, env->GetStaticMethodID(harness, "load", "(Ljava/lang/String;)V"),
                              toJava(*env, MODULE_FILE));
    ASSERT_FALSE(env->ExceptionCheck());
    ASSERT_TRUE(hasScreen("SplashScreen")) << "loading the library runs the start-up hook";
  }

  /// Runs a member of the Java class Callbacks.
  static void java(const char* method) {
    jclass callbacks = env->FindClass("harness/Callbacks");
    env->CallStaticVoidMethod(callbacks, env->GetStaticMethodID(callbacks, method, "()V"));
    EXPECT_FALSE(env->ExceptionCheck()) << method;
    // Prints the pending exception and clears it as a side effect, so that the next JNI call does
    // not run with one pending. Without an exception it does nothing.
    env->ExceptionDescribe();
    env->DeleteLocalRef(callbacks);
  }

  // Returns what Java has recorded, one line per call, and leaves the record empty for the next
  // check. As it first expects that no exception is pending, each use also checks that the
  // preceding bridge calls left none behind.
  static std::string takeCalls() {
    EXPECT_FALSE(env->ExceptionCheck());
    // This thread does not return to Java, which would free its local references. The frame has
    // room for the class and the string and releases both at once.
    env->PushLocalFrame(2);
    jclass harness = env->FindClass("harness/Harness");
    jobject lines = env->CallStaticObjectMethod(
        harness, env->GetStaticMethodID(harness, "takeCalls", "()Ljava/lang/String;"));
    EXPECT_FALSE(env->ExceptionCheck());
    // The text has to be copied out before the frame is popped, because popping makes the
    // reference invalid.
    std::string calls = fromJava(*env, static_cast<jstring>(lines));
    env->PopLocalFrame(nullptr);
    return calls;
  }

  // Drops the calls made by the launch itself, so that a test sees only those it causes
  // afterwards.
  void launch() {
    application.launch();
    director().settle();
    takeCalls();
  }

  static inline JNIEnv* env = nullptr;
  LogCatcher log;
  // Members are built in this order and destroyed in reverse: the engine takes its path from the
  // folder, which must outlive it.
  TempFolder data;
  Engine engine{{.assetFolders = {defaultPackFolder()},
                 .writableFolder = data.path(),
                 .headless = true,
                 .sound = false}};
  Application& application = startModule();
};

class WithJavaPart : public Jvm {
 protected:
  static void SetUpTestSuite() { start(JAVA_PART_JAR); }
};

class WithoutJavaPart : public Jvm {
 protected:
  static void SetUpTestSuite() { start(HARNESS_ONLY_JAR); }
};

// A bridge call and the line that Java records for it: class and method, then the arguments, each
// after a bar.
struct Call {
  std::function<void()> make;
  std::string arrivesAs;
};

// Used by both suites, once to check that the calls arrive and once to check that they do no harm
// without their classes. The order of arguments can differ between the sides: submitScore takes
// the score first, but it arrives after the name.
std::vector<Call> everyCall() {
  using Analytics = GoogleAnalytics;
  return {
      {demoClass::getInstance, "AppActivity.getInstance"},
      {demoClass::LumoPromotion_ShowMoreButton, "AppActivity.showMore"},
      {demoClass::LumoPromotion_HideMoreButton, "AppActivity.hideMore"},
      {[] { demoClass::LumoPromotion_ShowHomeScreenPopup(true); }, "AppActivity.mainScreenTrue"},
      {[] { demoClass::LumoPromotion_ShowHomeScreenPopup(false); }, "AppActivity.mainScreenFalse"},
      {[] { demoClass::setMultiTouchOn(true); }, "StagekitGLSurfaceView.multitouchon"},
      {[] { demoClass::setMultiTouchOn(false); }, "StagekitGLSurfaceView.multitouchoff"},
      {demoClass::ShowFullScreenAd, "LumoActivity.showInterstitialAd"},
      {GameApplication::showInterstitialAd, "StagekitActivity.showInterstitialAd"},
      {demoClass::Show_Banner, "AppActivity.adshow"},
      {demoClass::Hide_Banner, "AppActivity.adhide"},
      {demoClass::Show_Small_Ad, "LumoActivity.showRectAd"},
      {demoClass::Hide_Small_Ad, "LumoActivity.hideRectAd"},
      {[] { demoClass::MoreAppBTNOnClickListener(); }, "AppActivity.MoreAppBTNOnClickListenerF"},
      {[] { demoClass::GetSoundDuration("a.mp3"); }, "MediaManager.getTotalDuration|a.mp3"},
      {demoClass::signOut, "AppActivity.signout"},  // It throws.
      {[] { demoClass::submitScore(-42, "caf\u00e9 \U0001F496"); },
       "AppActivity.submitScore|caf\u00e9 \U0001F496|-42"},
      {[] { demoClass::showLeaderboard({}); }, "AppActivity.showLeaderboard|"},
      {demoClass::rateThisApp, "AndroidJNI.rateThisApp"},
      {demoClass::CheckInternetConnection, "LumoActivity.isInternetAvailable"},
      {[] { Analytics::sendScreen("Title"); }, "StagekitGoogleAnalytics.sendScreen|Title"},
      {[] { Analytics::sendEvent("c", "a", "l", 3); }, "StagekitGoogleAnalytics.sendEvent|c|a|l|3"},
      {[] { Analytics::setTrackerWithTrackingId("id"); },
       "StagekitGoogleAnalytics.setTrackerWithTrackingId|id"},
      {[] { Analytics::setDispatchInterval(30); }, "StagekitGoogleAnalytics.setDispatchInterval|30"},
      {[] { Analytics::setTrackUncaughtExceptions(true); },
       "StagekitGoogleAnalytics.setTrackUncaughtExceptions|true"},
      {[] { Analytics::setCustomDimension(2, "v"); }, "StagekitGoogleAnalytics.setCustomDimension|2|v"},
  };
}

TEST_F(WithJavaPart, CallsArriveWithTheirArgumentsAndAnswersComeBack) {
  for (const Call& call : everyCall()) {
    call.make();
    // The whole record is compared, so a second call or a stray line fails as well. For signOut,
    // takeCalls also shows that the exception thrown in Java is no longer pending.
    EXPECT_EQ(takeCalls(), call.arrivesAs + '\n');
  }
  EXPECT_TRUE(demoClass::isNewVersionOfAppInstalled());
  EXPECT_EQ(demoClass::GetSoundDuration("a.mp3"), 2.5f);
  takeCalls();
}

TEST_F(WithJavaPart, AFrameThreadThatJavaDidNotStartReachesItToo) {
  // A new native thread is not attached to the VM, and the fixture's env is valid only on the
  // thread that started it. The bridge must obtain one for the calling thread. Joining first makes
  // sure the call is recorded before it is read.
  std::thread(demoClass::Show_Banner).join();
  EXPECT_EQ(takeCalls(), "AppActivity.adshow\n");
}

TEST_F(WithJavaPart, CallbacksSentBeforeLaunchLandInTheFirstStep) {
  java("sendBeforeLaunch");
  launch();
  director().step();
  // The heart lies outside the 16-bit range: Java stores it as a surrogate pair, and JNI's
  // modified UTF-8 differs from standard UTF-8 there, so a plain byte copy would fail here.
  EXPECT_EQ(game.MoreAppPath, "/promo/caf\u00e9 \U0001F496.png");
  EXPECT_EQ(game.ScalePixels, 13);
  EXPECT_TRUE(game.IsScaleWithAnimation);
  // launch() has emptied the record, so this line was sent by the step.
  EXPECT_EQ(takeCalls(), "AndroidJNI.taskbarRemoveCallback\n");
}

TEST_F(WithJavaPart, CallbacksLandOnTheFrameThreadAlsoWhilePaused) {
  launch();
  java("pause");
  // The callback has returned, yet nothing changes until the frame thread takes its next step.
  EXPECT_FALSE(director().isPaused());
  director().step();
  EXPECT_TRUE(director().isPaused());

  java("sendWhilePaused");
  EXPECT_THAT(game.MoreAppImgPath, IsEmpty());
  director().step();
  EXPECT_TRUE(game.isMoreAppShowFromService && game.isshowFullAdAtLevelScreenFromService &&
              game.FullAdClosed);
  EXPECT_THAT(game.MoreAppImgPath, ElementsAre("a.png", "b.png"));
  EXPECT_THAT(game.MoreAppImgUrl, ElementsAre("link a"));
  // Paths and links are stored as they come: the lists may differ in length, and an empty entry
  // keeps its place.
  EXPECT_THAT(game.MoreAppBTNImgPath, ElementsAre("c.png", ""));
  EXPECT_THAT(game.MoreAppBTNImgUrl, ElementsAre("link c"));
  EXPECT_EQ(game.MoreInterstitialDisplayRate, 5);
  EXPECT_EQ(game.MoreInterstitialRefreshRate, 10);
  EXPECT_EQ(game.MoreBTNRefreshRate, 3);
  // A huge scale must stay huge; one that overflowed to a negative number would fail.
  EXPECT_GT(game.ScalePixels, 2e9);
  EXPECT_EQ(takeCalls(), "");

  game.MoreAppPath = "old";
  java("sendNulls");
  java("resume");
  director().step();
  EXPECT_FALSE(director().isPaused());
  // Null texts and lists replace the old values with empty ones, while the refresh rate keeps the
  // 10 from the earlier callback.
  EXPECT_EQ(game.MoreAppPath, "");
  EXPECT_THAT(game.MoreAppImgPath, IsEmpty());
  EXPECT_THAT(game.MoreAppExtras, IsEmpty());
  EXPECT_EQ(game.MoreInterstitialRefreshRate, 10);
  EXPECT_EQ(game.ScalePixels, 1);
}

// Round n fills both lists with n copies of "round n". With three entries, for example, each must
// read "round 3", so a mixture of two rounds or a partly filled list shows up at once.
TEST_F(WithJavaPart, ListsAreNeverSeenHalfFilled) {
  java("startFlood");
  for (int frame = 0; frame < 20000; ++frame) {
    director().step();
    const std::size_t round = game.MoreAppImgPath.size();
    ASSERT_EQ(game.MoreAppImgPath, std::vector(round, "round " + std::to_string(round)));
    ASSERT_EQ(game.MoreAppImgUrl, game.MoreAppImgPath);
    if (round == 300) break;
  }
  // If the frames ran out before round 300 arrived, waiting for the sender and taking one more
  // step still brings in the last round.
  java("awaitFlood");
  director().step();
  EXPECT_EQ(game.MoreAppImgPath.size(), 300U);
}

TEST_F(WithoutJavaPart, NothingHappensAndNoExceptionStaysPending) {
  launch();
  log.takeErrors();
  for (const Call& call : everyCall()) {
    call.make();
    // A failed class or method lookup leaves an exception pending, which would upset the next JNI
    // call, so this is checked after each one.
    EXPECT_FALSE(env->ExceptionCheck()) << call.arrivesAs;
  }
  EXPECT_FALSE(demoClass::isNewVersionOfAppInstalled());
  EXPECT_EQ(demoClass::GetSoundDuration("a.mp3"), 0);
  // A missing Java part is reported in the debug lines, not as an error.
  EXPECT_THAT(log.takeErrors(), IsEmpty());
  EXPECT_THAT(log.takeDebugLines(),
              Contains("GoogleAnalyticsJni: Failed to find static method of sendScreen"));
}

}  // namespace
}  // namespace kh
