// Nothing of ours hides the reels or the buttons of a machine's screen, at rest or spinning, on any of the screens that
// the store pages show. The win show's lines, frames and amounts lie over the reels on purpose, and the flights of
// currency pass over everything; neither is looked at here.

#include <map>
#include <memory>

#include <cxxabi.h>
#include <gtest/gtest.h>

#include "app/GameplayUI.h"
#include "core/UserStoreManager.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "gameview/BoostsPanelNode.h"
#include "gameview/FlyObjectNode.h"
#include "gameview/SlotMachineIconNode.h"
#include "gameview/SlotMachineLineNode.h"
#include "scenes/Depths.h"
#include "support/Machine.h"
#include "system/DrawnPictures.h"

namespace {

constexpr float kLeeway = 0.02f; // of a cell's or a button's area: the soft edge of a glow, a sparkle passing by
// Of a cell's area: the boosts, which the player opens over the first reel, may lie on the edges of its cells as long
// as their symbols still show.
constexpr float kReadable = 0.25f;

struct Area {
    std::string name;
    Rect rect; // in the frame
    const Node* node = nullptr;
    int col = -1; // of a cell
    int row = -1;
    bool isButton = false;
};

std::string className(const Node& node) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : typeid(node).name();
}

// The first of its owners that is more than a plain node, which names where a picture comes from.
std::string ownerOf(const Node& node) {
    for (const Node* owner = node.parent(); owner; owner = owner->parent()) {
        const std::string name = className(*owner);
        if (name != "Node" && name != "Sprite" && name != "MenuItem" && name != "ClipNode") return name;
    }
    return "the scene";
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

// A face that takes the touches itself: one button over another stands in for it.
bool isButtonFace(const Node& node) {
    return node.isListening() || dynamic_cast<const MenuItem*>(node.parent()) != nullptr;
}

class Survey {
public:
    Survey(const Game& game, const Machine& machine, std::string frame)
        : game(game), machine(machine), frame(std::move(frame)) {}

    // What hides a cell or a button now, one line each.
    std::vector<std::string> look(const std::string& moment) {
        std::vector<Picture> pictures;
        gather(*game.scene(), pictures);
        const std::vector<Area> cells = reelCells();

        std::vector<std::string> found;
        const auto report = [&](const Area& area, const std::vector<const Picture*>& over) {
            std::map<std::string, std::vector<const Picture*>> byName;
            for (const Picture* picture : over) {
                if (overlaps(picture->bounds, area.rect))
                    byName[picture->sprite->name() + " of " + ownerOf(*picture->sprite)].push_back(picture);
            }
            for (const auto& [name, group] : byName) {
                if (area.isButton && std::ranges::all_of(group, [&](const Picture* picture) {
                        return intersection(picture->bounds, area.rect) == picture->bounds;
                    }))
                    continue; // drawn on the button, as its own mark
                const float share = hiddenShare(area.rect, group);
                const bool isOpenBoosts = !area.isButton && ancestorOf<BoostsPanelNode>(group.front()->sprite);
                if (share > (isOpenBoosts ? kReadable : kLeeway))
                    found.push_back(moment + ", " + frame + ": " + name + " hides " +
                                    std::to_string(std::lround(share * 100)) + "% of " + area.name);
            }
        };

        for (const Area& cell : cells) {
            std::vector<const Picture*> over;
            for (const Picture& picture : pictures) {
                if (isOverTheReels(*picture.sprite) || isOfAnotherCell(*picture.sprite, cell)) over.push_back(&picture);
            }
            report(cell, over);
        }
        for (const Area& button : buttons(pictures)) {
            std::vector<const Picture*> over;
            for (const Picture& picture : pictures) {
                if (picture.order > drawnAt(pictures, *button.node) && isOverTheReels(*picture.sprite) &&
                    !isAncestor(button.node, picture.sprite) && !isButtonFace(*picture.sprite))
                    over.push_back(&picture);
            }
            report(button, over);
        }
        return found;
    }

private:
    // The bars and what the scene lays over the reels, short of the flights and the dialogs.
    bool isOverTheReels(const Node& node) const {
        const Node* layer = &node;
        while (layer->parent() != game.scene()) layer = layer->parent();
        return layer->z() > kZOrderReels && layer->z() < kZOrderFlyObjects;
    }

    // What a cell shows besides its symbol, such as a badge, must keep to the cell.
    bool isOfAnotherCell(const Node& node, const Area& cell) const {
        if (machine.view().getState() != SlotMachineNode::kStateIdle) return false;
        const auto* icon = ancestorOf<SlotMachineIconNode>(&node);
        // The sparkles of a symbol are meant to fly past.
        return icon && node.parent() != icon && icon->scale() == 1 && !ancestorOf<FlyObjectNode>(&node) &&
               (icon->getColIndex() != cell.col || icon->getRowIndex() != cell.row);
    }

    std::vector<Area> reelCells() const {
        std::vector<SlotMachineLineNode*> columns = game.findAll<SlotMachineLineNode>();
        std::ranges::sort(columns, {}, [](const Node* column) { return column->toWorld({}).x; });
        const ModelLevel& model = machine.model();
        const Size cell = GameplayUI::I().iconSize;
        std::vector<Area> cells;
        for (int col = 0; col < std::ssize(columns); ++col) {
            for (int row = 0; row < model.logic_slotRowsCount; ++row) {
                const Vec2 middle = SlotMachineLineNode::getIconPosition(model, col, row, false);
                cells.push_back({"the cell of reel " + std::to_string(col + 1) + ", row " + std::to_string(row + 1),
                                 worldRect(*columns[col], Rect::around(middle, cell)), columns[col], col, row});
            }
        }
        return cells;
    }

    std::vector<Area> buttons(const std::vector<Picture>& pictures) const {
        std::vector<Area> found;
        for (const Picture& picture : pictures) {
            const Node* face = picture.sprite;
            const auto* item = dynamic_cast<const MenuItem*>(face->parent());
            const Node* button = item ? item : face;
            if (!isOverTheReels(*button) || !(item ? item->isEnabled() && item->face() == face : face->isListening()))
                continue;
            // A touch area that shows nothing lies under the picture that it serves.
            if (hiddenShare(worldRect(*button, {{}, button->size()}), {&picture}) < 0.5f) continue;
            found.push_back({.name = "the button " + picture.sprite->name(),
                             .rect = worldRect(*button, {{}, button->size()}),
                             .node = button,
                             .isButton = true});
        }
        return found;
    }

    static int drawnAt(const std::vector<Picture>& pictures, const Node& button) {
        for (const Picture& picture : pictures) {
            if (isAncestor(&button, picture.sprite)) return picture.order;
        }
        return 0;
    }

    const Game& game;
    const Machine& machine;
    std::string frame;
};

using Screen = std::tuple<int, Size>;

class ClearReels : public testing::TestWithParam<Screen> {
protected:
    void look(const std::string& moment) {
        for (const std::string& line : survey.look(moment)) ADD_FAILURE() << "machine " << id << " " << line;
    }

    const kGameplayId id = static_cast<kGameplayId>(std::get<0>(GetParam()));
    Game game{seeThroughPlayer(std::get<1>(GetParam()))};
    // As a store page shows it: without the ad banner at the top.
    const bool isWithoutBanner = [] {
        UserStoreManager::manager().setFeatureEnabled_noBnrAds(true);
        return true;
    }();
    Machine machine{game, id};
    Survey survey{game, machine, frameName(std::get<1>(GetParam()))};
};

// The boosts open, then a deal and a video to watch in the lowest row, where the bar comes nearest.
TEST_P(ClearReels, AtRestAndSpinning) {
    game.wait(1);
    look("at rest");

    UserStoreManager::manager().setBoostCounts(kBoostType2x, 3);
    game.tap("btn-boosts.png");
    game.wait(0.6);
    look("with the boosts open");
    game.tap("btn-use.png");
    game.wait(1);
    look("with a boost");

    std::string grid = machine.losingGrid();
    const int middle = machine.model().logic_slotColsCount / 2;
    grid[middle] = machine.model().logic_symbolIdDeal;
    grid[0] = machine.model().logic_symbolIdVideoAd;
    machine.spin(grid);
    game.wait(0.5);
    look("spinning");

    machine.playOut();
    game.wait(1);
    look("with offers");
}

std::string screenName(const testing::TestParamInfo<Screen>& info) {
    return std::to_string(std::get<0>(info.param)) + "_" + frameName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Machines, ClearReels,
                         testing::Combine(testing::Range<int>(kGameplayQuenvath, kGameplayGemmora + 1),
                                          testing::Values(Size{1280, 720}, Size{1920, 1080}, Size{1024, 768})),
                         screenName);

} // namespace
