/*
 * Keeps the looks of the machines in one constant table, a row to a machine, and finds a row by
 * its id. Rows are filled in by position, so values must stay in the order of Theme's fields; a
 * nullptr among a landscape's figures keeps the later ones in their places. Symbols are given
 * either by a picture's name or as one of the subjects built above the table, which must stay
 * above it. The table is handed out by view and by reference, while setId and title work out a
 * machine's texts from its id on each call.
 */
#include "assets/sets/machines/Theme.h"

#include <cctype>
#include <stdexcept>

#include "app/CfgGameplay.h"

namespace art {
namespace {

using enum Subject::Kind;

// The four colours of a tone run from the lightest to the darkest, and the second is the base that
// gives the tone its character. Here that is near white, pale blue, mid blue and navy. A new tone
// must keep this order, which night follows too.
constexpr Tone kIce{0xffffff, 0xa5e6ff, 0x3d8fd1, 0x0b2c5c};
constexpr Tone kToxic{0xe9ff8a, 0x8fdc1e, 0x3c7d12, 0x10260a};
constexpr Tone kCopper{0xffe0d6, 0xf7a08c, 0xb0504e, 0x451222};
// This tone and the two below it are the pale reels: in the table they stand where other rows call
// night. Two more rows, the Arctic and the savannah, write a pale reel out in place.
constexpr Tone kParchment{0xfffdf0, 0xfbeec8, 0xd2a866, 0x6b4218};
constexpr Tone kBlush{0xffffff, 0xffe6f1, 0xf29cc3, 0x8c1f58};
constexpr Tone kWhiteReel{0xffffff, 0xf6f7fc, 0xa9afc8, 0x33364d};

// A dark reel, on which any symbol shines.
constexpr Tone night(Rgba base) {
    // One colour in a row yields the whole tone. Only the first shade is lighter than the base,
    // and just by 0.14, while the other two drop steeply, so the reel stays dark from edge to
    // edge.
    return {base.lighter(0.14f), base, base.darker(0.55f), base.darker(0.8f)};
}

// A rank has one tone for all machines, so a row picks its ranks without choosing colours, and a
// change here recolours that rank everywhere. Each row that uses ranks takes an unbroken run up to
// the ace, starting at the nine, the ten or the jack.
const Subject kNine{rank, "9", 1, kTeal};
const Subject kTen{rank, "10", 1, kAmethyst};
const Subject kJack{rank, "J", 1, kSapphire};
const Subject kQueen{rank, "Q", 1, kEmerald};
const Subject kKing{rank, "K", 1, kAmber};
const Subject kAce{rank, "A", 1, kRuby};
// The three bar symbols carry the same text, so only the count and the tone tell them apart. The
// two rows that use them take all three.
const Subject kOneBar{bars, "BAR", 1, kSapphire};
const Subject kTwoBars{bars, "BAR", 2, kEmerald};
const Subject kThreeBars{bars, "BAR", 3, kRuby};
// The seven has a kind of its own and is not one of the ranks. It can stand in a row's list of
// symbols and also as one of the single figures after the list, as it does for the three-reel
// cabinet.
const Subject kSeven{seven, "7", 1, kRuby};

// The third value, a count for bars and diamonds, is the number of corners here: stone(3, kTeal)
// is a three-cornered jewel. The table uses three to six corners and does not repeat a number
// within a row, so stones differ in shape as well as in colour.
Subject stone(int corners, Tone tone) {
    return {jewel, "", corners, tone};
}

// Here the third value is how many diamonds make up the one symbol. In a single row, gems(2,
// kRose) and gems(3, kSapphire) are two separate symbols, and gems(1, kSapphire) is a figure after
// the list.
Subject gems(int count, Tone tone) {
    return {diamonds, "", count, tone};
}

// clang-format off
const Theme kThemes[] = {
    // Pirates.
    {kGameplayQuenvath, kTeal, kRuby, kGold, kParchment, Face::serif,
     {Land::sea, 0x0b5f9e, 0xffd98a, 0x04506e, {"palm-tree", "sailboat", "crab", "money-bag"}, 0xfff2b8},
     {kJack, kQueen, kKing, kAce, "compass", "anchor", "sailboat", "parrot"},
     "skull-and-crossbones", "world-map", "money-bag", "parrot", "anchor"},
    // The Wild West.
    {kGameplayDrovask, kAmber, kTeal, kBronze, night(0x5a2a14), Face::serif,
     {Land::mesas, 0x8a2a5c, 0xffb347, 0x5c1c10, {"cactus", "cactus", "rock", "snake"}, 0xffe9a0},
     {kJack, kQueen, kKing, kAce, "womans-boot", "bison", "horse-face", "cowboy-hat-face"},
     "eagle", "locomotive", "bank", "cowboy-hat-face", "star"},
    // Under the sea.
    {kGameplayPellimar, kSapphire, kRose, kGold, night(0x07508f), Face::script,
     {Land::seabed, 0x1fc8e8, 0x0a5fb4, 0x041f52, {"coral", "coral", "spiral-shell", "crab"}, {}, "tropical-fish"},
     {kNine, kTen, kJack, kQueen, kKing, kAce, "tropical-fish", "octopus", "dolphin"},
     "woman-merpeople-light", "oyster", "trident-emblem", "woman-merpeople-light", "spiral-shell"},
    // The Arctic.
    {kGameplayZindelo, kSapphire, kTeal, kIce, {0xffffff, 0xdff4ff, 0x7fbbe8, 0x1c4a86}, Face::heavy,
     {Land::peaks, 0x1766c9, 0xd6f6ff, 0x5fa5dd, {"snowman-without-snow", "penguin", "ice", "seal"}, 0xffffff, "snowflake"},
     {kJack, kQueen, kKing, kAce, "fish", "seal", "penguin", "polar-bear"},
     "snowman", "snowflake", "ice", "penguin", "snowflake"},
    // Outer space.
    {kGameplayTarquell, kAmethyst, kTeal, kSilver, night(0x1b1660), Face::heavy,
     {Land::space, 0x05031f, 0x5a1fb0, 0x1c1145, {"rocket", "flying-saucer", "satellite-antenna", "robot"}, 0x4fd8ff},
     {stone(3, kTeal), stone(4, kRose), stone(6, kEmerald), "comet", "satellite", "ringed-planet", "robot", "alien", "astronaut"},
     "rocket", "glowing-star", "flying-saucer", "rocket", "ringed-planet"},
    // The farm.
    {kGameplayHollibrin, kEmerald, kAmber, kWood, kParchment, Face::heavy,
     {Land::hills, 0x2b9bf0, 0xe8fbd0, 0x3f9a1c, {"deciduous-tree", "house-with-garden", "sunflower", "rooster"}, 0xfff6b0, "honeybee"},
     {"carrot", "ear-of-corn", "tomato", "eggplant", "baby-chick", "rooster", "ewe", "pig-face", "cow-face"},
     "man-farmer-light", "sunflower", "tractor", "cow-face", "sunflower"},
    // The old three-reel cabinet.
    {kGameplayGravotte, kRuby, kSapphire, kSilver, kWhiteReel, Face::script,
     {Land::city, 0x1c0416, 0xe0303c, 0x16030f, {"slot-machine", "bell", "cherries", "lemon"}, {}},
     {"cherries", kOneBar, kTwoBars, kThreeBars, "watermelon", "bell", kSeven},
     "joker", "star", "ferris-wheel", kSeven, "cherries"},
    // The wizard's crystal cave.
    {kGameplayVelmaro, kTeal, kAmethyst, kSilver, night(0x08434f), Face::serif,
     {Land::cave, 0x03202e, 0x19c9c0, 0x02141f, {"dragon", nullptr, nullptr, "mushroom"}, {}},
     {stone(3, kEmerald), stone(4, kSapphire), stone(5, kAmethyst), stone(6, kRuby), "alembic", "owl", "dragon-face", "man-mage-light"},
     "magic-wand", "sparkles", "crystal-ball", "man-mage-light", "gem-stone"},
    // The jungle.
    {kGameplayBramblo, kEmerald, kAmber, kWood, night(0x1d6a8c), Face::heavy,
     {Land::jungle, 0x0d7a4a, 0xd7f77a, 0x063a1e, {"palm-tree", nullptr, "hibiscus", "parrot"}, 0xfffbc8, "butterfly"},
     {"tropical-drink", "banana", "crocodile", "carrot", "hippopotamus", "lion", "man-beard-medium", "monkey-face"},
     "parrot", "hibiscus", "coconut", "monkey-face", "hibiscus"},
    // The temple of the sun.
    {kGameplayNusqeth, kAmber, kSapphire, kGold, night(0x12306e), Face::serif,
     {Land::pyramids, 0xe07a1c, 0xffeaa0, 0x9a4d12, {"palm-tree", "camel", "amphora", "scorpion"}, 0xffffff},
     {kNine, kTen, kJack, kQueen, kKing, kAce, "beetle", "snake", "black-cat"},
     "sun-with-face", "nazar-amulet", "amphora", "sun-with-face", "beetle"},
    // Zombies.
    {kGameplayGrevholm, kToxic.dimmed(), kAmethyst, kSlate, night(0x1d3524), Face::narrow,
     {Land::graves, 0x04140f, 0x63b82e, 0x04100a, {"headstone", "headstone", "skull", "rat"}, 0xe6ffb8, "bat"},
     {kTen, kJack, kQueen, kKing, kAce, "bone", "eye", "brain", "woman-zombie", "man-zombie"},
     "biohazard", "skull", "headstone", "man-zombie", "skull"},
    // Halloween.
    {kGameplayPumbrel, kAmethyst, kAmber, kAmber, night(0x4a1a80), Face::serif,
     {Land::graves, 0x1c0640, 0xf2691c, 0x12041f, {"derelict-house", nullptr, "jack-o-lantern", "jack-o-lantern"}, 0xffe08a, "bat"},
     {"candy", "candle", "spider-web", "broom", "bat", "black-cat", "ghost", "jack-o-lantern"},
     "skull", "crescent-moon", "coffin", "jack-o-lantern", "jack-o-lantern"},
    // Christmas Eve.
    {kGameplayJolvenna, kRuby, kEmerald, kGold, night(0x0b4d2c), Face::script,
     {Land::firs, 0x5c0618, 0xf0524a, 0x33040f, {"christmas-tree", "christmas-tree", "wrapped-gift", "teddy-bear"}, {}, "snowflake"},
     {kTen, kJack, kQueen, kKing, kAce, "cookie", "socks", "teddy-bear", "snowman-without-snow", "mrs-claus-light"},
     "christmas-tree", "bell", "wrapped-gift", "christmas-tree", "bell"},
    // The vampires' castle.
    {kGameplayOskavir, kRuby.dimmed(), kAmethyst, kSilver, night(0x2c0d24), Face::serif,
     {Land::castle, 0x0a0418, 0x8f1230, 0x08020f, {nullptr, nullptr, "candle", "wilted-flower"}, 0xffd0c4},
     {kJack, kQueen, kKing, kAce, "wolf", "woman-vampire-light", "man-vampire-light"},
     "bat", "full-moon", "old-key", "man-vampire-light", "rose"},
    // Sweethearts.
    {kGameplayRosquin, kRose, kAmethyst, kCopper, kBlush, Face::script,
     {Land::hills, 0xe83f97, 0xffe0e6, 0xb81f74, {"bouquet", "wedding", "rose", "love-letter"}, 0xffffff, "red-heart"},
     {"chocolate-bar", "strawberry", "love-letter", "rose", "clinking-glasses", "teddy-bear", "ring", "prince-light", "princess-light"},
     "baby-angel-light", "kiss-mark", "heart-with-ribbon", "sparkling-heart", "red-heart"},
    // Gangsters.
    {kGameplayDontasco, kSlate, kRuby, kGold, night(0x262a3a), Face::narrow,
     {Land::city, 0x060a1c, 0x4a6a9c, 0x05070f, {"oncoming-automobile", "bank", "briefcase", "money-bag"}, 0xfff3cf, "dollar-banknote"},
     {kTen, kJack, kQueen, kKing, kAce, "man-detective-light", "woman-in-tuxedo-light", "man-in-tuxedo-light"},
     "top-hat", "bullseye", "money-bag", "man-detective-light", "coin"},
    // Fruit.
    {kGameplayTuttavel, kTeal, kAmber, kGold, night(0x3436a0), Face::script,
     {Land::dunes, 0x22b8f0, 0xfff3a0, 0xff7a4d, {"pineapple", "tropical-drink", "watermelon", "grapes"}, 0xffffff, "tangerine"},
     {"blueberries", "lemon", "green-apple", "grapes", "watermelon", "strawberry"},
     "pineapple", "cherries", "tropical-drink", "strawberry", "lemon"},
    // The sleigh ride.
    {kGameplayYulbrand, kSapphire, kRuby, kSilver, night(0x12307a), Face::script,
     {Land::firs, 0x050f3d, 0x3f8fe8, 0x0b1f55, {"snowman", "deer", "sled", "wrapped-gift"}, 0xfffbe0, "snowflake"},
     {kJack, kQueen, kKing, kAce, "wrapped-gift", "snowman-without-snow", "deer", "santa-claus-light"},
     "glowing-star", "bell", "sled", "santa-claus-light", "snowflake"},
    // The luck of the Irish.
    {kGameplayHarpello, kEmerald, kAmber, kGold, night(0x0c5a26), Face::serif,
     {Land::hills, 0x0a7f6a, 0xf2ffa6, 0x0a5c1e, {"rainbow", "castle", "mushroom", "honey-pot"}, {}, "shamrock"},
     {kJack, kQueen, kKing, kAce, "mushroom", "beer-mug", "violin", "castle"},
     "four-leaf-clover", "rainbow", "honey-pot", "four-leaf-clover", "shamrock"},
    // A night at the casino.
    {kGameplayGyrolet, kRoyal, kRose, kGold, night(0x3a0f6e), Face::narrow,
     {Land::city, 0x12043d, 0xe83fc4, 0x10032b, {"ferris-wheel", "bottle-with-popping-cork", "game-die", "coin"}, {}, "coin"},
     {kTen, kJack, kQueen, kKing, kAce, "game-die", "cocktail-glass", "racing-car", "crown"},
     "money-with-wings", "mirror-ball", "ferris-wheel", "ferris-wheel", "game-die"},
    // The circus.
    {kGameplayTrapezzo, kRuby, kSapphire, kGold, night(0x4d1626), Face::heavy,
     {Land::stage, 0x2b0a3d, 0xffb84a, 0xc4122e, {"circus-tent", "carousel-horse", "drum", "popcorn"}, {}, "balloon"},
     {"balloon", "popcorn", "ticket", "trumpet", "seal", "elephant", "tiger-face", "clown-face"},
     "top-hat", "party-popper", "circus-tent", "clown-face", "star"},
    // The enchanted wood.
    {kGameplayElwenna, kAmethyst, kTeal, kCopper, night(0x2a2a78), Face::script,
     {Land::jungle, 0x23106b, 0x6ff0dc, 0x140a40, {"mushroom", "deer", "lotus", "hyacinth"}, 0xf0e6ff, "butterfly"},
     {kTen, kJack, kQueen, kKing, kAce, "butterfly", "fox", "unicorn", "woman-elf-light"},
     "woman-fairy-light", "lotus", "mushroom", "unicorn", "cherry-blossom"},
    // The savannah.
    {kGameplayRoarix, kAmber, kEmerald, kGold, {0xfff4cf, 0xffdf94, 0xdb8a34, 0x66280a}, Face::heavy,
     {Land::dunes, 0xa8200f, 0xffc933, 0x3d1204, {"giraffe", "elephant", "sheaf-of-rice", "zebra"}, 0xfff3b0},
     {kTen, kJack, kQueen, kKing, kAce, "zebra", "rhinoceros", "elephant", "leopard"},
     "lion", "paw-prints", "long-drum", "lion", "sun"},
    // Diamonds and sevens.
    {kGameplayGemmora, kSapphire, kAmethyst, kSilver, night(0x131238), Face::serif,
     {Land::stage, 0x04031a, 0x3fb4ff, 0x1a2aa8, {"gem-stone", "crown", "ring", "gem-stone"}, {}, "gem-stone"},
     {kOneBar, kTwoBars, kThreeBars, "cherries", gems(2, kRose), gems(3, kSapphire), kSeven},
     "crown", "glowing-star", "ferris-wheel", gems(1, kSapphire), "gem-stone"},
};
// clang-format on

} // namespace

// Looked up from the id on each call, not stored in the row. The title is cut from this name, and
// the cached layers of the symbols are keyed by it, so two themes with different looks must not
// share one.
std::string Theme::setId() const {
    return CfgGameplay::getGameplaySetId(id);
}

// Turns a set name such as "abc-word" into "Word" for the script face and "WORD" for the other
// faces.
std::string Theme::title() const {
    const std::string folder = setId();
    // Only the first hyphen cuts, so "a-b-c" gives "b-c". Without a hyphen, find returns npos, and
    // adding 1 wraps it round to 0, so the whole name is kept.
    std::string word = folder.substr(folder.find('-') + 1);
    // Script capitals are hard to read side by side, so that face gets one only at the start; the
    // rest of the word stays as the set name spells it.
    const auto end = face == Face::script ? word.begin() + 1 : word.end();
    // The letters are replaced in place, and hyphens and digits pass through unchanged. The
    // parameter is an unsigned char because toupper is undefined for negative values, which a
    // plain char may hold.
    std::transform(word.begin(), end, word.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return word;
}

// A view of the table in the order of its rows, without a copy. The table lives as long as the
// program, so the span may be kept.
std::span<const Theme> allThemes() {
    return kThemes;
}

// The reference points into the table itself, so it stays valid for the whole run, and two calls
// with the same id return the same object.
const Theme& themeOf(kGameplayId id) {
    // Searches row by row, comparing only the id of each. Should two rows have the same id, the
    // first would win and the second would never be found here.
    const auto theme = std::ranges::find(kThemes, id, &Theme::id);
    // The check must come before the dereference below, since the end of the array is not a row.
    // An id without a row thus stops the work with its number in the message instead of falling
    // back on some other look.
    if (theme == std::end(kThemes)) throw std::runtime_error("machine " + std::to_string(id) + " has no theme");
    return *theme;
}

} // namespace art
