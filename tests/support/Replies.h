#pragma once

#include <string>

class Game;

// The next call of the game's backend gets a reply with these sections in place of the backend's. Pictures are no
// calls.
void answerNextCall(Game& game, const std::string& sections);

// Sections of a reply that replace the running scenes.
inline constexpr const char* kDisconnect = R"("globalAction": "disconnect")";
inline constexpr const char* kBannersBack = R"("userdata": {"fx:nob": "off"})";
