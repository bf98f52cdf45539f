/*
 * Turns a method name and string arguments into a call through the engine's host, with a type
 * signature built from the number of arguments and the kind of answer wanted. `ask` and `confirms`
 * both rest on `tryAsk`, so an absent answer becomes an empty text and then false.
 */
#include "platform/HostClass.h"

#include "engine/Engine.h"
#include "engine/Host.h"

namespace {

constexpr const char* kStringType = "Ljava/lang/String;";
constexpr const char* kVoidType = "V";

// Two arguments without a result give "(Ljava/lang/String;Ljava/lang/String;)V"; no arguments with
// a string result give "()Ljava/lang/String;".
std::string signatureOf(const HostClass::Arguments& arguments, const char* resultType) {
    std::string signature = "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) signature += kStringType;
    return signature + ')' + resultType;
}

} // namespace

void HostClass::tell(const std::string& method, const Arguments& arguments) const {
    Engine::host().call({path, method, signatureOf(arguments, kVoidType)}, arguments);
}

std::string HostClass::ask(const std::string& method, const Arguments& arguments) const {
    return tryAsk(method, arguments).value_or("");
}

std::optional<std::string> HostClass::tryAsk(const std::string& method, const Arguments& arguments) const {
    return Engine::host().call({path, method, signatureOf(arguments, kStringType)}, arguments);
}

bool HostClass::confirms(const std::string& method, const Arguments& arguments) const {
    return ask(method, arguments) == "1";
}
