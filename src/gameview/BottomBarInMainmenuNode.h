#pragma once

#include <string>
#include <vector>

#include "gameview/BottomBarNode.h"

class Label;

// The lobby's bottom bar: the daily wheel in the middle, counting down to its next free spin, and on either side the
// ways to the gifts, the bonus games and the social pages.
class BottomBarInMainmenuNode : public BottomBarNode {
public:
    static Ref<BottomBarInMainmenuNode> create() { return make<BottomBarInMainmenuNode>(); }

    void initialize(GameEventsProtocol* events, kBottomBarType type) override;

private:
    void addBack();
    void addSocialButtons();
    void addMsgBoxButton(const std::string& name, Vec2 offset, const std::string& msgBoxId);
    void addGiftsButton();
    void addWheel();
    void dimButtonsUntilOnline();

    void startWheelTimer();
    void fireWheelTimer();
    void startReadyAnimation();
    void stopReadyAnimation();
    void animateNextStar();
    void createOneAnimationStarOutsideWithRotation(float degrees);
    static float normalizeRotationValue(float degrees);
    void wheelLoaderSetVisible(bool isLoading);
    void clickOnWheel();

    std::vector<Node*> onlineButtons; // of no use until the backend has answered
    Node* explosion = nullptr;
    Node* wheelBody = nullptr;
    Node* wheelCover = nullptr;
    Label* wheelLabel = nullptr;
    Node* wheelLoader = nullptr;
    bool isSpinReady = false;
    int starCounter = 0;
    bool isReadyAnimationRunning = false;
};
