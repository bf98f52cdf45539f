#pragma once

#include <string>
#include <string_view>

#include <jni.h>

// Between Java's UTF-16 and the game's UTF-8. JNI's own conversions speak a dialect of UTF-8 that mangles emoji. A null
// string becomes an empty one.
std::string fromJava(JNIEnv& env, jstring text);
jstring toJava(JNIEnv& env, std::string_view text);
