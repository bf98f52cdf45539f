#pragma once

#include <optional>

#include "minigames/BonusGameDummyNode.h"

class MenuItem;

// The bonus games in which five objects are opened one at a time, until one of them stops the game. The first two
// always pay. A game supplies the scenery, the objects and what they show.
class BonusGameTplUntilStopNode : public BonusGameDummyNode {
protected:
    static constexpr int kObjects = 5; // numbered from 1
    static constexpr int kStop = 1;    // of the results 1 to 5; the others differ only in their looks
    static constexpr int kLastResult = 5;
    static constexpr int kObjectsZ = 10;
    static constexpr int kPrizeZ = 25;

    struct Dress {
        const char* openSound;
        const char* winSound;
        const char* looseSound;
        float startDelay;
        float revealDelay; // from the tap
        float roundDelay;  // from the reveal to its result
        float closingDelay;
    };

    BonusGameTplUntilStopNode(kBonusGameId id, const Dress& dress) : BonusGameDummyNode(id), dress(dress) {}

    static constexpr bool isObjectNumber(int number) { return number >= 1 && number <= kObjects; }
    static constexpr bool isResult(int result) { return result >= kStop && result <= kLastResult; }

    // Starts to open an object, if the game is waiting for one.
    bool pickObject(const MenuItem* item);
    static void flyPrize(UserMoney coins, float scale, Node* parent, Vec2 origin);

    virtual void addObjects() = 0;
    virtual void showResult(int number, int result) = 0;
    virtual void showPrize(int number, int result, UserMoney coins) = 0;

private:
    void initializeAfterAppear() final;
    void reveal(int number);
    int drawResult();
    void execRoundCompleteLogic(int number, int result);
    // Answers what it paid.
    UserMoney payRound(int result);
    void execGameCompleteLogic();
    void playRestUnseen() final;

    void playSound_OpenCoffin() const;
    void playSound_RoundWin() const;
    void playSound_RoundLoose() const;

    const Dress dress;
    int openedCount = 0;
    bool isRevealDue = false;
    std::optional<int> unpaidResult;
    bool hasStopped = false;
};
