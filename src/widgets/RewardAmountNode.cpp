/*
 * Draws an amount as a row of glyph sprites. The factories turn a value into text in which each
 * character names a picture, with a closing letter as the sign, and `drawAmount` lays the sprites
 * out in `glyphRow` and fits them to the size limit. Counting up repeats this on a timer, with the
 * count fields holding its state between ticks. Opacity is passed on to the glyphs by hand, so a
 * redraw has to restore it.
 */
#include "widgets/RewardAmountNode.h"

#include "core/Helper.h"
#include "core/HelperConvertor.h"
#include "engine/Sprite.h"

namespace {

// Taken off each glyph's width, so that neighbours overlap: a glyph 66 wide moves the row on by
// 50.
constexpr float kGlyphOverlap = 16;
constexpr float kSpaceWidth = 50;

constexpr const char* kCountTimer = "drawAnimatedCoinsNextIteration";
constexpr float kCountStepSeconds = 0.02f;

// Names the part of the picture's file name that stands for a character. Both thousands separators
// share one picture, and a character without a case stands for itself.
std::string glyphName(char character) {
    switch (character) {
        case ',':
        case '\'': return "1000sep";
        case '.': return "point";
        case 'M': return "m";
        case 'G': return "g";
        case 'T': return "t";
        default: return {character};
    }
}

std::string grouped(int number) {
    return HelperConvertor::friendlyNumber(number);
}

} // namespace

BoostAmount BoostAmount::firstOf(const UserCurrency& currency) {
    if (currency.boosts2x > 0) return {kBoostType2x, currency.boosts2x};
    if (currency.boosts3x > 0) return {kBoostType3x, currency.boosts3x};
    if (currency.boosts5x > 0) return {kBoostType5x, currency.boosts5x};
    // Its count of 0 is how callers tell that there are no boosts.
    return NONE;
}

Ref<RewardAmountNode> RewardAmountNode::create(const std::string& text) {
    auto node = make<RewardAmountNode>();
    node->glyphRow = node->add(make<Node>());
    node->drawAmount(text);
    return node;
}

Ref<RewardAmountNode> RewardAmountNode::createWithCoins(UserMoney coins, int count, bool shortForm) {
    // With a count of 3 the text ends in "c x3". The form is remembered because `drawCoins` has to
    // redraw in the same one.
    Ref<RewardAmountNode> node =
        create(coins.toString(shortForm) + "c" + (count > 0 ? " x" + std::to_string(count) : ""));
    node->shortCoins = shortForm;
    return node;
}

Ref<RewardAmountNode> RewardAmountNode::createWithCoinsFull(UserMoney coins, int count) {
    return createWithCoins(coins, count, false);
}

Ref<RewardAmountNode> RewardAmountNode::createWithCoinsShort(UserMoney coins, int count) {
    return createWithCoins(coins, count, true);
}

Ref<RewardAmountNode> RewardAmountNode::createWithGems(int gems) {
    return create(grouped(gems) + "d");
}

Ref<RewardAmountNode> RewardAmountNode::createWithBonusPoints(int points) {
    return create(grouped(points) + "b");
}

Ref<RewardAmountNode> RewardAmountNode::createWithCounts(int count) {
    return create(grouped(count) + "x");
}

Ref<RewardAmountNode> RewardAmountNode::createWithValue(int value) {
    return create(grouped(value));
}

Ref<RewardAmountNode> RewardAmountNode::createWithCoinsAlone(UserMoney coins) {
    return create(coins.toString());
}

Ref<RewardAmountNode> RewardAmountNode::createWithExperience(std::int64_t experience) {
    return create(HelperConvertor::friendlyShortNumber(experience) + "s");
}

Ref<RewardAmountNode> RewardAmountNode::createWithBoosts(BoostAmount boosts) {
    switch (boosts.type) {
        case kBoostType2x: return create(grouped(boosts.count) + "i");
        case kBoostType3x: return create(grouped(boosts.count) + "o");
        case kBoostType5x: return create(grouped(boosts.count) + "p");
        default: return createWithValue(0);
    }
}

Ref<RewardAmountNode> RewardAmountNode::createWithCurrency(const UserCurrency& currency, bool fullForm) {
    // Just one part is shown, so the order decides. `cx` follows the coins as their count, and
    // stands alone only if nothing before it is positive.
    if (currency.coins > 0) return createWithCoins(currency.coins, currency.cx, !fullForm);
    if (currency.gems > 0) return createWithGems(currency.gems);
    if (currency.bonusPoints > 0) return createWithBonusPoints(currency.bonusPoints);
    if (const BoostAmount boosts = BoostAmount::firstOf(currency); boosts.count > 0) return createWithBoosts(boosts);
    if (currency.cx > 0) return createWithCounts(currency.cx);
    return createWithValue(0);
}

void RewardAmountNode::drawAmount(const std::string& text) {
    // The row is built from scratch each time, from x = 0 to the right. A character without a
    // picture is left out and takes no room.
    glyphRow->removeChildren();
    Size row;
    for (const char character : text) {
        if (character == ' ') {
            row.width += kSpaceWidth;
        } else if (Sprite* glyph = glyphRow->add(Sprite::create("reward/char-" + glyphName(character) + ".png"))) {
            const float advance = glyph->width() - kGlyphOverlap;
            glyph->setPosition({row.width + advance / 2, 0});
            // New glyphs take the node's present opacity, or a redraw during a fade would bring
            // them in at full strength.
            glyph->setOpacity(opacity());
            row = {row.width + advance, glyph->height()};
        }
    }
    // Moves the finished row back by half its width, to centre it. Two glyphs that advance by 50
    // stand at 25 and 75, and end at -25 and 25.
    for (const Ref<Node>& glyph : glyphRow->children()) glyph->setPosition(glyph->position() - Vec2{row.width / 2, 0});
    glyphRow->setSize(row);
    applyVisibleContentSizeLimit();
}

void RewardAmountNode::drawCoins(UserMoney coins) {
    drawAmount(coins.toString(shortCoins) + "c");
}

void RewardAmountNode::setVisibleContentSizeLimit(Size limit) {
    visibleSizeLimit = limit;
    applyVisibleContentSizeLimit();
}

void RewardAmountNode::applyVisibleContentSizeLimit() {
    const bool isLimited = visibleSizeLimit.width > 0;
    const bool isTooWide = isLimited && glyphRow->width() > visibleSizeLimit.width;
    // With a limit the node takes the limit as its size, even if the row is narrower. A row of
    // 1150 under a limit of 920 is scaled to 0.8.
    setSize(isLimited ? visibleSizeLimit : glyphRow->size());
    glyphRow->setScale(isTooWide ? visibleSizeLimit.width / glyphRow->width() : 1);
}

void RewardAmountNode::drawAnimatedCoins(UserMoney from, UserMoney to, float seconds) {
    countFrom = from;
    countTo = to;
    countIndex = 0;
    // Two seconds make about 100 steps, and zero or negative seconds count as one. Equal amounts
    // need no steps.
    countSteps = from == to ? 0 : static_cast<int>((seconds > 0 ? seconds : 1) / kCountStepSeconds);
    if (countSteps > 0) {
        countStep = UserMoney::fromReal(static_cast<double>((to - from).value) / countSteps).value;
        // A small difference over many steps can come out as 0, which would leave the number
        // standing still.
        if (countStep == 0) countStep = 1;
    }
    // The timer has to exist before the first iteration, which may already cancel it: that happens
    // when `to` isn't above `from`, as the count only runs upwards.
    every(kCountStepSeconds, kCountTimer, [this] { drawAnimatedCoinsNextIteration(); });
    drawAnimatedCoinsNextIteration();
}

void RewardAmountNode::drawAnimatedCoinsNextIteration() {
    // Worked out from the start and the index, not added up. Whatever rounding does to the step,
    // the last draw shows exactly `countTo`.
    const UserMoney shown = countFrom + UserMoney{countStep} * countIndex;
    if (countIndex < countSteps && shown < countTo) {
        drawCoins(shown);
        ++countIndex;
    } else {
        drawCoins(countTo);
        cancel(kCountTimer);
    }
}

void RewardAmountNode::flyAwayUpAndDrop(float wait) {
    const auto swayAt = [this](float height) {
        return position() + Vec2{tarvol::Helper::getRandFloat(-40, 40), height};
    };
    setOpacity(0);
    // The curve is chosen only after the wait, so it starts from where the node is by then. The
    // control points lie at about a third and two thirds of the rise of 70, each swaying up to 40
    // to either side.
    run(sequence(delay(wait), fadeIn(0.1f), call([this, swayAt] {
                     const Vec2 end = swayAt(70);
                     const Vec2 control1 = swayAt(23.1f);
                     const Vec2 control2 = swayAt(46.2f);
                     run(sequence(spawn(bezierTo(1, control1, control2, end), fadeOut(1)), removeSelf()));
                 })));
}

void RewardAmountNode::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (const Ref<Node>& glyph : glyphRow->children()) glyph->setOpacity(opacity);
}
