// The native methods of the Java class AndroidJNI. They may come on any thread and at any time, also before
// launch, so each only copies its arguments and leaves the work to the frame thread.

#include <jni.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "runtime/bridge/java.h"
#include "runtime/bridge/java_text.h"
#include "runtime/game_state.h"

// The VM finds a native method by this exact symbol: package, class and method joined by
// underscores. A callback's name must therefore match its Java declaration, and extern "C" keeps
// the namespace out of it.
#define KH_CALLBACK(method) \
  extern "C" JNIEXPORT void JNICALL Java_com_tallowcrest_stagekit_jni_AndroidJNI_##method

namespace kh {
namespace {

using Texts = std::vector<std::string>;

Texts copyTexts(JNIEnv& env, jobjectArray array) {
  Texts texts;
  // An exception, for want of memory, is left for the Java caller; JNI must not be used past it.
  const auto isSound = [&env] { return env.ExceptionCheck() == JNI_FALSE; };
  // A null array counts as empty. The check matters on entry too, because a callback copies its
  // second list after the first, which may have left an exception.
  const jsize count = array != nullptr && isSound() ? env.GetArrayLength(array) : 0;
  for (jsize index = 0; index < count && isSound(); ++index) {
    jobject element = env.GetObjectArrayElement(array, index);
    // A null element becomes an empty text, so the later ones keep their positions.
    texts.push_back(fromJava(env, static_cast<jstring>(element)));
    // Released on each round, so a long array does not pile up local references.
    env.DeleteLocalRef(element);
  }
  return texts;
}

std::vector<int> copyNumbers(JNIEnv& env, jintArray array) {
  if (array == nullptr) return {};
  const jsize count = env.GetArrayLength(array);
  std::vector<int> numbers(count);
  env.GetIntArrayRegion(array, 0, count, numbers.data());
  return numbers;
}

// A pointer to member lets one function set whichever flag the callback names. Any value but
// JNI_FALSE counts as true.
void postFlag(bool GameState::*flag, jboolean value) {
  postToFrameThread([flag, value] { game.*flag = value != JNI_FALSE; });
}

template <class Value>
void logEach(std::string_view listName, const std::vector<Value>& values) {
  for (const Value& value : values) logDebug("{} : {}", listName, value);
}

// 0 if the text starts with no number; one too large for an int is cut down to the largest.
int leadingInteger(const std::string& text) {
  using Limits = std::numeric_limits<int>;
  // "12px" gives 12, and "3000000000" gives 2147483647. Parsing as long long keeps the second
  // number whole until it is clamped.
  return static_cast<int>(
      std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

}  // namespace

KH_CALLBACK(getMorePath)(JNIEnv* env, jobject, jstring path) {
  // The capture is evaluated on the calling thread, before the task is posted. It has to be: `env`
  // belongs to that thread, and the reference to `path` ends with the call. The other callbacks
  // copy their arguments in the same way.
  postToFrameThread([path = fromJava(*env, path)] {
    game.MoreAppPath = path;
    logDebug("MoreAppBTNImgPath : {}", path);
    logDebug("img Path 1");
  });
}

KH_CALLBACK(getMoreAppImgPath)(JNIEnv* env, jobject, jobjectArray paths, jobjectArray links) {
  // Both lists travel in one task, so the frame thread does not see new paths beside old links.
  postToFrameThread([paths = copyTexts(*env, paths), links = copyTexts(*env, links)] {
    game.MoreAppImgPath = paths;
    game.MoreAppImgUrl = links;
    logDebug("img Path");
    logEach("MoreAppImgPath", paths);
    logDebug("img Path 1");
    logDebug("img Path over");
  });
}

KH_CALLBACK(getMoreAppBtnImgPath)(JNIEnv* env, jobject, jobjectArray paths, jobjectArray links) {
  postToFrameThread([paths = copyTexts(*env, paths), links = copyTexts(*env, links)] {
    game.MoreAppBTNImgPath = paths;
    game.MoreAppBTNImgUrl = links;
    logDebug("img Path");
    logEach("MoreAppBTNImgPath", paths);
    logDebug("img Path 1");
    logEach("MoreAppBTNImgUrl", links);
    logDebug("img Path 2");
    logDebug("img Path over");
  });
}

KH_CALLBACK(getMoreAppExtras)(JNIEnv* env, jobject, jintArray numbers) {
  // The list is replaced whole, but a rate changes only if its number came: {30, 60} sets the
  // first two and leaves MoreBTNRefreshRate as it was.
  postToFrameThread([numbers = copyNumbers(*env, numbers)] {
    game.MoreAppExtras = numbers;
    if (!numbers.empty()) game.MoreInterstitialDisplayRate = numbers[0];
    if (numbers.size() > 1) game.MoreInterstitialRefreshRate = numbers[1];
    if (numbers.size() > 2) game.MoreBTNRefreshRate = numbers[2];
    logDebug("img Path");
    logEach("MoreAppExtras", numbers);
    logDebug("img Path 2");
    logDebug("img Path over");
  });
}

KH_CALLBACK(isMoreAppShowFromService)(JNIEnv*, jobject, jboolean flag) {
  postFlag(&GameState::isMoreAppShowFromService, flag);
}

KH_CALLBACK(isshowFullAdAtLevelScreenFromService)(JNIEnv*, jobject, jboolean flag) {
  postFlag(&GameState::isshowFullAdAtLevelScreenFromService, flag);
}

KH_CALLBACK(FullAdClosedCallback)(JNIEnv*, jobject, jboolean flag) {
  postFlag(&GameState::FullAdClosed, flag);
}

KH_CALLBACK(PauseView)(JNIEnv*, jobject) {
  // Takes effect when the frame thread gets to the task, not when Java's call returns.
  postToFrameThread([] { director().pause(); });
}

KH_CALLBACK(ResumeView)(JNIEnv*, jobject) {
  postToFrameThread([] { director().resume(); });
}

KH_CALLBACK(ScaleMyView)(JNIEnv* env, jobject, jstring value) {
  // Only the leading digits count, so "48" makes ScalePixels 49, and a null or empty text makes it
  // 1. The cast to float comes before the addition, which keeps the largest int from overflowing.
  postToFrameThread([scale = leadingInteger(fromJava(*env, value))] {
    logDebug("{} View Scale", scale);
    game.IsScaleWithAnimation = true;
    game.ScalePixels = static_cast<float>(scale) + 1;
    // callJava is for the frame thread only, and this task runs there.
    if (!game.hasLaunched) callJava({kCallbackClass, "taskbarRemoveCallback"});
  });
}

// Touches no game state, so there is nothing to post.
KH_CALLBACK(InternetTrueCallback)(JNIEnv*, jobject) { logDebug("Internet True Callback"); }

KH_CALLBACK(InternetFalseCallback)(JNIEnv*, jobject) { logDebug("Internet False Callback"); }

// Does nothing, but the symbol must exist: Java throws UnsatisfiedLinkError when it calls a native
// method that it cannot find.
KH_CALLBACK(SignInSuccessfully)(JNIEnv*, jobject) {}

KH_CALLBACK(SignOutSuccessfully)(JNIEnv*, jobject) {}

}  // namespace kh
