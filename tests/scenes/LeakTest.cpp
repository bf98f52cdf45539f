/*
 * Plays a tour of the machines twice in one game and expects the same number of live nodes and
 * textures after each round. The display's overridden texture factories and a hook around the
 * game's steps feed two censuses, which hold weak pointers and so never prolong what they count.
 * Each round ends on the bare scene, with unused textures dropped before the counts are read.
 */
#include <set>

#include <gtest/gtest.h>

#include "backend/InAppNotificationsManager.h"
#include "engine/TextureCache.h"
#include "engine/headless/HeadlessDisplay.h"
#include "support/BareScene.h"
#include "support/Machine.h"

namespace {

// Remembers things without keeping them alive.
class Census {
public:
    template <class T>
    std::shared_ptr<T> note(std::shared_ptr<T> thing) {
        // owner_less orders by control block, so noting an object again adds no entry, and the
        // order still holds once it has expired.
        seen.insert(thing);
        return thing;
    }

    std::size_t living() {
        std::erase_if(seen, [](const auto& thing) { return thing.expired(); });
        return seen.size();
    }

private:
    std::set<std::weak_ptr<const void>, std::owner_less<>> seen;
};

struct CountingDisplay : HeadlessDisplay {
    CountingDisplay() : HeadlessDisplay({1280, 720}) {}

    std::shared_ptr<Texture> makeTexture(const Image& image) override {
        return textures.note(HeadlessDisplay::makeTexture(image));
    }
    std::shared_ptr<Texture> decodeTexture(std::string_view file, const TextureKey& key) override {
        return textures.note(HeadlessDisplay::decodeTexture(file, key));
    }

    Census textures;
};

void noteTree(Census& nodes, const Ref<Node>& node) {
    nodes.note(node);
    for (const Ref<Node>& child : node->children()) noteTree(nodes, child);
}

TEST(Leaks, ASecondRoundOfAllMachinesLeavesNoMoreThanTheFirst) {
    const auto display = std::make_shared<CountingDisplay>();
    Game game{{.coins = 1'000'000'000, .level = 75, .display = display}};
    Census nodes;
    game.aroundStep = [&nodes, steps = 0](const Callback& step) mutable {
        step();
        // A node that comes and goes between two walks, thirty steps apart, is not noted.
        if (++steps % 30 != 0) return;
        for (const Ref<Scene>& scene : Engine::director().scenes()) noteTree(nodes, scene);
    };
    const auto leftAfterRound = [&] {
        tourMachines(game);
        // Spins complete quests, whose banners would follow the player to the bare scene.
        InAppNotificationsManager::manager().resetManagerData();
        BareScene::open(game);
        game.wait(1);
        Engine::textures().dropUnused(); // as the next machine would; the lobby has more of its pictures each time
        return std::pair(nodes.living(), display->textures.living());
    };

    // Whatever one tour leaves alive is the allowance, so only a change on the second tour fails.
    const auto afterFirst = leftAfterRound();
    EXPECT_EQ(leftAfterRound(), afterFirst);
}

} // namespace
