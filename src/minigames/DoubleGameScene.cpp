/*
 * Builds the scene around one double-up game and starts it. createScene passes the game's
 * arguments on through onCreateExtended, which picks the game by type, places it, binds it to this
 * scene and initializes it. From then on the game runs its own rounds and closes the scene through
 * the protocol.
 */
#include "minigames/DoubleGameScene.h"

#include "backend/AnalyticsManager.h"
#include "minigames/DoubleGameCardGuessNode.h"
#include "minigames/DoubleGameCardMatchVsDealerNode.h"
#include "minigames/DoubleGameDontascoNode.h"
#include "minigames/DoubleGameNusqethNode.h"

namespace {

constexpr Vec2 kGameOffset{0, 15};
constexpr Size kGameSize{960, 490};
constexpr float kGiveUpSeconds = 1;

Ref<DoubleGameDummyNode> createGameOfType(kDoubleGameType type) {
    switch (type) {
        case kDoubleGameCardGuess: return make<DoubleGameCardGuessNode>();
        case kDoubleGameCardMatch: return make<DoubleGameCardMatchVsDealerNode>();
        case kDoubleGameNusqeth: return make<DoubleGameNusqethNode>();
        case kDoubleGameDontasco: return make<DoubleGameDontascoNode>();
    }
    // Reached by a value outside the four cases; onCreateExtended then closes the scene.
    return nullptr;
}

} // namespace

Ref<DoubleGameScene> DoubleGameScene::createScene(kDoubleGameType type, kGameplayId gameplayId, UserMoney stake,
                                                  DoubleGameDummyNode::ResultCallback onResult) {
    Ref<DoubleGameScene> scene = build<DoubleGameScene>();
    scene->onCreateExtended(type, gameplayId, stake, std::move(onResult));
    return scene;
}

void DoubleGameScene::onCreate() {
    DummyScene::onCreate();
    createTopBar(kTopBarDefault);
    // The game casts the bar to this kind, so no other will do here.
    createBottomBar(kBottomBarDoubleGame);
    createHelpersFlyObjects();
}

void DoubleGameScene::onCreateExtended(kDoubleGameType type, kGameplayId gameplayId, UserMoney stake,
                                       DoubleGameDummyNode::ResultCallback onResult) {
    createBackgroundDoubleGame(type == kDoubleGameCardGuess ? "background.green-field.jpg" : "");

    DoubleGameDummyNode* game = add(createGameOfType(type), center() + kGameOffset, kZOrderContent);
    if (!game) {
        // Leaves after a short wait instead of closing while the scene is still being set up.
        after(kGiveUpSeconds, [this] { close(); });
        return;
    }
    game->setSize(kGameSize);
    // Must come before initialize, which takes the stake from the wallet and writes to the bar,
    // both of which it gets from here.
    game->bind(this, gameplayId, stake, std::move(onResult));
    game->initialize();
}

void DoubleGameScene::onEnter() {
    DummyScene::onEnter();
    AnalyticsManager::appView("DoubleGame");
}
