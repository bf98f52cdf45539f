/*
 * Builds a small package into a temporary folder and checks which files come out, when a build is
 * skipped, what it cleans up and how it fails. sample() describes the same package on every call,
 * so a different outcome comes from the recipe's label, the key or the state of the folder.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "assets/pack/Builder.h"
#include "assets/pack/Disk.h"
#include "assets/paint/Figure.h"
#include "assets/paint/Treasure.h"

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr TextureKey kKey{1, 2, 3, 4};

Package sample() {
    const auto spin = [](Picture& p, float phase) { coin(p, p.box(), phase * 180); };
    Package package;
    package.sheet("secret").addFrames("a%d.png", 1, 12, {24, 24}, spin);
    package.plainSheet("open", 2).addFrames("b%d.png", 1, 12, {32, 32}, spin);
    package.image("gem.jpg", {32, 32}, [](Picture& p) { gem(p, p.box()); });
    return package;
}

class AssetBuilder : public testing::Test {
protected:
    ~AssetBuilder() override { fs::remove_all(root); }

    // The process id keeps test processes that run side by side apart. `root` must be declared
    // before `builder`, which is initialised from it.
    const fs::path root = fs::temp_directory_path() / ("orvelle-assets-" + std::to_string(getpid()));
    const Builder builder{root, kKey};
};

TEST_F(AssetBuilder, GivesTheSameBytesEachTime) {
    builder.update(sample(), "one");
    // A folder inside `root`, so the fixture removes it as well.
    Builder{root / "again", kKey}.update(sample(), "one");
    for (const std::string name : {"secret.plist", "secret.pvr.ccz", "open0.png", "open1.plist", "gem.jpg"}) {
        EXPECT_TRUE(readFile(root / "images" / name) == readFile(root / "again/images" / name)) << name;
    }
    EXPECT_NO_THROW(TextureContainer::read(readFile(root / "images/secret.pvr.ccz"), kKey));
}

TEST_F(AssetBuilder, SkipsOnlyACompletePackageOfTheSameRecipeAndKey) {
    EXPECT_TRUE(builder.update(sample(), "one"));
    EXPECT_FALSE(builder.update(sample(), "one"));
    EXPECT_TRUE(builder.update(sample(), "two"));
    fs::remove(root / "images/open1.png");
    EXPECT_TRUE(builder.update(sample(), "two"));
    // Remaking a selection doesn't count as a complete build: the next update runs again though
    // its label is still the same.
    EXPECT_EQ(builder.remake(sample(), Selection{"b1,gem"}), 2);
    EXPECT_TRUE(builder.update(sample(), "two"));
    EXPECT_TRUE(Builder(root, {4, 3, 2, 1}).update(sample(), "two"));
}

TEST_F(AssetBuilder, RemovesItsOwnStaleFilesAndNoOthers) {
    builder.update(sample(), "one");
    writeFile(root / "notes.txt", "mine");
    builder.update(Package{}, "two");
    EXPECT_FALSE(fs::exists(root / "images/gem.jpg"));
    EXPECT_TRUE(fs::exists(root / "notes.txt"));
}

TEST_F(AssetBuilder, MistakesInASetStopTheBuildAndAreNamed) {
    Package package = sample();
    // A repeated name fails as soon as it is added, whereas an unknown figure fails only when
    // update() paints it, so that message has to name the image too.
    EXPECT_THROW(package.sheet("secret").add("a1.png", {1, 1}, {}), std::runtime_error);
    package.sheet("secret").add("pet.png", {8, 8}, [](Picture& p) { figure(p, "jabberwock", p.box()); });
    EXPECT_THAT([&] { builder.update(package, "one"); },
                testing::ThrowsMessage<std::runtime_error>(testing::ContainsRegex("pet.png.*jabberwock")));
}

} // namespace
} // namespace art
