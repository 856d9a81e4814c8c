/*
 * Converts texts with Java's own String constructor and getBytes, naming UTF-8 as the charset, so
 * the native side holds standard UTF-8. Both public functions wrap their helper in a local frame,
 * which frees the temporary references.
 */
#include "runtime/bridge/java_text.h"

namespace kh {
namespace {

// Enough for `decode`, the larger user: class, charset name, byte array and new string.
constexpr jint kLocalReferences = 4;

// Each step runs only if the one before gave something, so a failure comes out as null with its
// exception still pending.
jobject decode(JNIEnv& env, std::string_view text) {
  const auto length = static_cast<jsize>(text.size());
  jclass stringClass = env.FindClass("java/lang/String");
  jstring charset = stringClass != nullptr ? env.NewStringUTF("UTF-8") : nullptr;
  jbyteArray bytes = charset != nullptr ? env.NewByteArray(length) : nullptr;
  if (bytes == nullptr) return nullptr;
  env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
  return env.NewObject(stringClass, env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V"), bytes,
                       charset);
}

std::string encode(JNIEnv& env, jstring text) {
  jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  jstring charset = env.NewStringUTF("UTF-8");
  if (charset == nullptr) return {};
  auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, charset));
  // If getBytes threw there is no array to measure; the text comes back empty and the exception
  // stays for the caller.
  if (env.ExceptionCheck() == JNI_TRUE) return {};
  const jsize length = env.GetArrayLength(bytes);
  std::string copy(length, '\0');
  env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(copy.data()));
  return copy;
}

}  // namespace

std::string fromJava(JNIEnv& env, jstring text) {
  if (text == nullptr || env.PushLocalFrame(kLocalReferences) != JNI_OK) return {};
  std::string copy = encode(env, text);
  env.PopLocalFrame(nullptr);
  return copy;
}

jstring toJava(JNIEnv& env, std::string_view text) {
  if (env.PushLocalFrame(kLocalReferences) != JNI_OK) return nullptr;
  // Popping with the string as argument carries it over into the caller's frame; the other
  // references go.
  return static_cast<jstring>(env.PopLocalFrame(decode(env, text)));
}

}  // namespace kh
