/*
 * Builds the whole game on test drivers and plays it by stepping the director by hand. Time moves
 * through `step`, which the waits and touches are built on, and through `spendInBackground`, which
 * makes the clock jump. Searches walk the visible nodes of the running scene from front to back,
 * so the first match is the foremost. Requests pass through `askBackend`, which notes their forms
 * for `calls` to read later.
 */
#include "support/Game.h"

#include <cmath>
#include <stdexcept>

#include "Launch.h"
#include "app/AppConfig.h"
#include "app/BuildSettings.h"
#include "backend/Seals.h"
#include "common/Paths.h"
#include "core/Helper.h"
#include "core/PlexoraBasicGateway.h"
#include "core/UserStoreManager.h"
#include "dialogs/DailyRewardsNode.h"
#include "dialogs/DealBannerNode.h"
#include "dialogs/HelperAppRate.h"
#include "economy/GiftManager.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Lifecycle.h"
#include "engine/Sprite.h"
#include "engine/headless/HeadlessDisplay.h"
#include "engine/headless/ManualClock.h"
#include "engine/headless/MemoryStore.h"
#include "engine/headless/SilentAudio.h"
#include "scenes/LoaderScene.h"
#include "scenes/SceneManager.h"
#include "support/InProcessHttp.h"
#include "support/PlayedHost.h"

namespace {

long stepsIn(double seconds) {
    // Rounds to the nearest whole step, so a time under half a step gives none. With steps of 1/60
    // s, 0.5 s would be 30 steps.
    return std::lround(seconds / Engine::director().stepSeconds());
}

void gatherVisible(Node& node, std::vector<Node*>& nodes) {
    if (!node.isVisible()) return;
    // Later children are drawn over earlier ones and children over their parent, hence the reverse
    // walk with the node itself last. A hidden node takes everything below it out of the list.
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) gatherVisible(**child, nodes);
    nodes.push_back(&node);
}

bool isNamed(const Node& node, const std::string& name) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        // The slash makes the match start at a whole part of the path: "btn-spin.png" finds
        // "machine/btn-spin.png", but "spin.png" does not.
        return sprite->name() == name || sprite->name().ends_with('/' + name);
    }
    const auto* label = dynamic_cast<const Label*>(&node);
    return label && label->text() == name;
}

} // namespace

Game::Game(const GameSetup& setup) : online(setup.online), showsPopups(setup.showsPopups) {
    // Comes before the launch, because the first step already throws on warnings that aren't
    // expected.
    for (const std::string& warning : setup.expectedWarnings) expectWarnings(warning);
    if (const auto error = BuildSettings::load(kDefaultSettings)) throw std::runtime_error(*error);
    const auto files = std::make_shared<Files>(kDefaultAssets, data.path());
    if (!files->exists(kAssetsMark)) throw std::runtime_error(kNoAssets);
    clock = std::make_shared<ManualClock>();
    host = std::make_shared<PlayedHost>(setup.package.empty() ? AppConfig::kFreeClubPackage : setup.package);
    audio = std::make_shared<SilentAudio>(files);
    http = std::make_shared<InProcessHttp>(local::Keys::read(InProcessHttp::kKeysFile), setup.backendDatabase);
    http->responder = [this](const HttpRequest& request) { return askBackend(request); };
    engine.emplace(Drivers{.files = files,
                           .clock = clock,
                           .display = setup.display ? setup.display : std::make_shared<HeadlessDisplay>(setup.frame),
                           .audio = audio,
                           .http = http,
                           .store = setup.store ? setup.store : std::make_shared<MemoryStore>(),
                           .host = host});

    application = &launchGame();
    application->chooseSurfaceFormat();
    application->didLaunch();
    // Seeded after the launch, so that whatever the launch may have drawn doesn't shift the
    // numbers that the test sees.
    tarvol::Helper::setRandSeed(setup.seed);
    fillWallet(setup);

    step();
    if (setup.skipsLoader) eventually([this] { return !scene<LoaderScene>() && Engine::director().isSettled(); }, 10);
}

// The scenes go first, while all that they may reach for is still there.
Game::~Game() {
    engine.reset();
}

void Game::fillWallet(const GameSetup& setup) {
    // A value that is left out keeps what the store holds, which matters when a test passes a
    // store from an earlier game.
    UserStoreManager& wallet = UserStoreManager::manager();
    if (setup.coins) wallet.setCoinsAmount(UserMoney{*setup.coins});
    if (setup.gems) wallet.setGemsAmount(*setup.gems);
    if (setup.bonusPoints) wallet.setBonusPointsAmount(*setup.bonusPoints);
    if (setup.level) PlexoraBasicGateway::gateway().setLevel(*setup.level);
}

void Game::step() {
    // The clock and the host's results come first, so that the director's step already sees the
    // new time and the answers. Popups are closed before the warnings are looked at, since an
    // unexpected warning may leave this function by throwing.
    clock->advance(Engine::director().stepSeconds());
    host->deliverResults();
    const bool wasDealShowing = DealBannerNode::isShowingNow();
    const Callback stepDirector = [] { Engine::director().step(); };
    aroundStep ? aroundStep(stepDirector) : stepDirector();
    if (!showsPopups) closeUnaskedPopups(wasDealShowing);
    throwOnWarnings();
}

// They go before they have drawn anything. Touches come between the steps, so a deal that was tapped for stays.
void Game::closeUnaskedPopups(bool wasDealShowing) {
    GiftManager::manager().getConfigByType(GiftManager::kGiftDaily)->readyTs = 0;
    if (DailyRewardsNode::isShowingNow()) find<DailyRewardsNode>()->remove();
    if (DealBannerNode::isShowingNow() && !wasDealShowing) find<DealBannerNode>()->remove();
    HelperAppRate::hlp().dismiss();
}

void Game::throwOnWarnings() {
    // The log is emptied before the loop, so a warning is dealt with once even if it throws, and
    // whatever `onWarning` causes to be logged waits for the next step.
    for (const std::string& warning : std::exchange(log.warnings, {})) {
        const auto isInWarning = [&](const std::string& text) { return warning.find(text) != std::string::npos; };
        if (std::ranges::any_of(expectedWarnings, isInWarning)) continue;
        if (!onWarning) throw std::runtime_error("warning: " + warning);
        onWarning(warning);
    }
}

void Game::wait(double seconds) {
    for (long steps = stepsIn(seconds); steps > 0; --steps) step();
}

bool Game::eventually(const Condition& condition, double seconds) {
    // The condition is tested before each step and once more after the last. With 0 seconds it is
    // therefore tested once and no time passes.
    for (long steps = stepsIn(seconds); !condition(); --steps) {
        if (steps <= 0) return false;
        step();
    }
    return true;
}

void Game::waitUntil(const std::string& what, const Condition& condition, double seconds) {
    if (eventually(condition, seconds)) return;
    std::string shown;
    for (const std::string& text : texts()) shown += " \"" + text + '"';
    throw std::runtime_error("waited in vain for " + what + "; the screen reads" + shown);
}

Node& Game::waitFor(const std::string& name, double seconds) {
    waitUntil(
        name, [&] { return Engine::director().isSettled() && shows(name); }, seconds);
    // No step lies between the condition holding and this second search, so the node is still
    // there to be found.
    return *find(name);
}

std::vector<Node*> Game::visibleNodes() const {
    std::vector<Node*> nodes;
    if (scene()) gatherVisible(*scene(), nodes);
    return nodes;
}

std::vector<Node*> Game::findAll(const std::string& name) const {
    std::vector<Node*> nodes = visibleNodes();
    std::erase_if(nodes, [&](const Node* node) { return !isNamed(*node, name); });
    return nodes;
}

Node* Game::find(const std::string& name) const {
    const std::vector<Node*> found = findAll(name);
    return found.empty() ? nullptr : found.front();
}

std::vector<std::string> Game::texts() const {
    std::vector<std::string> texts;
    for (const Label* label : findAll<Label>()) texts.push_back(label->text());
    return texts;
}

void Game::hold(const std::string& name, double seconds) {
    // With 0 seconds nothing is waited for: the node must show now, with no scene changing, or
    // this throws.
    const Node& node = waitFor(name, 0);
    hold(node.toWorld(node.center()), seconds);
}

void Game::hold(Vec2 point, double seconds) {
    Engine::director().touchDown(point);
    // For a tap this is 0 steps, so the touch goes down and up within the same moment and the step
    // at the end lets the game react.
    wait(seconds);
    Engine::director().touchUp(point);
    step();
}

void Game::swipe(Vec2 from, Vec2 to, double seconds) {
    Engine::director().touchDown(from);
    const long steps = stepsIn(seconds);
    for (long done = 1; done <= steps; ++done) {
        step();
        // The finger moves after each step by an equal share of the way. Over 10 steps it is at a
        // tenth, two tenths and so on, and the last move lands on `to` just before the release.
        Engine::director().touchMove(from + (to - from) * done / steps);
    }
    Engine::director().touchUp(to);
    step();
}

void Game::backKey() {
    Engine::director().backKey();
    step();
}

void Game::enterBackground() {
    application->didEnterBackground();
}

void Game::enterForeground() {
    application->willEnterForeground();
    step();
}

void Game::spendInBackground(double seconds) {
    enterBackground();
    // The clock jumps in one go without any steps between, so the game finds the whole absence
    // behind it when it returns. `enterForeground` then adds one ordinary step.
    clock->advance(seconds);
    enterForeground();
}

void Game::openMachine(kGameplayId machine) {
    SceneManager::manager().runSceneGameplay(machine);
    step();
    waitFor("btn-spin.png");
    wait(1);
}

std::int64_t Game::coins() const {
    return UserStoreManager::manager().getCoinsAmount().value;
}

int Game::gems() const {
    return UserStoreManager::manager().getGemsAmount();
}

int Game::bonusPoints() const {
    return UserStoreManager::manager().getBonusPointsAmount();
}

HttpResponse Game::askBackend(const HttpRequest& request) {
    // Offline calls return before they are noted, so they don't turn up in `calls`.
    if (!online) return {};
    if (request.form) requests.emplace_back(request.url, *request.form);
    // The cast holds because the constructor puts an `InProcessHttp` there. The member has the
    // base type.
    return static_cast<InProcessHttp&>(*http).relay(request);
}

std::vector<Game::Fields> Game::calls(const std::string& action) const {
    std::vector<Fields> found;
    for (const auto& [address, form] : requests) {
        // The closing "&" keeps an action from matching a longer one that begins with the same
        // text. It also means that the action must not be the last parameter of the address.
        if (address.find("action=" + action + '&') == std::string::npos) continue;
        Fields& fields = found.emplace_back();
        const local::Form body(form);
        // A form with a "pckd" field carries its real fields inside that one, so its text is split
        // instead. Other forms are split as they were sent.
        const std::string unsealed = body.has("pckd") ? body.text("pckd") : form;
        for (const std::string& field : tarvol::Helper::splitString(unsealed, '&')) {
            const std::size_t equals = field.find('=');
            // Divides at the first "=", so a value may contain more of them. Parts without one are
            // left out.
            if (equals != std::string::npos) fields[field.substr(0, equals)] = field.substr(equals + 1);
        }
    }
    return found;
}
