#include "assets/Art.h"
#include "assets/sets/machines/Machine.h"

// Where the themed games are played: their backgrounds, and the table of the game against the dealer.
namespace art {
namespace {

constexpr Size kBackground{1600, 900};
constexpr Size kCardSpot{172, 242};
constexpr float kCardSpacing = 176.4f;
constexpr float kDealerCaptionRise = 154; // from the middle of the row, past the top of a grown card
constexpr float kFigureSide = 80;

// The machines that play against the dealer.
constexpr kGameplayId kDealers[] = {kGameplayVelmaro, kGameplayBramblo,  kGameplayGrevholm,
                                    kGameplayPumbrel, kGameplayJolvenna, kGameplayOskavir};

// The machine's place, after dark.
void dusk(Picture& p, const Theme& theme) {
    landscape(p, p.box(), theme.scenery);
    p.fill(theme.tone.deep.alpha(0.3f));
    vignette(p, p.box());
}

// The bonus game lays its panels of cases over the whole room, so the room is bare.
void backRoom(Picture& p, const Theme& theme) {
    bareLandscape(p, p.box().part(0, 0, 1, 0.62f), theme.scenery);
    p.fill(Path::rect(p.box().part(0, 0.6f, 1, 0.4f)), kShade);
    const Path table = Path::ellipse({-160, 430, 1920, 760});
    p.draw(table, {.fill = kEmerald.dimmed().velvet(), .inner = {30}, .outline = {26, kWood.candy()}, .shadow = {20}});
    glow(p, {200, 380, 1200, 460}, kGold.light.alpha(0.25f));
    vignette(p, p.box());
}

// The double-up game sets its two cases on the table, below the title. The table has no room for more: a square
// screen shows no more of the room than the cases need.
void goldTable(Picture& p, const Theme& theme) {
    backRoom(p, theme);
    title(p, "FIND THE GOLD", Box::around({800, 222}, 720, 110), {.glow = kShade});
}

void cardTable(Picture& p, const Theme& theme) {
    const Box board = p.box().inset(10, 4);
    panel(p, board, {.tone = theme.tone.dimmed(), .metal = theme.metal, .border = 12, .radius = 36});
    sunburst(p, Box::around(board.at(0.5f, 0.17f), 760, 130), theme.tone.light.alpha(0.6f));

    const Vec2 row = p.box().center() + Vec2{0, 30};
    for (int card = -2; card <= 2; ++card) {
        well(p, Box::around(row + Vec2{card * kCardSpacing, 0}, kCardSpot.width, kCardSpot.height), theme.tone, 16);
    }
    // Above the dealer's card: below it there is no room between the card, which grows when the dealer wins, and the
    // line of advice that the game writes under the row.
    caption(p, "DEALER", Box::around(row + Vec2{-2 * kCardSpacing, -kDealerCaptionRise}, 130, 20),
            {.color = theme.metal.light});

    if (theme.id == kGameplayPumbrel) return; // its torches stand there
    for (const float x : {0.16f, 0.84f}) figure(p, theme.trim, Box::around(board.at(x, 0.14f), kFigureSide));
}

// Only the staff: the fire brings its own bowl. It ends at the picture's middle, above the dealer's caption.
void torch(Picture& p) {
    emblem(p, Path::polygon({{33, 18}, {57, 18}, {50, 88}, {40, 88}}), kWood);
    for (const float y : {18.f, 60.f}) emblem(p, Path::rect({29, y, 32, 13}, 4), kSlate);
}

void addCardTable(const Sheet& sheet, const Theme& theme) {
    sheet.add("background.png", {960, 490}, [&theme](Picture& p) { cardTable(p, theme); });
    sheet.add("logo.png", {520, 110}, [&theme](Picture& p) {
        title(p, theme.face == Face::script ? "Beat the Dealer" : "BEAT THE DEALER", p.box().inset(10),
              {.face = theme.face, .arch = 0.16f});
    });
    if (theme.id == kGameplayPumbrel) sheet.add("torch.png", {90, 180}, torch);
}

void sky(Picture& p, const Theme& theme) {
    bareLandscape(p, p.box(), theme.scenery);
}

void addBackground(Package& package, const Theme& theme, void (*paint)(Picture&, const Theme&),
                   const std::string& game = "double") {
    package.image(theme.setId() + "/background." + game + ".jpg", kBackground,
                  [&theme, paint](Picture& p) { paint(p, theme); });
}

void addDoubleTables(Package& package) {
    for (const kGameplayId machine : kDealers) {
        const Theme& theme = themeOf(machine);
        addBackground(package, theme, dusk);
        addCardTable(sheetsOf(package, machine).under("double-game/"), theme);
    }
    addBackground(package, themeOf(kGameplayNusqeth), dusk);
    addBackground(package, themeOf(kGameplayDontasco), goldTable);

    // These bonus games bring their own foreground.
    for (const kGameplayId machine : {kGameplayNusqeth, kGameplayGrevholm, kGameplayJolvenna}) {
        addBackground(package, themeOf(machine), sky, "bonus");
    }
    addBackground(package, themeOf(kGameplayDontasco), backRoom, "bonus");
}

const Set kSet{"double-tables", addDoubleTables};

} // namespace
} // namespace art
