#pragma once

#include <array>

#include "minigames/DoubleGameDummyNode.h"

// The double-up game of five stone tiles. The dealer's slides open first, and the player picks another that must rank
// higher. A legend on both sides shows the ranks; the dealer never holds the lowest or the highest.
class DoubleGameNusqethNode : public DoubleGameDummyNode {
public:
    DoubleGameNusqethNode() : DoubleGameDummyNode(kDoubleGameNusqeth) {}

    void initialize() override;

private:
    struct Tile {
        Node* item = nullptr;
        Weak<Node> openPicture;
    };

    void startNextRoundGame();
    void clickOnItem(const Node* item);
    void finishRound();
    void openItemByIndex(int index);
    void closeItemByIndex(int index);
    Node* playOnTile(int index, const std::string& script);
    void pointOutInLegend(int index);

    Node* container = nullptr;
    Weak<Node> roundNode;
    std::array<Tile, 5> tiles; // the dealer's first
    std::array<int, 9> values{};
    int pickedIndex = -1;
};
