#pragma once

#include <functional>
#include <string>
#include <vector>

// What the desktop host itself shows to the player, over the game.
class Prompts {
public:
    struct Dialog {
        std::string title;
        std::string message;
        std::vector<std::string> buttons = {};
        std::function<void(std::size_t button)> onAnswer = {};
    };

    virtual ~Prompts() = default;

    // Takes all input until it is answered; Escape presses the first button. One without buttons stays until closed.
    virtual void open(Dialog dialog) = 0;
    virtual void close() = 0;

    // A line that shows for a few seconds.
    virtual void notify(const std::string& message) = 0;
};
