#pragma once

#include <string>

#include "engine/Ref.h"

// Decides when to ask the player to rate the game: at a significant event, once enough events have been counted and
// enough days have passed since the last time, and never again after a yes.
class HelperAppRate {
public:
    static HelperAppRate& hlp();

    // Without one there is no prompt.
    void setApplicationId(const std::string& id) { applicationId = id; }
    // Both are at least 1.
    void setEventsForPrompt(int events);
    void setDaysUntilRePrompt(int days);
    int getEventsForPrompt() const { return eventsForPrompt; }
    int getDaysUntilRePrompt() const { return daysUntilRePrompt; }

    void bindActiveScene(Node* scene);
    void unbindActiveScene(const Node* scene);

    void fixEvent(bool isSignificant);

    // Without a host it opens on the bound scene. It takes the place of a prompt that is still open.
    void showPromptDialog(Node* host = nullptr);
    void dismiss();

private:
    HelperAppRate() = default;

    std::string applicationId;
    int eventsForPrompt = 5;
    int daysUntilRePrompt = 5;
    Weak<Node> prompt;
    Weak<Node> activeScene;
};
