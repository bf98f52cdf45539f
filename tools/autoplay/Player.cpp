/*
 * Drives a running game with random input and counts what it reaches. play alternates outings, in
 * which wander picks one act at a time, with goHome, which has to reach the lobby within a limit.
 * Both go through pause, which lets game time pass in short slices and has observe check the
 * balances and update the tally after each. touchables decides what can be tapped, and its list
 * ends at the first node that covers the screen. The rolls come from one seeded source, so
 * changing their number or order alters the rest of a run.
 */
#include "autoplay/Player.h"

#include <cstdio>
#include <stdexcept>

#include "dialogs/DialogNode.h"
#include "engine/Display.h"
#include "engine/Sprite.h"
#include "engine/headless/ManualClock.h"
#include "gameview/RulesbookBarNode.h"
#include "minigames/BonusGameDummyNode.h"
#include "minigames/BonusGamePlayScene.h"
#include "minigames/DoubleGameDummyNode.h"
#include "scenes/GameplayScene.h"
#include "scenes/MainMenuScene.h"
#include "slot/ModelLevel.h"
#include "support/BonusPlayer.h"
#include "support/DoubleGamePlayer.h"
#include "support/Game.h"
#include "support/PlayedHost.h"
#include "widgets/GameIconNode.h"

namespace {

constexpr double kLookSeconds = 0.25;
constexpr double kLongestCelebration = 20;
constexpr double kLongestWayHome = 1200; // long runs of free spins and bonus games have to be played out
constexpr int kMostSwipes = 15;
constexpr float kIconReach = 100; // from an icon's position, which is its middle

Rect frame() {
    return {{}, Engine::display().frameSize()};
}

bool coversFrame(const Node& node) {
    // The parent test leaves out a root node. Two opposite corners, one unit inside the frame,
    // stand for the whole.
    return node.parent() && node.contains({1, 1}) && node.contains({frame().right() - 1, frame().top() - 1});
}

bool isCloseButton(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && sprite->name().ends_with("-close.png");
}

// The compiler's name for a class is its length and then its own name.
std::string classOf(const Node& node) {
    const std::string name = typeid(node).name();
    return name.substr(name.find_first_not_of("0123456789"));
}

} // namespace

const Player::Tally& Player::play(double seconds) {
    const double end = game.clock->now() + seconds;
    while (game.clock->now() < end) {
        const double outingEnds = std::min<double>(end, game.clock->now() + chance.between(60, 240));
        while (game.clock->now() < outingEnds) wander();
        goHome();
    }
    return tally;
}

void Player::wander() {
    // The thresholds below stay the same while the range grows, so the disturbances under 14 come
    // 14 times in 100 elsewhere but 14 in 800 on a machine.
    const int roll = chance.below(game.scene<GameplayScene>() ? 800 : 100); // the reels hold the player's attention
    if (answerHost()) {
        // The host's dialog takes all input.
    } else if (roll < 1) {
        game.spendInBackground(chance.between(1, 20));
    } else if (roll < 3) {
        game.backKey();
    } else if (roll < 6) {
        const Vec2 from = anyPoint();
        const Vec2 to = anyPoint();
        game.swipe(from, to);
    } else if (roll < 14) {
        tapAnything();
    } else if (isHome()) {
        wanderInLobby();
    } else if (game.scene<GameplayScene>()) {
        wanderOnMachine();
    } else {
        moveOn();
    }
    pause(chance.percent(30) ? 0 : chance.between(0, 1.5));
}

void Player::wanderInLobby() {
    std::vector<GameIconNode*> icons = game.findAll<GameIconNode>();
    if (chance.percent(90)) std::erase_if(icons, [](const GameIconNode* icon) { return icon->isCrossPromo; });
    // The first icon is taken to tell which list is showing. The list of machines is left less
    // often, at 20 percent against 50.
    const bool listsMachines = !icons.empty() && icons.front()->bonusGameId == kBonusGameUndefined;
    if (icons.empty() || chance.percent(listsMachines ? 20 : 50)) {
        tapOneOf({listsMachines ? "btn-bonus-games.png" : "ui-topbar/btn-close.png"});
        return pause(1);
    }

    // Mostly one of those that have been tried least.
    const auto triesOf = [this](const GameIconNode* icon) -> int& {
        return tries[{icon->gameplayId, icon->bonusGameId}];
    };
    GameIconNode* icon = chance.oneOf(icons);
    // Each of up to seven glances swaps in another random icon only if it has fewer tries, so
    // neglected ones are favoured but none is shut out.
    for (int glances = chance.below(8); glances > 0; --glances)
        icon = std::ranges::min(icon, chance.oneOf(icons), {}, triesOf);
    ++triesOf(icon);
    scrollToAndTap(icon);
    pause(2);
}

void Player::scrollToAndTap(const Weak<Node>& icon) {
    const Vec2 middle{frame().right() / 2, frame().top() * 0.55};
    const float reach = frame().right() * 0.4f;
    // Game time passes between swipes, and the icon can vanish or the scene change meanwhile, so
    // the weak reference and isHome are tested anew each round.
    for (int swipes = 0; swipes < kMostSwipes && icon && isHome(); ++swipes) {
        const Vec2 point =
            icon->toWorld({chance.between(-kIconReach, kIconReach), chance.between(-kIconReach, kIconReach)});
        const float distance = middle.x - point.x;
        if (std::abs(distance) < reach) return game.tapAt(point);
        // On a frame 2340 wide the middle is 1170 and the reach 936: a point at 3870 is 2700 too
        // far right, so the drag goes 900 to the left.
        game.swipe(middle, middle + Vec2{std::clamp(distance / 3, -reach, reach), 0}, 0.3);
        pause(0.75);
    }
}

void Player::wanderOnMachine() {
    const std::vector<Node*> nodes = touchables();
    // Only the last node can cover the frame, as touchables stops there. If it does, something
    // lies open over the machine.
    if (!nodes.empty() && coversFrame(*nodes.back())) return moveOn();
    if (chance.percent(35) && tapOneOf({"btn-double.png"})) return;
    if (chance.percent(20) && tapOneOf({"btn-bet-max.png"})) return pause(0.5); // jackpots come to high bets
    if (const Node* spin = game.find("btn-spin.png")) {
        const Vec2 point = pointOn(*spin);
        game.hold(point, chance.percent(5) ? 1 : 0);
    } else if (game.find<RulesbookBarNode>()) {
        return moveOn();
    }
    pause(chance.between(0, 1));
}

// Whatever is open is mostly played to its end or closed.
void Player::moveOn() {
    if (chance.percent(80) && tapOneOf({"Collect", "Continue", "Later", "Close", "OK"})) return;
    const std::vector<Node*> nodes = touchables();
    const auto close = std::ranges::find_if(nodes, [](const Node* node) { return isCloseButton(*node); });
    if (close != nodes.end() && chance.percent(70)) return game.tap(**close);

    std::vector<Node*> moves = game.scene<BonusGamePlayScene>() ? bonusGameTargets(game) : doubleGameChoices(game);
    !moves.empty() && chance.percent(80) ? game.tap(*chance.oneOf(moves)) : tapAnything();
}

void Player::goHome() {
    const double limit = game.clock->now() + kLongestWayHome;
    while (!isHome() && game.clock->now() < limit) {
        if (!answerHost()) moveOn();
        pause(0.5);
    }
    // The lobby may be reached just as the time runs out, so the place decides and not the clock.
    if (isHome()) return;

    ++tally.stalls;
    std::fprintf(stderr, "autoplay: stalled on a screen that reads");
    for (const std::string& text : game.texts()) std::fprintf(stderr, " \"%s\"", text.c_str());
    std::fputc('\n', stderr);
}

bool Player::isHome() const {
    // A lobby in mid-transition or under a dialog doesn't count, as taps meant for its icons could
    // land elsewhere.
    if (!game.scene<MainMenuScene>() || !Engine::director().isSettled() || game.host->dialog) return false;
    return std::ranges::none_of(touchables(), [](const Node* node) { return coversFrame(*node); });
}

// With any button but the one that would end the run.
bool Player::answerHost() {
    if (!game.host->dialog) return false;
    std::vector<std::string> buttons = game.host->dialog->buttons;
    std::erase(buttons, "Yes");
    // If "Yes" was the sole button, nothing is pressed, yet the answer stays true, as the dialog
    // is still there.
    if (!buttons.empty()) game.host->press(chance.oneOf(buttons));
    return true;
}

// What listens for touches on screen, front to back, down to the first thing that covers all behind it.
std::vector<Node*> Player::touchables() const {
    std::vector<Node*> nodes;
    for (Node* node : game.visibleNodes()) {
        if (!node->isListening()) continue;
        const bool covers = coversFrame(*node);
        if (covers || frame().contains(node->toWorld(node->center()))) nodes.push_back(node);
        if (covers) break;
    }
    return nodes;
}

bool Player::tapOneOf(Names names) {
    const auto shown = std::ranges::find_if(names, [this](const char* name) { return game.shows(name); });
    if (shown != names.end()) game.tap(*game.find(*shown));
    return shown != names.end();
}

void Player::tapAnything() {
    const std::vector<Node*> nodes = touchables();
    game.tapAt(nodes.empty() ? anyPoint() : pointOn(*chance.oneOf(nodes)));
}

Vec2 Player::pointOn(const Node& node) {
    // A covering node may reach past the screen, so the point is drawn from the frame instead.
    if (coversFrame(node)) return anyPoint();
    return node.toWorld({chance.between(0.1, 0.9) * node.width(), chance.between(0.1, 0.9) * node.height()});
}

Vec2 Player::anyPoint() {
    return {chance.between(0, frame().right()), chance.between(0, frame().top())};
}

void Player::pause(double seconds) {
    // A pause of 0.6 waits 0.25, 0.25 and 0.1, and one of 0 still observes once. Short slices make
    // it less likely that a brief dialog slips past the tally.
    do {
        game.wait(std::min(seconds, kLookSeconds));
        observe();
        seconds -= kLookSeconds;
    } while (seconds > 0);

    // Nobody walks away from a jackpot that is being celebrated.
    auto* machine = game.scene<GameplayScene>();
    if (machine && machine->objModel()->state_isHasWinSpecialAction(kSpecialWinActionJackpot)) {
        game.eventually([this] { return !game.scene<GameplayScene>(); }, kLongestCelebration);
    }
}

void Player::observe() {
    if (game.coins() < 0 || game.gems() < 0 || game.bonusPoints() < 0)
        throw std::runtime_error("a balance is negative");

    if (auto* machine = game.scene<GameplayScene>()) {
        // Another machine has its own count, so the old one must be dropped before the difference
        // is taken: going from 3 to 5 spins adds 2, and a new machine that shows 1 adds 1.
        if (lastMachine.get() != machine) lastSpinsCount = 0;
        lastMachine = machine;
        const ModelLevel& model = *machine->objModel();
        tally.spins += model.state_spinsCount - std::exchange(lastSpinsCount, model.state_spinsCount);
        // Merely opening a machine doesn't count as reaching it.
        if (model.state_spinsCount > 0) tally.machines.insert(model.logic_gameplayId);
    }

    // A dialog stays listed while it lives, so it is counted once however many looks it lasts.
    // Entries whose dialog is gone are dropped first.
    std::erase_if(openDialogs, [](const Weak<Node>& dialog) { return !dialog; });
    for (const Ref<Node>& child : game.scene()->children()) {
        Node& node = *child;
        if (dynamic_cast<BonusGameDummyNode*>(&node)) tally.bonusGames.insert(classOf(node));
        if (dynamic_cast<DoubleGameDummyNode*>(&node)) tally.doubleGames.insert(classOf(node));
        if (dynamic_cast<DialogNode*>(&node) &&
            std::ranges::find(openDialogs, &node, &Weak<Node>::get) == openDialogs.end()) {
            openDialogs.emplace_back(&node);
            ++tally.dialogs;
        }
    }
}
