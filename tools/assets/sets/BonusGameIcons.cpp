/*
 * Draws a round icon for each theme that has a bonus game set, then two more whose subject, tone
 * and title are given by hand. The set runs addIcons, which names each picture and hands the sheet
 * a painter; all of them end in bonusIcon. A theme's painter holds it by reference, so the theme
 * must live until the painting is done.
 */
#include "app/CfgGameplay.h"
#include "assets/Art.h"
#include "assets/sets/machines/Emblems.h"

namespace art {
namespace {

constexpr Size kIconSize{220, 220};

// Round, to be told from the machines.
void bonusIcon(Picture& p, const Subject& what, Tone tone, const std::string& name, Face face) {
    const Box middle = badge(p, p.box().inset(8).moved(0, -4), {.tone = tone, .points = 24});
    sunburst(p, middle.scaled(1.3f), kShine.alpha(0.5f));
    // The subject ends at 0.68 of the height and the ribbon starts at 0.66, so the ribbon comes
    // last and covers its foot.
    subject(p, what, p.box().part(0.23f, 0.14f, 0.54f, 0.54f), face);
    ribbon(p, p.box().part(0, 0.66f, 1, 0.29f), {.text = name, .face = face});
}

void addIcons(Package& package) {
    const Sheet games = package.sheet(kIconsSheet).under("bonusgameicons/");
    for (const Theme& theme : allThemes()) {
        if (CfgGameplay::getBonusGameSetId(static_cast<kBonusGameId>(theme.id)).empty()) continue;
        games.add(theme.setId() + ".png", kIconSize,
                  [&theme](Picture& p) { bonusIcon(p, theme.bonus, theme.tone, theme.title(), theme.face); });
    }
    games.add("nine-cards.png", kIconSize,
              [](Picture& p) { bonusIcon(p, "joker", kEmerald, "NINE CARDS", Face::heavy); });
    games.add("wheel-of-fortune.png", kIconSize,
              [](Picture& p) { bonusIcon(p, "ferris-wheel", kAmethyst, "LUCKY WHEEL", Face::heavy); });
}

const Set kSet{"bonus-game-icons", addIcons};

} // namespace
} // namespace art
