#pragma once

#include <memory>

// All that the rules may ask of the screens. The library's entry installs the implementation; until then, and in
// programs that have no screens, every call does nothing.
class Screens {
public:
    static Screens& current();
    static void install(std::unique_ptr<Screens> screens);

    virtual ~Screens() = default;

    virtual void runSceneLoader() {}
    virtual void runSceneMainMenu() {}

    // A significant event may bring up the rate prompt.
    virtual void countRatePromptEvent(bool /*isSignificant*/) {}
};
