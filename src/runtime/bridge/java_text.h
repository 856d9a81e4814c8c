#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// Texts between the game's UTF-8 and Java. JNI's own "UTF" functions will not do: they speak a modified
/// UTF-8 that garbles characters beyond the basic plane.
namespace kh {

/// A null string is the empty text.
std::string fromJava(JNIEnv& env, jstring text);

/// A new local reference; null, with an exception pending, if Java is out of memory.
jstring toJava(JNIEnv& env, std::string_view text);

}  // namespace kh
