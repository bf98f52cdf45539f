#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

class DummyScene;

// The lobby's panel of the player, drawn around its position: avatar, name, level, and buttons to the inbox, the quests
// and the achievements. It redraws itself when the profile or the level changes.
class UserProfileNode : public Node {
public:
    static Ref<UserProfileNode> create() { return make<UserProfileNode>(); }

    void initialize(DummyScene* host);

private:
    // `count` is watched for as long as the panel lives.
    void addButton(const std::string& name, Vec2 position, const std::string& msgBoxId, const int& count);
    void updateButtonsStates();
    void updateProfileData();

    DummyScene* scene = nullptr;
    Weak<Node> content;
    std::string shownBuild;
    std::vector<Node*> buttons;
    int shownLevel = 0;
};
