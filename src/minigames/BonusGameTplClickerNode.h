#pragma once

#include <map>
#include <set>
#include <vector>

#include "minigames/BonusGameDummyNode.h"
#include "minigames/BonusGameTplDecorObject.h"

class MenuItem;

// The bonus games in which the player opens a few of many objects and keeps what they hold. A game fills the table of
// objects in its constructor, and this class plays it.
class BonusGameTplClickerNode : public BonusGameDummyNode {
protected:
    static constexpr int kFirstTag = 100;

    // Takes up the deal that applies to the game, so that the prizes can be drawn at once.
    BonusGameTplClickerNode(kBonusGameId id, int objectsToOpen);

    void initializeAfterAppear() override;

    // Answers the object that is to open in place of the one picked.
    virtual BonusGameTplDecorObject preValidateDecorObject(BonusGameTplDecorObject object) { return object; }
    // Whether this opening uses up one of the picks. A game played unseen is asked too.
    virtual bool isClickedObjectOpened(const BonusGameTplDecorObject& /*object*/) { return true; }

    const int objectsToOpen;
    bool withSnow = false;
    Vec2 logoPosition{0, 160};
    Vec2 objectsPosition{0, 35};
    std::vector<BonusGameTplDecorObject> decorObjects;
    Node* objectsLayer = nullptr;
    int openedCount = 0;
    std::map<int, MenuItem*> itemsByTag;
    std::set<int> openedTags;

private:
    void addObject(const BonusGameTplDecorObject& object);
    void clickOnObject(MenuItem* item);
    // Answers the object as it opens, which has paid.
    BonusGameTplDecorObject openObject(int tag);
    void playRestUnseen() override;
    void execGameCompleteLogic();
};
