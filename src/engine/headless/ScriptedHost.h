#pragma once

#include <functional>
#include <map>

#include "engine/Host.h"

// A host that has only the methods it is given, by name, and notes every call.
class ScriptedHost : public Host {
public:
    using Arguments = std::vector<std::string>;

    struct Call {
        HostMethod method;
        Arguments arguments;
    };

    std::map<std::string, std::function<std::string(const Arguments&)>> methods;
    std::vector<Call> calls;
    Language deviceLanguage = Language::english;
    std::optional<int> exitStatus;

    // Gives the host a method that always answers the same.
    void answer(const std::string& method, const std::string& text) {
        methods[method] = [text](const Arguments&) { return text; };
    }

    std::optional<std::string> call(const HostMethod& method, const Arguments& arguments) override {
        calls.push_back({method, arguments});
        const auto found = methods.find(method.name);
        return found != methods.end() ? std::optional(found->second(arguments)) : std::nullopt;
    }
    Language language() const override { return deviceLanguage; }
    void exit(int status) override { exitStatus = status; }
};
