#pragma once

#include <array>

#include "minigames/BonusGameTplClickerNode.h"

// Twenty hearts and a bar of five stars. A heart with coins puts out a star; one with stars lights them all again. The
// game ends with the last star.
class BonusGameRosquinNode : public BonusGameTplClickerNode {
public:
    BonusGameRosquinNode();

    std::vector<std::string> buildLoaderTasks() const override;

private:
    static constexpr int kStars = 5;

    struct Star {
        Node* picture = nullptr;
        bool isLit = false;
    };

    void initializeAfterAppear() override;
    BonusGameTplDecorObject preValidateDecorObject(BonusGameTplDecorObject heart) override;
    bool isClickedObjectOpened(const BonusGameTplDecorObject& heart) override;

    bool drawStarHeart() const;
    void refillStars(Vec2 from);
    void setStarLit(int index, bool isLit);

    std::array<Star, kStars> stars;
    int starsInFlight = 0;
    int starHeartsCount = 0;
};
