/*
 * Sends analytics calls to static methods of one Java class. A GoogleAnalytics member copies its
 * texts into C strings and calls the exported function of the same name. That function replaces
 * null texts with empty ones and names the Java method and its signature. All of them end in
 * `report`, which makes the call through callJava and logs when nothing comes back.
 */
#include "runtime/bridge/google_analytics.h"

#include <jni.h>

#include <string>

#include "engine/base/log.h"
#include "runtime/bridge/java.h"

namespace kh {
namespace {

constexpr std::string_view kLogTag = "GoogleAnalyticsJni";

// The signature must list the same types in the same order as `arguments`, because JNI values
// carry no type of their own. callJava also gives nothing when there is no VM or the method threw,
// so the debug line appears then too.
void report(const char* method, const char* signature, std::initializer_list<JavaArgument> arguments) {
  if (!callJava({"org/stagekit/lib/StagekitGoogleAnalytics", method, signature}, arguments)) {
    logDebug("{}: Failed to find static method of {}", kLogTag, method);
  }
}

// A string_view must not be built from a null pointer, so null becomes the empty text here.
std::string_view orEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

// Named like native methods, but these go the other way: native code calls them, with C texts.
extern "C" {

JNIEXPORT void Java_org_stagekit_lib_StagekitGoogleAnalytics_sendScreenJni(const char* screenName) {
  logDebug("{}: called", kLogTag);
  report("sendScreen", "(Ljava/lang/String;)V", {orEmpty(screenName)});
}

JNIEXPORT void Java_org_stagekit_lib_StagekitGoogleAnalytics_sendEventJni(const char* category,
                                                                          const char* action,
                                                                          const char* label, int value) {
  report("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {orEmpty(category), orEmpty(action), orEmpty(label), value});
}

JNIEXPORT void Java_org_stagekit_lib_StagekitGoogleAnalytics_setTrackerWithTrackingIdJni(
    const char* trackingId) {
  report("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {orEmpty(trackingId)});
}

JNIEXPORT void Java_org_stagekit_lib_StagekitGoogleAnalytics_setDispatchIntervalJni(int seconds) {
  report("setDispatchInterval", "(I)V", {seconds});
}

JNIEXPORT void Java_org_stagekit_lib_StagekitGoogleAnalytics_setTrackUncaughtExceptionsJni(bool track) {
  // Z is JNI's letter for boolean; `track` stays a bool in the argument list and is not widened to
  // an int.
  report("setTrackUncaughtExceptions", "(Z)V", {track});
}

JNIEXPORT void Java_org_stagekit_lib_StagekitGoogleAnalytics_setCustomDimensionJni(int index,
                                                                                   const char* value) {
  report("setCustomDimension", "(ILjava/lang/String;)V", {index, orEmpty(value)});
}

}  // extern "C"

// A string_view need not end in a null character, hence the copy. The temporary string lives until
// the call returns, which is long enough because Java gets its own copy. A text with a null
// character inside is cut off there.
void GoogleAnalytics::sendScreen(std::string_view screenName) {
  Java_org_stagekit_lib_StagekitGoogleAnalytics_sendScreenJni(std::string(screenName).c_str());
}

void GoogleAnalytics::sendEvent(std::string_view category, std::string_view action, std::string_view label,
                                int value) {
  Java_org_stagekit_lib_StagekitGoogleAnalytics_sendEventJni(
      std::string(category).c_str(), std::string(action).c_str(), std::string(label).c_str(), value);
}

void GoogleAnalytics::setTrackerWithTrackingId(std::string_view trackingId) {
  Java_org_stagekit_lib_StagekitGoogleAnalytics_setTrackerWithTrackingIdJni(std::string(trackingId).c_str());
}

// Holds no text, so the number goes straight through without a copy.
void GoogleAnalytics::setDispatchInterval(int seconds) {
  Java_org_stagekit_lib_StagekitGoogleAnalytics_setDispatchIntervalJni(seconds);
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool track) {
  Java_org_stagekit_lib_StagekitGoogleAnalytics_setTrackUncaughtExceptionsJni(track);
}

void GoogleAnalytics::setCustomDimension(int index, std::string_view value) {
  Java_org_stagekit_lib_StagekitGoogleAnalytics_setCustomDimensionJni(index, std::string(value).c_str());
}

}  // namespace kh
