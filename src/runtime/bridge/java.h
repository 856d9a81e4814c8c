#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <variant>

namespace kh {

/// The Java class whose native methods are the game's callbacks.
inline constexpr const char* kCallbackClass = "com/tallowcrest/stagekit/jni/AndroidJNI";

/// A static method that returns nothing, a boolean or a float.
struct JavaMethod {
  const char* className;
  const char* name;
  const char* signature = "()V";
};

using JavaArgument = std::variant<bool, int, std::string_view>;

/// What a method returned, in the member of its type.
struct JavaResult {
  bool boolean = false;
  float number = 0;
};

/// Traces the call and makes it; frame thread only. Gives nothing if there is no VM, no such class or no
/// such method, or if the method throws. No Java exception is left pending.
std::optional<JavaResult> callJava(const JavaMethod& method,
                                   std::initializer_list<JavaArgument> arguments = {});

/// Sends all calls from now on to `vm`, a JavaVM. Returns the version of JNI that the bridge needs.
int connectJavaVm(void* vm);

/// While there is no VM, `standIn` is told the method name of each call. Null ends that.
void standInForJava(std::function<void(std::string_view method)> standIn);

}  // namespace kh
