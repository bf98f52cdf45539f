/*
 * Calls static methods of the Java application by class, name and signature, with strings as
 * arguments. The public call wraps invoke in a local frame and clears whatever exception is left,
 * so that a failure reaches the game only as an empty optional. A method that returns nothing
 * answers an empty string, which keeps success and failure apart.
 */
#include "jni/JniHost.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/Log.h"
#include "jni/JavaString.h"

namespace {

Language languageOf(const std::string& code) {
    using enum Language;
    const std::map<std::string, Language> languages = {
        {"en", english}, {"zh", chinese},   {"fr", french},    {"it", italian},   {"de", german},    {"es", spanish},
        {"nl", dutch},   {"ru", russian},   {"ko", korean},    {"ja", japanese},  {"hu", hungarian}, {"pt", portuguese},
        {"ar", arabic},  {"no", norwegian}, {"nb", norwegian}, {"nn", norwegian}, {"pl", polish},
    };
    // A code that is not in the table, an empty one included, becomes other.
    return languages.contains(code) ? languages.at(code) : other;
}

} // namespace

JniHost::JniHost(JNIEnv& env, const std::string& languageCode) : env(env), deviceLanguage(languageOf(languageCode)) {}

// One local frame holds the class, the arguments and the answer, and frees them whichever way the call ends.
std::optional<std::string> JniHost::call(const HostMethod& method, const std::vector<std::string>& arguments) {
    std::optional<std::string> answer;
    if (env.PushLocalFrame(static_cast<jint>(arguments.size()) + 2) == JNI_OK) {
        answer = invoke(method, arguments);
        // Nothing from the frame needs to survive, since invoke has already copied the answer into
        // a std::string.
        env.PopLocalFrame(nullptr);
    }
    // A failed lookup or allocation leaves an exception pending just as a throwing method does,
    // and most JNI functions must not be called in that state. With none pending this does
    // nothing.
    env.ExceptionClear();
    return answer;
}

std::optional<std::string> JniHost::invoke(const HostMethod& method, const std::vector<std::string>& arguments) {
    jclass type = env.FindClass(method.classPath.c_str());
    jmethodID id = type ? env.GetStaticMethodID(type, method.name.c_str(), method.signature.c_str()) : nullptr;
    if (!id) return std::nullopt;

    std::vector<jvalue> values;
    for (const std::string& argument : arguments) {
        values.push_back({.l = toJava(env, argument)});
        // A null here means that Java could not allocate the string.
        if (!values.back().l) return std::nullopt;
    }

    jobject answer = nullptr;
    // A signature such as (Ljava/lang/String;)V ends in V and has no answer, so the null goes
    // through fromJava and becomes "". Any other method has to return a String, because the answer
    // is cast to one.
    if (method.signature.ends_with('V')) {
        env.CallStaticVoidMethodA(type, id, values.data());
    } else {
        answer = env.CallStaticObjectMethodA(type, id, values.data());
    }
    if (!env.ExceptionCheck()) return fromJava(env, static_cast<jstring>(answer));

    Log::warning("The host's " + method.classPath + '.' + method.name + " has thrown an exception");
    return std::nullopt;
}

// Without the destructors of statics, which the virtual machine's other threads may still be using.
void JniHost::exit(int status) {
    // _Exit need not write out buffered output, so every open stream is flushed first.
    std::fflush(nullptr);
    std::_Exit(status);
}
