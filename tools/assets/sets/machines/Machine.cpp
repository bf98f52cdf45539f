/*
 * Builds a Machine for each theme and adds its pictures to the package, from the symbols and
 * cabinet to the background and launch tips. The machines are made once, on the first call of
 * allMachines, under an engine with a scripted host, and stay in a static list that addMachines
 * walks and sheetsOf searches. The constructor lets the game's own setup fill the shared
 * GameplayUI and then copies it, so machines have to be built one after another.
 */
#include "assets/sets/machines/Machine.h"

#include <list>
#include <stdexcept>

#include "app/AppConfig.h"
#include "assets/Art.h"
#include "assets/sets/machines/Emblems.h"
#include "core/EngineExt.h"
#include "engine/Engine.h"
#include "engine/headless/ScriptedHost.h"
#include "slot/LinesManager.h"
#include "slot/ModelBuilder.h"

namespace art {
namespace {

constexpr Size kBackgroundSize{1600, 900};
constexpr Size kLobbyIconSize{220, 220};
constexpr Size kMiniBannerIconSize{160, 160};
constexpr Size kPersonSize{560, 520};
constexpr Size kLaunchInfoSize{760, 560};
constexpr float kMostWindowMargin = 20;

struct LaunchTip {
    SymbolId symbol;
    const char* text;
};

constexpr LaunchTip kLaunchTips[] = {
    {'S', "Every winning spin lights a lamp. Light them all to win free spins!"},
    {'B', "Bonus symbols open the gifts. Pick yours and collect the coins!"},
};

void person(Picture& p, const Theme& theme) {
    const Box stage = p.box().square();
    sunburst(p, stage, theme.accent.light, 18);
    glow(p, stage.scaled(0.9f), kGold.light.alpha(0.9f));
    subject(p, theme.hero, stage.part(0.14f, 0.06f, 0.72f, 0.72f), theme.face);
    ribbon(p, p.box().part(0.02f, 0.68f, 0.96f, 0.27f), {.tone = theme.tone});
    title(p, "BIG WIN", p.box().part(0.18f, 0.67f, 0.64f, 0.22f), {.arch = 0.12f});
    sparkles(p, stage.inset(50), 12, 26);
}

// The picture is centred on the machine's icon, so the tip stands at its foot.
void launchInfo(Picture& p, const Machine& machine, const LaunchTip& tip) {
    // At a height of 560 the board runs from 436 to 552. The symbol's 92 and a margin of 12 above
    // and below make up the 116.
    const Box board{0, p.height() - 124, p.width(), 116};
    panel(p, board, {.tone = machine.theme.tone.dimmed(), .metal = machine.theme.metal});
    symbol(p, machine, tip.symbol, {board.x + 22, board.y + 12, 92, 92});
    paragraph(p, tip.text, {board.x + 130, board.y + 18, board.w - 160, 80}, 30, {.face = Face::bold});
}

void addMachine(Package& package, const Machine& machine) {
    const Theme& theme = machine.theme;
    const std::string set = theme.setId();
    const Sheet sheet = sheetsOf(package, theme.id);
    addSymbols(sheet, machine);
    addCabinet(sheet, machine);
    addOverlays(sheet, machine);
    addPaytable(package, machine);

    // The paint functions capture by reference only what outlives this call: the machine in its
    // static list, its theme, and a tip from a static array. A local such as set would be gone if
    // painting came later.
    const auto icon = [&](Picture& p) { machineIcon(p, p.box(), theme); };
    package.sheet(kIconsSheet).add("sloticons/" + set + ".png", kLobbyIconSize, icon);
    package.image("treasuremap/ico-" + set + ".png", kMiniBannerIconSize, icon);
    package.image(set + "/background.jpg", kBackgroundSize, [&](Picture& p) { landscape(p, p.box(), theme.scenery); });
    if (machine.ui.showPersonOnBigWin) {
        package.image(set + "/person.png", kPersonSize, [&](Picture& p) { person(p, theme); });
    }
    for (int number = 1; number <= machine.ui.launchInfoCount; ++number) {
        const LaunchTip& tip = kLaunchTips[(number - 1) % std::size(kLaunchTips)];
        package.image(set + "/launch-info" + std::to_string(number) + ".png", kLaunchInfoSize,
                      [&](Picture& p) { launchInfo(p, machine, tip); });
    }
}

// A machine may ask which app it is in. The club has the most pictures.
std::list<Machine> buildMachines() {
    const auto host = std::make_shared<ScriptedHost>();
    host->answer("getApplicationBundleId", AppConfig::kFreeClubPackage);
    // The engine has to live until the list is built, and it does: locals are destroyed after the
    // return value is made.
    const Engine engine{{.host = host}};
    return {allThemes().begin(), allThemes().end()};
}

const std::list<Machine>& allMachines() {
    static const std::list<Machine> machines = buildMachines();
    return machines;
}

void addMachines(Package& package) {
    for (const Machine& machine : allMachines()) addMachine(package, machine);
}

const Set kSet{"machines", addMachines};

} // namespace

Machine::Machine(const Theme& theme) : theme(theme) {
    // The order matters: the defaults first, then the builder's changes, then the copy. Without
    // the copy, the next machine's setup would change the values of this one.
    GameplayUI::I().initDefaults(theme.id);
    ModelBuilder::initModelStatesAndGameplayUI(theme.id, model);
    ui = GameplayUI::I();
    for (int number = 1; number <= model.getTotalLinesCount(); ++number) {
        lines.push_back(LinesManager::manager().getLineRuleByLineNumber(number));
    }
    // The order of logic_symbolsParams becomes that of ordinaryIds, which the paytable reverses to
    // list the dearest first.
    for (const auto& [id, params] : model.logic_symbolsParams) {
        if (params.iconName.starts_with('1')) ordinaryIds += id;
    }
    if (ordinaryIds.size() != theme.symbols.size()) {
        throw std::runtime_error(theme.setId() + " needs " + std::to_string(ordinaryIds.size()) + " symbols");
    }
}

Box Machine::windowIn(const Picture& p) const {
    // With a pitch of 150 and 3 rows the window is 470 high, 10 more than the cells at top and
    // bottom, unless slotMachineSize is lower.
    const float height = std::min(ui.slotMachineSize.height, pitch().y * model.logic_slotRowsCount + kMostWindowMargin);
    return Box::around(p.box().center(), pitch().x * model.logic_slotColsCount, height);
}

Sheet sheetsOf(Package& package, kGameplayId id) {
    const Machine& machine = *std::ranges::find(allMachines(), id, [](const Machine& each) { return each.theme.id; });
    return package.plainSheet(machine.theme.setId(), machine.model.logic_spriteBatchesCount);
}

std::vector<std::string> distinctFrames(const std::string& format, const std::string& script) {
    std::vector<std::string> names = EngineExt::createSpriteAnimationFrameNames(format, script);
    const std::string stem = format.substr(0, format.find('%'));
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(stem); });
    // With the same stem and ending, a shorter name has a smaller number, so comparing lengths
    // first puts 2 before 10. Sorting also brings equal names together, which std::unique needs.
    std::ranges::sort(names, {}, [](const std::string& name) { return std::pair{name.size(), name}; });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace art
