/*
 * Plays spins against rules that force a symbol onto the grid at a given spin number. A rule has
 * to pass finalizeSetup before the generator takes it, and its icon must be on disk by the time
 * its spin comes. The count of spins at the top stake decides which rule is due.
 */
#include "slot/ServerWinSequenceStruct.h"
#include "slot/SlotRig.h"

namespace {

class ServerWinSequenceTest : public SlotRig {
protected:
    // Spins at the top stake, which alone move the index.
    ServerWinSequenceTest() {
        open();
        model.state_betValue = 20;
    }

    static ServerWinSequenceStruct collectionItem(int index, int id = 40) {
        ServerWinSequenceStruct rule;
        rule.id = id;
        rule.index = index;
        // One character for each column, so the symbol lands in the third, which is column 2 in
        // the bonus length below.
        rule.sequence = "  C  ";
        rule.iconUrl = "http://127.0.0.1/icon";
        rule.iconPath = "items/icon.png";
        rule.reelSpinBonusLength = {{2, 30}};
        return rule;
    }

    void add(ServerWinSequenceStruct rule) {
        ASSERT_TRUE(rule.finalizeSetup());
        generator.serverWinSequences_addRule(rule);
    }

    void downloadIcon() { Engine::files().write(engine.data / "items/icon.png", "png"); }
    int bonusLength(int column) { return generator.serverWinSequences_getCurrent().getReelSpinBonusLength(column); }
};

} // namespace

TEST_F(ServerWinSequenceTest, ARuleForcesOneSpinAtItsIndex) {
    downloadIcon();
    add(collectionItem(7, 12));
    add(collectionItem(2));
    // Listed by index, not in the order in which the rules were added.
    EXPECT_EQ(generator.serverWinSequences_getActiveIdsForServerSync(), "2:40;7:12;");

    spin();
    EXPECT_EQ(countOf('C'), 0);
    spin();
    EXPECT_THAT(grid(), testing::MatchesRegex("[1-6]{2}C[1-6]{12}"));
    EXPECT_TRUE(model.state_isHasWinSpecialAction(kSpecialWinActionCollectionItem));
    EXPECT_EQ(bonusLength(2), 30);
    EXPECT_EQ(bonusLength(1), 0);
    EXPECT_EQ(generator.serverWinSequences_getActiveIdsForServerSync(), "7:12;");

    // The forced symbol and the longer reel spin last for one step only.
    spin("", false);
    EXPECT_EQ(countOf('C'), 0);
    EXPECT_EQ(bonusLength(2), 0);
}

TEST_F(ServerWinSequenceTest, ALowBetLeavesTheIndexWhereItIs) {
    downloadIcon();
    spin();
    // One top spin has been made, so the index is 1. The low bet leaves it at 1, and the rule
    // still matches.
    add(collectionItem(1));
    model.state_betValue = 10;
    spin();
    EXPECT_EQ(countOf('C'), 1);
    EXPECT_EQ(generator.getHighBetSpinsTotal(), 1);
}

TEST_F(ServerWinSequenceTest, ARuleWhoseIconIsLateIsLost) {
    add(collectionItem(1));
    spin();
    EXPECT_EQ(countOf('C'), 0);
    EXPECT_EQ(bonusLength(2), 0);

    // The index has moved to 2, so the icon comes too late for a rule at 1.
    downloadIcon();
    spin();
    EXPECT_EQ(countOf('C'), 0);
}

TEST_F(ServerWinSequenceTest, AnIncompleteOrUnsafeRuleIsRefusedBeforeAnyDownload) {
    // Each flaw spoils a fresh copy of a rule that is otherwise accepted, so the refusal can only
    // come from that flaw. The last two paths lead out of the data folder.
    const std::function<void(ServerWinSequenceStruct&)> flaws[] = {
        [](auto& rule) { rule.id = 0; },
        [](auto& rule) { rule.index = 0; },
        [](auto& rule) { rule.iconUrl = ""; },
        [](auto& rule) { rule.iconPath = "../icon.png"; },
        [](auto& rule) { rule.picturePath = "/etc/passwd"; },
    };
    for (const auto& spoil : flaws) {
        ServerWinSequenceStruct rule = collectionItem(1);
        spoil(rule);
        EXPECT_FALSE(rule.finalizeSetup());
    }
    EXPECT_TRUE(engine.http->waiting.empty());
}
