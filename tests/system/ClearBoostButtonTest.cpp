// While a boost is active, a swirl of its tokens runs round its button on the gameplay bar; the factor that the
// button's picture shows and the count written on it must read through the swirl at every moment of its lap.

#include <gtest/gtest.h>

#include "core/UserStoreManager.h"
#include "engine/Engine.h"
#include "engine/TrueTypeLabel.h"
#include "gameview/BoostsPanelNode.h"
#include "gameview/FlyObjectNode.h"
#include "support/Machine.h"
#include "system/DrawnPictures.h"

namespace {

// The picture writes the factor in a medallion at its left; this square lies within the medallion, in the button's
// units from its lower-left corner.
constexpr Rect kFactor = Rect::around({34, 32}, {34, 34});
constexpr float kLeeway = 0.02f; // of an area: the soft edge of a token as it passes behind
constexpr int kCount = 12;
constexpr double kLooked = 3; // seconds: more than a lap of the swirl, and the life of its last tokens

// Where the digits of a label stand in the frame, with their shadow.
Rect inkOf(Node& label) {
    PictureRecorder recorder;
    label.render(recorder, label.parent()->toWorldTransform());
    Vec2 low{1e6f, 1e6f};
    Vec2 high{-1e6f, -1e6f};
    for (const PictureRecorder::Picture& glyph : recorder.pictures) {
        const Rect rect = glyph.toWorld.enclose(glyph.rect);
        low = {std::min(low.x, rect.left()), std::min(low.y, rect.bottom())};
        high = {std::max(high.x, rect.right()), std::max(high.y, rect.top())};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

// The worst that the tokens did to one area, and when.
struct Worst {
    std::string area;
    Rect rect;
    float share = 0;
    double at = 0;
};

using Screen = std::tuple<kBoostType, Size>;

class ClearBoostButton : public testing::TestWithParam<Screen> {
protected:
    const BoostsPanelNode::BoostLook& boost = BoostsPanelNode::getBoostLook(std::get<0>(GetParam()));
    Game game{seeThroughPlayer(std::get<1>(GetParam()))};
    Machine machine{game, kGameplayQuenvath};
};

TEST_P(ClearBoostButton, ShowsItsFactorAndCountThroughTheSwirl) {
    UserStoreManager& wallet = UserStoreManager::manager();
    for (const auto& other : BoostsPanelNode::kBoosts) wallet.setBoostCounts(other.type, 0);
    wallet.setBoostCounts(boost.type, kCount);
    game.tap("btn-boosts.png");
    game.wait(0.6);
    game.tap("btn-use.png");
    Node& button = game.waitFor(boost.button);
    const auto labels = game.findAll<TrueTypeLabel>();
    const auto counter = std::ranges::find_if(labels, [&](const Node* label) { return isAncestor(&button, label); });
    ASSERT_NE(counter, labels.end());
    ASSERT_EQ((*counter)->text(), std::to_string(kCount));

    std::vector<Worst> worst{{"the factor", worldRect(button, kFactor)}, {"the count", inkOf(**counter)}};
    bool isRunning = false;
    for (double seconds = 0; seconds < kLooked; seconds += Engine::director().stepSeconds()) {
        game.step();
        std::vector<Picture> pictures;
        gather(button, pictures);
        std::vector<const Picture*> tokens;
        for (const Picture& picture : pictures) {
            if (ancestorOf<FlyObjectNode>(picture.sprite)) tokens.push_back(&picture);
        }
        isRunning = isRunning || !tokens.empty();
        for (Worst& area : worst) {
            // Behind the count or over it, a token is what the digits are read against.
            const float share = hiddenShare(area.rect, tokens);
            if (share > area.share) area = {area.area, area.rect, share, seconds};
        }
    }

    EXPECT_TRUE(isRunning) << "the swirl runs";
    for (const Worst& area : worst) {
        EXPECT_LE(area.share, kLeeway) << "the tokens hide " << std::lround(area.share * 100) << "% of " << area.area
                                       << " of " << boost.button << " after " << std::lround(area.at * 1000) << " ms";
    }
}

std::string screenName(const testing::TestParamInfo<Screen>& info) {
    const std::string button = BoostsPanelNode::getBoostLook(std::get<0>(info.param)).button;
    const std::string factor = button.substr(button.rfind('-') + 1, 2);
    return factor + "_" + frameName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Boosts, ClearBoostButton,
                         testing::Combine(testing::Values(kBoostType2x, kBoostType3x, kBoostType5x),
                                          testing::Values(Size{1280, 720}, Size{1920, 1080}, Size{1024, 768})),
                         screenName);

} // namespace
