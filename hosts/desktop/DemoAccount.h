#pragma once

#include <string>

// The made-up people of the desktop's social network, as the JSON that a host hands to the game. The local backend
// serves their pictures.
class DemoAccount {
public:
    static std::string profile();
    static std::string friends();
    static std::string invitableFriends();

    // Those of the invitable friends whose ids are in the game's list.
    static std::string invited(const std::string& idList);
};
