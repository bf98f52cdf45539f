#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "engine/Host.h"

class Prompts;

// The desktop's answers to the game's host calls, each the simplest that lets its flow finish: a store that takes no
// money, a video that is a short wait, no ads, a social account with a few made-up friends, and links that are shown
// instead of opened.
class DesktopHost : public Host {
public:
    using Arguments = std::vector<std::string>;

    DesktopHost(std::string packageId, Prompts& prompts);

    std::optional<std::string> call(const HostMethod& method, const Arguments& arguments) override;
    Language language() const override { return Language::english; }
    void exit(int status) override { requestedExit = status; }

    std::optional<int> exitStatus() const { return requestedExit; }

    // Gives the game the results that are due by now. Once a frame.
    void deliverResults();
    void later(double seconds, std::function<void()> result);

private:
    std::string showAlert(const Arguments& texts);
    std::string pay();
    std::string video(std::string_view action);
    std::string social(const Arguments& command);

    std::string packageId;
    Prompts& prompts;
    std::multimap<double, std::function<void()>> results; // by the time at which they are due
    std::optional<int> requestedExit;
    int alertsShown = 0;
};
