#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/Game.h"

class SdlDisplay;

// Takes the pictures of one tour through the real renderer.
class Camera {
public:
    Camera(std::string folder, Size frame, std::string only);

    // The set-up for the tour's game, so that it draws for this camera.
    GameSetup setup(GameSetup wanted = {}) const;

    // Saves what the game shows now as "<name>.png", with what the host draws above it.
    void shoot(const std::string& name, Node* above = nullptr) const;

private:
    std::string folder;
    std::string only;
    std::shared_ptr<SdlDisplay> display;
};

// Whether one of the top bar's menu and piggy bank, which take turns in one place, shows whole and neither is fading:
// a picture that caught one half-way would show it broken. A screen without them is at rest.
bool isTopBarAtRest(const Game& game);
void awaitTopBarAtRest(Game& game);

// One game, played in a process of its own to have its pictures taken. Each file of tours/ adds its own:
//
//     const Tour lobby{{"lobby"}, [](Camera& camera) {
//         Game game{camera.setup({.level = 20})};
//         camera.shoot("lobby");
//     }};
struct Tour {
    using Script = std::function<void(Camera&)>;

    // The name of each of its pictures begins with one of the prefixes. Making a tour enters it in the list.
    Tour(std::vector<std::string> prefixes, Script script);

    static std::vector<Tour>& all();

    std::vector<std::string> prefixes;
    Script script;
};
