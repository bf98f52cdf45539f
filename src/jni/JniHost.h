#pragma once

#include <jni.h>

#include "engine/Host.h"

// The Java application, called on the thread that launched the game.
class JniHost : public Host {
public:
    // The language is a two-letter ISO code.
    JniHost(JNIEnv& env, const std::string& languageCode);

    std::optional<std::string> call(const HostMethod& method, const std::vector<std::string>& arguments) override;
    Language language() const override { return deviceLanguage; }
    void exit(int status) override;

private:
    std::optional<std::string> invoke(const HostMethod& method, const std::vector<std::string>& arguments);

    JNIEnv& env;
    Language deviceLanguage;
};
