/*
 * Lays the picked drawings out in rows on one sheet and writes a label under each. The layout is
 * tried at smaller and smaller scales until it is low enough, then the thumbnails are painted in
 * parallel, each into its own picture. Only afterwards are they drawn onto the shared sheet, one
 * by one on the calling thread.
 */
#include "assets/pack/ContactSheet.h"

#include <stdexcept>

#include "assets/paint/Lettering.h"

namespace art {
namespace {

constexpr float kWidth = 1800;
constexpr float kMostHeight = 1800;
constexpr float kLongestSide = 880;
constexpr float kNarrowestCell = 72;
constexpr float kGap = 8;
constexpr float kLabelHeight = 28;
constexpr float kSmallestScale = 0.1f;

// Fills rows from left to right. A drawing shrinks by the scale or down to a longest side of 880,
// whichever is smaller: 1760 by 400 becomes 880 by 200 at scale 1. Two such cells and three gaps
// take 1784, so they still share a row.
std::vector<Box> layOut(const std::vector<const Drawing*>& drawings, float scale) {
    std::vector<Box> boxes;
    Vec2 pen{kGap, kGap};
    float rowHeight = 0;
    for (const Drawing* drawing : drawings) {
        const Size size =
            drawing->size * std::min(scale, kLongestSide / std::max(drawing->size.width, drawing->size.height));
        // A narrow picture gets a cell of 72 to leave room for its label, and is centred in it:
        // one 40 wide starts 16 further right.
        const float cell = std::ceil(std::max(size.width, kNarrowestCell));
        if (pen.x + cell + kGap > kWidth) pen = {kGap, pen.y + std::exchange(rowHeight, 0) + kLabelHeight + kGap};
        boxes.push_back({std::floor(pen.x + (cell - size.width) / 2), pen.y, size.width, size.height});
        pen.x += cell + kGap;
        rowHeight = std::max(rowHeight, std::ceil(size.height));
    }
    return boxes;
}

// Needs at least one box, which is why contactSheet() refuses an empty selection before it lays
// anything out.
float heightOf(const std::vector<Box>& boxes) {
    return std::ranges::max(boxes, {}, &Box::bottom).bottom() + kLabelHeight + kGap;
}

// A name without a slash stays whole, because npos + 1 is 0.
std::string labelOf(const Drawing& drawing) {
    return std::string{drawing.name, drawing.name.rfind('/') + 1} + '\n' +
           std::to_string(std::lround(drawing.size.width)) + 'x' + std::to_string(std::lround(drawing.size.height));
}

} // namespace

Picture contactSheet(const Package& package, const Selection& selection) {
    std::vector<const Drawing*> drawings;
    for (const auto& [name, output] : package.outputs()) {
        for (const Drawing& drawing : output.drawings) {
            if (selection.picks(output, drawing)) drawings.push_back(&drawing);
        }
    }
    if (drawings.empty()) throw std::runtime_error("no picture is picked");

    // Falls by 8% a step until the sheet fits. After 28 steps, at about 0.097, it stops in any
    // case, and the sheet comes out as tall as its rows need.
    float scale = 1;
    while (scale > kSmallestScale && heightOf(layOut(drawings, scale)) > kMostHeight) scale *= 0.92f;
    const std::vector<Box> boxes = layOut(drawings, scale);

    std::vector<std::optional<Picture>> thumbnails(drawings.size());
    std::vector<std::function<void()>> jobs;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        jobs.push_back([&, i] {
            Picture& thumbnail = thumbnails[i].emplace(Size{boxes[i].w, boxes[i].h});
            thumbnail.fill(0x3b3358);
            thumbnail.draw(render(*drawings[i]), thumbnail.box());
        });
    }
    runInParallel(jobs);

    Picture sheet{{kWidth, heightOf(boxes)}};
    sheet.fill(0x282240);
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const Box box = boxes[i];
        sheet.draw(*thumbnails[i], thumbnails[i]->box().moved(box.x, box.y));
        // Centred on the picture's lower edge, then moved down by half its height, so that the
        // label starts where the picture ends.
        const Box label = Box::around(box.at(0.5f, 1), std::max(box.w, kNarrowestCell), kLabelHeight);
        paragraph(sheet, labelOf(*drawings[i]), label.moved(0, kLabelHeight / 2), 12);
    }
    return sheet;
}

} // namespace art
