#pragma once

#include <algorithm>
#include <utility>

#include "desktop/DesktopHost.h"
#include "desktop/Prompts.h"

// The desktop host without its window: what it would show is kept for reading, and any of its methods can be replaced.
class PlayedHost : private Prompts, public DesktopHost {
public:
    struct Call {
        std::string method;
        Arguments arguments;
    };

    explicit PlayedHost(std::string packageId) : DesktopHost(std::move(packageId), static_cast<Prompts&>(*this)) {}

    // By name. One that answers nothing leaves the call to the desktop's own.
    std::map<std::string, std::function<std::optional<std::string>(const Arguments&)>> methods;
    // Everything but the questions that the game keeps asking.
    std::vector<Call> calls;
    std::vector<std::string> notices;
    std::optional<Dialog> dialog;

    void answer(const std::string& method, const std::string& text) {
        methods[method] = [text](const Arguments&) { return text; };
    }

    // Presses a button of the open dialog.
    void press(const std::string& caption) {
        const Dialog pressed = std::exchange(dialog, std::nullopt).value();
        pressed.onAnswer(std::ranges::find(pressed.buttons, caption) - pressed.buttons.begin());
    }

    std::optional<std::string> call(const HostMethod& method, const Arguments& arguments) override {
        const bool isPoll = method.name.starts_with("is") || (!arguments.empty() && arguments[0].starts_with("is"));
        if (!isPoll) calls.push_back({method.name, arguments});
        const auto replaced = methods.contains(method.name) ? methods[method.name](arguments) : std::nullopt;
        return replaced ? replaced : DesktopHost::call(method, arguments);
    }

private:
    void open(Dialog opened) override { dialog = std::move(opened); }
    void close() override { dialog.reset(); }
    void notify(const std::string& message) override { notices.push_back(message); }
};
