#pragma once

#include "app/GameIds.h"
#include "engine/Node.h"

// Stands in for an ad banner that didn't load: it advertises, in turn, those of our own apps that the player doesn't
// have. It is drawn around its position.
class InAppMiniBannerNode : public Node {
public:
    static Ref<InAppMiniBannerNode> create();

    bool isBannerClickable() const { return app != kGameplayUndefined; }

private:
    void showNextBanner();
    void clickOnBanner();

    kGameplayId app = kGameplayUndefined;
    Weak<Node> banner;
};
