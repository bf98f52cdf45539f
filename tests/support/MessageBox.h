#pragma once

#include <string>

#include "support/Game.h"

// Opens a box on the running scene as soon as the backend allows, and waits for its page.
void openBox(Game& game, const std::string& id);
// Until nothing is being loaded any more and the page on top takes taps.
void waitForPage(Game& game);
// Taps what is named, the topmost on the screen if there are several, and waits for the page that follows.
void tapForPage(Game& game, const std::string& name);
// Drags the list of the box on top as far up as it goes.
void scrollToEnd(Game& game);

// The first that shows of the backend's pictures of this name, such as "invite-send".
Node* findPicture(const Game& game, const std::string& name);

// By the button of the friends page, which opens again afterwards.
void logIn(Game& game);
