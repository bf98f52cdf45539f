/*
 * Draws a tour's game on a capture-only display and saves its frames as PNG files, and keeps the
 * list of tours. A tour's game must be made from setup, which hands it the display that shoot
 * saves from.
 */
#include "gallery/Camera.h"

#include <stdexcept>

#include "engine/drivers/SdlDisplay.h"

Camera::Camera(std::string folder, Size frame, std::string only)
    : folder(std::move(folder)),
      only(std::move(only)),
      display(std::make_shared<SdlDisplay>(frame, SdlDisplay::Mode::captureOnly)) {}

GameSetup Camera::setup(GameSetup wanted) const {
    wanted.display = display;
    return wanted;
}

void Camera::shoot(const std::string& name, Node* above) const {
    // An empty prefix matches every name, so all pictures are then taken.
    if (!name.starts_with(only)) return;
    const std::string path = folder + '/' + name + ".png";
    Engine::director().draw(above);
    if (!display->savePng(path)) throw std::runtime_error("cannot write " + path);
}

bool isTopBarAtRest(const Game& game) {
    bool isOneShown = false;
    bool isAnyThere = false;
    for (const char* name : {"ui-topbar/btn-menu.png", "ui-topbar/btn-piggy.png"}) {
        for (const Node* button : game.findAll(name)) {
            if (button->opacity() > 0 && button->opacity() < 255) return false;
            isOneShown = isOneShown || button->opacity() == 255;
            isAnyThere = true;
        }
    }
    // A menu at 255 beside a piggy bank at 0 is at rest; both at 0 are not, as neither is shown.
    return isOneShown || !isAnyThere;
}

void awaitTopBarAtRest(Game& game) {
    game.waitUntil("the top bar at rest", [&] { return isTopBarAtRest(game); });
}

Tour::Tour(std::vector<std::string> prefixes, Script script)
    : prefixes(std::move(prefixes)), script(std::move(script)) {
    all().push_back(*this);
}

std::vector<Tour>& Tour::all() {
    // Made on first use, as tours in other files enter themselves before main, in no fixed order
    // between files.
    static std::vector<Tour> tours;
    return tours;
}
