#pragma once

#include "dialogs/DialogNode.h"
#include "economy/DealStruct.h"

class Label;
class Sprite;

// The backend's special offer, over a darkened scene. A tap on the picture takes the deal, a tap beside it closes the
// popup, and so does the deal's running out.
class DealBannerNode : public ModalDialog<DealBannerNode> {
public:
    // Refuses unless the current deal is ready.
    static bool showBanner(DummyScene* scene);
    // For showings that the player hasn't asked for: one in fifteen minutes, and never the same deal twice running.
    static bool showBannerIfAllow(DummyScene* scene);

private:
    void initialize(const Ref<Sprite>& banner);
    void drawTerms(Node* banner);
    void fireUpdateTimer();
    void clickOnBanner();
    void clickOnClose();
    void buy();

    DealStruct deal; // the one that is shown
    bool acceptsClicks = false;
    bool isTimerRunning = true;
    Label* countdown = nullptr;
};
