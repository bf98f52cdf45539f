#include "autoplay/Player.h"

#include <cstdio>
#include <stdexcept>

#include "dialogs/DialogNode.h"
#include "engine/Display.h"
#include "engine/Sprite.h"
#include "engine/headless/ManualClock.h"
#include "minigames/BonusGameDummyNode.h"
#include "minigames/DoubleGameDummyNode.h"
#include "scenes/GameplayScene.h"
#include "scenes/MainMenuScene.h"
#include "slot/ModelLevel.h"
#include "support/Game.h"
#include "support/PlayedHost.h"

namespace {

constexpr double kLookSeconds = 0.25;
constexpr double kLongestWayHome = 600;

Rect frame() {
    return {{}, Engine::display().frameSize()};
}

bool coversFrame(const Node& node) {
    return node.parent() && node.contains({1, 1}) && node.contains({frame().right() - 1, frame().top() - 1});
}

bool isCloseButton(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && sprite->name().ends_with("-close.png");
}

} // namespace

const Player::Tally& Player::play(double seconds) {
    const double end = game.clock->now() + seconds;
    while (game.clock->now() < end) {
        const double outingEnds = std::min<double>(end, game.clock->now() + chance.between(40, 200));
        while (game.clock->now() < outingEnds) wander();
        goHome();
    }
    return tally;
}

void Player::wander() {
    const int roll = chance.below(100);
    if (answerHost()) {
        // The host's dialog takes all input.
    } else if (roll < 1) {
        game.spendInBackground(chance.between(1, 20));
    } else if (roll < 3) {
        game.backKey();
    } else if (roll < 8) {
        const Vec2 from = anyPoint();
        const Vec2 to = anyPoint();
        game.swipe(from, to);
    } else if (roll < 25) {
        tapAnything();
    } else if (isHome()) {
        wanderInLobby();
    } else if (game.scene<GameplayScene>()) {
        wanderOnMachine();
    } else {
        tapAnything();
    }
    pause(chance.percent(30) ? 0 : chance.between(0, 1.5));
}

void Player::wanderInLobby() {
    const auto inList = [this] {
        return Vec2{chance.between(0.3, 1) * frame().right(), chance.between(0.25, 0.8) * frame().top()};
    };
    for (int swipes = chance.below(7), direction = chance.percent(70) ? -1 : 1; swipes > 0; --swipes) {
        const Vec2 from = inList();
        game.swipe(from, from + Vec2{direction * frame().right() / 3, 0});
    }
    pause(1.5);
    if (chance.percent(15)) return static_cast<void>(tapOneOf({"btn-bonus-games.png"}));
    game.tapAt(inList());
    pause(1);
}

void Player::wanderOnMachine() {
    const std::vector<Node*> nodes = touchables();
    if (!nodes.empty() && coversFrame(*nodes.back())) return tapAnything();
    if (chance.percent(25) && tapOneOf({"btn-double.png"})) return;
    if (const Node* spin = game.find("btn-spin.png")) game.hold(pointOn(*spin), chance.percent(5) ? 1 : 0);
    pause(chance.between(1, 4));
}

void Player::goHome() {
    const double limit = game.clock->now() + kLongestWayHome;
    while (!isHome() && game.clock->now() < limit) {
        if (!answerHost() && (chance.percent(20) || !tapOneOf({"Collect", "Continue", "Later", "OK"}))) {
            const std::vector<Node*> nodes = touchables();
            const auto close = std::ranges::find_if(nodes, [](const Node* node) { return isCloseButton(*node); });
            close != nodes.end() && chance.percent(80) ? game.tap(**close) : tapAnything();
        }
        pause(0.5);
    }
    if (isHome()) return;

    ++tally.stalls;
    std::fprintf(stderr, "autoplay: stalled on a screen that reads");
    for (const std::string& text : game.texts()) std::fprintf(stderr, " \"%s\"", text.c_str());
    std::fputc('\n', stderr);
}

bool Player::isHome() const {
    if (!game.scene<MainMenuScene>() || !Engine::director().isSettled() || game.host->dialog) return false;
    return game.shows("btn-bonus-games.png") &&
           std::ranges::none_of(touchables(), [](const Node* node) { return coversFrame(*node); });
}

// With any button but the one that would end the run.
bool Player::answerHost() {
    if (!game.host->dialog) return false;
    std::vector<std::string> buttons = game.host->dialog->buttons;
    std::erase(buttons, "Yes");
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
    if (coversFrame(node)) return anyPoint();
    return node.toWorld({chance.between(0.1, 0.9) * node.width(), chance.between(0.1, 0.9) * node.height()});
}

Vec2 Player::anyPoint() {
    return {chance.between(0, frame().right()), chance.between(0, frame().top())};
}

void Player::pause(double seconds) {
    do {
        game.wait(std::min(seconds, kLookSeconds));
        observe();
        seconds -= kLookSeconds;
    } while (seconds > 0);
}

void Player::observe() {
    if (game.coins() < 0 || game.gems() < 0 || game.bonusPoints() < 0)
        throw std::runtime_error("a balance is negative");

    if (auto* machine = game.scene<GameplayScene>()) {
        if (lastMachine.get() != machine) lastSpinsCount = 0;
        lastMachine = machine;
        const ModelLevel& model = *machine->objModel();
        tally.spins += model.state_spinsCount - std::exchange(lastSpinsCount, model.state_spinsCount);
        if (model.state_spinsCount > 0) tally.machines.insert(model.logic_gameplayId);
    }

    std::erase_if(openDialogs, [](const Weak<Node>& dialog) { return !dialog; });
    for (const Ref<Node>& child : game.scene()->children()) {
        Node& node = *child;
        if (dynamic_cast<BonusGameDummyNode*>(&node)) tally.bonusGames.insert(typeid(node));
        if (dynamic_cast<DoubleGameDummyNode*>(&node)) tally.doubleGames.insert(typeid(node));
        if (dynamic_cast<DialogNode*>(&node) &&
            std::ranges::find(openDialogs, &node, &Weak<Node>::get) == openDialogs.end()) {
            openDialogs.emplace_back(&node);
            ++tally.dialogs;
        }
    }
}
