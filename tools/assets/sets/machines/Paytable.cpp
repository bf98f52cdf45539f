// The paytable book. Where a machine puts live icons on a page, the page leaves their places free and writes beside
// them; every other page is laid out here.

#include <stdexcept>

#include "assets/Art.h"
#include "assets/sets/machines/Emblems.h"
#include "assets/sets/machines/Machine.h"
#include "assets/sets/machines/Wording.h"
#include "core/HelperConvertor.h"

namespace art {
namespace {

// The areas of a page are in the book's units, with y growing downwards: the heading ends at 66,
// the body runs from 74 to 450 and the footer from 452 to 480.
constexpr Size kBookSize{880, 500};
constexpr Box kHeading{220, 22, 440, 44};
constexpr Box kBody{62, 74, 756, 376};
constexpr Box kFooter{62, 452, 756, 28};

// The game sets an arrow's picture beside the book's middle and the cross's above it, so each reaches to the edge.
constexpr Size kArrowSize{474, 150};
constexpr Size kCrossSize{940, 124};
constexpr float kButtonSide = 72;

// A machine with more lines than this gets no line pages; the footer of its first page says that
// all ways are played.
constexpr std::size_t kMostLinesShown = 100;
constexpr float kSmallIconScale = 0.5f; // up to this, an icon is part of a sentence

struct Spot {
    SymbolId id;
    Box box;
    // Set for places that come from the model's own icon list. The page then draws the card and
    // the text but not the symbol.
    bool isLive = false;
};

using Spots = std::vector<Spot>;

// The body is painted between the heading and the footer, after the function that made the page
// has returned, so it holds copies of its locals. Only the machine is held by reference.
struct Page {
    std::string heading;
    std::string footer;
    Paint body;
};

Box unite(Box a, Box b) {
    const Vec2 corner{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {corner.x, corner.y, std::max(a.right(), b.right()) - corner.x, std::max(a.bottom(), b.bottom()) - corner.y};
}

// Rows are rounded up, and a last row that is not full is centred. With 7 cells in 3 columns there
// are 3 rows; cell 6 is alone in the last one, so its indent is (3 - 1) / 2 = 1 and it stands in
// the middle column.
Box gridCell(int index, int count, int columns) {
    const int rows = (count + columns - 1) / columns;
    const int row = index / columns;
    const float indent = (columns - std::min(columns, count - row * columns)) / 2.f;
    return kBody.part((index % columns + indent) / columns, 1.f * row / rows, 1.f / columns, 1.f / rows);
}

Box iconBox(const Machine& machine, Vec2 center, float scale) {
    return Box::around(center, machine.ui.iconSize.width * scale, machine.ui.iconSize.height * scale);
}

Spots liveSpots(const Machine& machine, int page) {
    Spots spots;
    for (const PaytableIconStruct& icon : machine.model.logic_paytableIcons) {
        // Icon positions are measured from the middle of the book with y upwards, so y changes
        // sign here: (-200, 100) becomes (240, 150).
        const Vec2 center{kBookSize.width / 2 + icon.position.x, kBookSize.height / 2 - icon.position.y};
        if (icon.page == page) spots.push_back({icon.symbolId, iconBox(machine, center, icon.scale), true});
    }
    return spots;
}

// Compares the top edges exactly, so icons of different scale on the same centre line do not make
// a row. A single icon is not a row either, which keeps its text at its side.
bool isOneRow(const Spots& spots) {
    return spots.size() > 1 &&
           std::ranges::all_of(spots, [&](const Spot& spot) { return spot.box.y == spots[0].box.y; });
}

void card(Picture& p, Box box, const Theme& theme) {
    p.draw(Path::rect(box, 14), {.fill = theme.tone.deep.alpha(0.6f)});
    p.stroke(Path::rect(box, 14), 1.5f, theme.metal.base.alpha(0.45f));
}

void prizeList(Picture& p, const std::vector<Prize>& prizes, Box box) {
    // A step from row to row is 1.2 times the text size and a row is 3.9 times as wide. Three
    // prizes in a box of 120 by 90 get min(25, 30.8, 30) = 25, so the rows step by 30 and fill the
    // height. The first step starts half the total height above the centre, which keeps shorter
    // lists in the middle.
    const float size = std::min({box.h / prizes.size() / 1.2f, box.w / 3.9f, 30.f});
    float y = box.center().y - prizes.size() * size * 0.6f;
    for (const Prize& prize : prizes) {
        const Box row = Box::around({box.center().x, y + size * 0.6f}, size * 3.9f, size * 1.3f);
        paragraph(p, std::to_string(prize.count) + "×", row, size,
                  {.face = Face::bold, .color = kGold.base, .align = 0});
        paragraph(p, HelperConvertor::friendlyNumber(prize.payout, ","), row, size, {.face = Face::bold, .align = 1});
        y += size * 1.2f;
    }
}

// Symbols that pay the same and overlap share one list.
void drawPays(Picture& p, const Machine& machine, const Spots& spots, float listWidth) {
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Spot& spot = spots[i];
        const std::vector<Prize> prizes = prizesOf(machine, spot.id);
        Box icons = spot.box;
        // Two live icons that follow each other and lie closer than an icon's width are taken as a
        // pair. The increment below also skips the second one, so it gets no card of its own. One
        // list speaks for both, so their prizes have to be equal.
        if (spot.isLive && i + 1 < spots.size() && (spots[i + 1].box.center() - icons.center()).length() < icons.w) {
            if (prizesOf(machine, spots[++i].id) != prizes) throw std::runtime_error("overlapping icons pay apart");
            icons = unite(icons, spots[i].box);
        }
        // Live icons in one row have their lists below them; otherwise the list stands to the
        // right, as high as the icon.
        const Box list = spot.isLive && isOneRow(spots) ? Box{icons.x - 16, icons.bottom() + 4, icons.w + 32, 150}
                                                        : Box{icons.right() + 2, icons.y, listWidth, icons.h};
        // The card comes first because it lies under both the icon and the list.
        card(p, unite(icons, list).inset(-3), machine.theme);
        if (!spot.isLive) symbol(p, machine, spot.id, spot.box);
        prizeList(p, prizes, list.inset(6, 2));
    }
}

Page paysPage(const Machine& machine, const Spots& spots, float listWidth) {
    return {"PAYTABLE", payoutText(machine), [=, &machine](Picture& p) { drawPays(p, machine, spots, listWidth); }};
}

Page paysPage(const Machine& machine, const std::string& ids) {
    const int count = static_cast<int>(ids.size());
    // Up to 4 symbols go in 2 columns, up to 9 in 3, and more in 4.
    const int columns = count <= 4 ? 2 : count <= 9 ? 3 : 4;
    Spots spots;
    float listWidth = 0;
    for (int i = 0; i < count; ++i) {
        const Box cell = gridCell(i, count, columns).inset(8);
        const Size icon = machine.ui.iconSize;
        // An icon takes at most half the width of its cell and is not enlarged. In a cell of 236
        // by 172, an icon of 150 by 150 is limited by the width to 118, which leaves 116 for the
        // list. The cells are equal in size, so the last listWidth holds for all of them.
        const float scale = std::min({cell.h / icon.height, cell.w * 0.5f / icon.width, 1.f});
        spots.push_back({ids[i], iconBox(machine, {cell.x + icon.width * scale / 2, cell.center().y}, scale)});
        listWidth = cell.w - icon.width * scale - 2;
    }
    return paysPage(machine, spots, listWidth);
}

void drawFeature(Picture& p, const Machine& machine, const Spot& spot, const Spots& exceptions, bool isColumn) {
    const Box icon = spot.box;
    // In a column the card hangs from the icon with the text below; otherwise it is a band across
    // the body with the text to the right of the icon.
    const Box whole = isColumn ? Box{icon.center().x - 114, icon.y - 14, 228, 320}
                               : Box{kBody.x + 40, icon.center().y - 54, kBody.w - 80, 108};
    card(p, whole, machine.theme);
    if (!spot.isLive) symbol(p, machine, spot.id, icon);

    const TextLook look{.align = isColumn ? 0.5f : 0};
    const Box text = isColumn ? Box{whole.x + 12, icon.bottom() + 4, whole.w - 24, 150}
                              : Box{icon.right() + 14, whole.y + 4, whole.right() - icon.right() - 28, whole.h - 8};
    // Only the wild symbol has exceptions. Their small icons stand inside its sentence, so the
    // text is written in two pieces and "except" is set at the height of the first of them.
    if (spot.id != machine.model.logic_symbolIdWild || exceptions.empty()) {
        return paragraph(p, featureText(machine, spot.id), text, isColumn ? 24 : 27, look);
    }
    paragraph(p, "Stands in for any symbol on a line", {text.x, text.y + 2, text.w, 38}, 27, look);
    paragraph(p, "except", {text.x, exceptions[0].box.center().y - 20, 120, 40}, 27, look);
}

Spots featureSpots(const Machine& machine) {
    const ModelLevel& model = machine.model;
    std::string ids{model.logic_symbolIdBonus, model.logic_symbolIdWild, model.logic_symbolIdScatter};
    std::erase_if(ids, [&](SymbolId id) { return !model.logic_symbolsParams.contains(id); });
    // The experience symbol only fills a place that another symbol left free, so there are at most
    // three bands.
    if (ids.size() < 3 && model.logic_symbolIdExperience != kNoSymbol) ids += model.logic_symbolIdExperience;
    Spots spots;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The bands are centred on the body, 122 apart: three of them lie at 140, 262 and 384.
        // Each is 108 high, which leaves 14 between them.
        const Vec2 center{kBody.x + 118, kBody.center().y + (i - (ids.size() - 1) / 2.f) * 122};
        spots.push_back({ids[i], iconBox(machine, center, 104 / machine.ui.iconSize.height)});
    }
    return spots;
}

Page featuresPage(const Machine& machine, Spots spots, const std::string& footer) {
    if (spots.empty()) spots = featureSpots(machine);
    const auto isSmall = [&](const Spot& spot) { return spot.box.w <= machine.ui.iconSize.width * kSmallIconScale; };
    Spots exceptions;
    // The small icons are copied out before they are erased. Whether the rest form a row is judged
    // without them, since they may stand at another height.
    std::ranges::copy_if(spots, std::back_inserter(exceptions), isSmall);
    std::erase_if(spots, isSmall);
    return {"SPECIAL SYMBOLS", footer, [=, &machine](Picture& p) {
                for (const Spot& spot : spots) drawFeature(p, machine, spot, exceptions, isOneRow(spots));
            }};
}

void drawLine(Picture& p, const Machine& machine, const SlotLineRuleStruct& line, Box box) {
    const int columns = machine.model.logic_slotColsCount;
    const int rows = machine.model.logic_slotRowsCount;
    // The number and the grid are centred together, so the grid moves right by half the label. In
    // a box of 200 by 100 with 5 columns and 3 rows, the label is 34 wide and a cell is min(29.2,
    // 31) = 29.2.
    const float label = std::min(box.w * 0.27f, 34.f);
    const float side = std::min((box.w * 0.9f - label) / columns, (box.h - 7) / rows);
    const Box grid = Box::around(box.center() + Vec2{label / 2, 0}, side * columns, side * rows);
    paragraph(p, std::to_string(line.number), {grid.x - label - 2, box.y, label, box.h}, label * 0.8f,
              {.face = Face::bold, .align = 1});
    p.fill(Path::rect(grid.inset(-1), 2), machine.theme.tone.deep);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Row 0 is the lowest, as line.rows counts from the bottom while y grows downwards.
            const Box cell{grid.x + column * side, grid.bottom() - (row + 1) * side, side, side};
            p.fill(Path::rect(cell.inset(0.7f), side * 0.15f),
                   line.rows[column] == row ? kGold.candy() : Ink{kShine.alpha(0.16f)});
        }
    }
}

Page linesPage(const Machine& machine, int part, int parts) {
    // Each part shows its own run of lines under a heading with the full total. Of 50 lines in 2
    // parts, part 0 shows the first 25 and part 1 the rest, in 6 columns.
    const int count = static_cast<int>(machine.lines.size()) / parts;
    const int columns = count <= 12 ? 4 : count <= 30 ? 6 : count <= 56 ? 8 : 10;
    return {std::to_string(machine.lines.size()) + " LINES", directionText(machine), [=, &machine](Picture& p) {
                for (int i = 0; i < count; ++i)
                    drawLine(p, machine, machine.lines[part * count + i], gridCell(i, count, columns));
            }};
}

Page guidePage(const Machine& machine) {
    const std::vector<std::string> steps{"Choose your bet and the number of lines, then press SPIN.",
                                         directionText(machine), payoutText(machine),
                                         "After a win, you may risk it in the double-up game."};
    return {
        "HOW TO PLAY", "Good luck!", [=, &machine](Picture& p) {
            for (int i = 0; i < std::ssize(steps); ++i) {
                // Four steps give rows of 94 before the inset. More steps would make the rows
                // lower, but not the badge of 68.
                const Box row = gridCell(i, static_cast<int>(steps.size()), 1).inset(30, 7);
                card(p, row, machine.theme);
                badge(p, {row.x + 8, row.y + 6, 68, 68}, {.tone = machine.theme.accent, .text = std::to_string(i + 1)});
                paragraph(p, steps[i], {row.x + 92, row.y, row.w - 104, row.h}, 27, {.align = 0});
            }
        }};
}

// The symbols that pay and have no live icon with their prizes, from the dearest down.
std::string unlistedIds(const Machine& machine) {
    std::string ids =
        machine.model.logic_symbolIdWild + std::string{machine.ordinaryIds.rbegin(), machine.ordinaryIds.rend()};
    std::erase_if(ids, [&](SymbolId id) {
        // Page 1 explains the special symbols without their prizes, so an icon there does not
        // count as listed.
        const auto lists = [=](const PaytableIconStruct& icon) { return icon.page > 1 && icon.symbolId == id; };
        return prizesOf(machine, id).empty() || std::ranges::any_of(machine.model.logic_paytableIcons, lists);
    });
    return ids;
}

// The special symbols come first, then the prizes on as many pages as are left, then the lines.
std::vector<Page> pagesOf(const Machine& machine) {
    constexpr float kLiveListWidth = 132;
    const int pageCount = machine.model.logic_rulesbookPagesCount;
    const bool isRoomy = pageCount > 4;
    const int linePages = machine.lines.size() > kMostLinesShown ? 0 : isRoomy ? 2 : 1;
    // A book of 6 pages with 20 lines has 2 line pages and the guide, so prizes go on pages 2 and
    // 3, lines on 4 and 5, and the guide on 6. With 4 pages there is one line page and no guide,
    // and prizes again end on page 3.
    const int lastPayPage = pageCount - linePages - (isRoomy ? 1 : 0);

    const std::string allWays =
        "All " + std::to_string(machine.lines.size()) + " ways are played. " + directionText(machine);
    std::vector pages{featuresPage(machine, liveSpots(machine, 1), linePages == 0 ? allWays : trickText(machine))};
    std::string ids = unlistedIds(machine);
    for (int page = 2; page <= lastPayPage; ++page) {
        const Spots live = liveSpots(machine, page);
        // The symbols left are divided by the pages left, rounded down, so later pages take the
        // remainder: 7 symbols on 2 pages go as 3 and 4. A page with live icons takes none and
        // leaves its share to the pages after it.
        const std::size_t share = live.empty() ? ids.size() / (lastPayPage - page + 1) : 0;
        pages.push_back(live.empty() ? paysPage(machine, ids.substr(0, share))
                                     : paysPage(machine, live, kLiveListWidth));
        ids.erase(0, share);
    }
    // Symbols can be left over when the last prize page has live icons, since that page takes none
    // from ids.
    if (!ids.empty()) throw std::runtime_error(machine.theme.setId() + " has no room for the prizes of " + ids);
    for (int part = 0; part < linePages; ++part) pages.push_back(linesPage(machine, part, linePages));
    if (isRoomy) pages.push_back(guidePage(machine));
    return pages;
}

void roundButton(Picture& p, Box box, const Tone& tone, const char* mark, float degrees) {
    const Box room = badge(p, box, {.tone = tone});
    // The mark is turned before it is fitted, so the turned shape is what fills the room. Half a
    // turn makes the arrow point left, and 45 degrees make a cross of the plus.
    emblem(p, Path::parse(mark).rotated(degrees).fitted(room.scaled(0.85f)), kPearl);
}

void addButtons(Package& package, const std::string& folder) {
    constexpr const char* kArrow = "M 0 0 L 34 0 L 80 50 L 34 100 L 0 100 L 44 50 Z";
    constexpr const char* kPlus =
        "M 36 0 L 64 0 L 64 36 L 100 36 L 100 64 L 64 64 L 64 100 L 36 100 L 36 64 L 0 64 L 0 36 L 36 36 Z";
    constexpr float kHalf = kButtonSide / 2;
    package.image(folder + "button-prev.png", kArrowSize, [](Picture& p) {
        roundButton(p, Box::around({kHalf, kHalf}, kButtonSide), kSapphire, kArrow, 180);
    });
    package.image(folder + "button-next.png", kArrowSize, [](Picture& p) {
        roundButton(p, Box::around({p.width() - kHalf, kHalf}, kButtonSide), kSapphire, kArrow, 0);
    });
    package.image(folder + "button-close.png", kCrossSize, [](Picture& p) {
        roundButton(p, Box::around({p.width() - 54, kHalf}, kButtonSide), kRuby, kPlus, 45);
    });
}

} // namespace

void addPaytable(Package& package, const Machine& machine) {
    const Theme& theme = machine.theme;
    const std::string folder = theme.setId() + "/gamerules/";
    package.image(folder + "back.png", kBookSize, [&](Picture& p) {
        panel(p, p.box(), {.tone = theme.tone.dimmed().dimmed(), .metal = theme.metal, .border = 13});
    });
    addButtons(package, folder);
    // The list of pages lasts only as long as this loop, so each paint function keeps a copy of
    // its page. The panel is in back.png alone; a page holds just its heading, body and footer.
    for (int number = 1; const Page& page : pagesOf(machine)) {
        package.image(folder + "page" + std::to_string(number++) + ".png", kBookSize, [&theme, page](Picture& p) {
            title(p, page.heading, kHeading, {.face = theme.face == Face::script ? Face::serif : theme.face});
            page.body(p);
            paragraph(p, page.footer, kFooter, 21, {.color = kGold.light});
        });
    }
}

} // namespace art
