/*
 * Collects cells column by column, then draws them as a chain of pictures, one from each point
 * towards the next, with a short piece at both ends. Points must be added from left to right
 * before drawing; drawing doesn't clear them.
 */
#include "gameview/SMWinLineConnectorNode.h"

#include <array>
#include <cstdlib>

#include "gameview/HelperUI.h"
#include "gameview/SlotMachineNode.h"
#include "widgets/Pictures.h"

namespace {

constexpr int kLinesPerOffset = 8;
constexpr std::array kOffsets{0, 10, -10, 20, -20, 30, -30};
constexpr float kEndScale = 0.66f;

Vec2 offsetOf(int line) {
    const int group = line / kLinesPerOffset;
    if (group < 0) return {};
    const int offset = kOffsets[group % kOffsets.size()];
    return {0, line % 2 ? -offset : offset};
}

} // namespace

void SMWinLineConnectorNode::addPoints(const SlotMachineNode& view, std::span<const int> rows) {
    int column = 0;
    for (const int row : rows) addPoint(view.getCellPosition(column++, row), row);
}

void SMWinLineConnectorNode::drawConnection(int line, bool lineColour, bool withOffset, bool blink) {
    if (points.empty()) return;

    // The offset moves the chain, and each piece in it once more.
    const Vec2 offset = withOffset ? offsetOf(line) : Vec2{};
    Node* chain = add(make<Node>(), offset);
    // `rise` is the change of row to the next point: its size picks the picture, and a positive
    // one is flipped.
    const auto addPiece = [&](const Point& from, int rise) {
        Sprite* piece = chain->add(picture("gameplay/slot-winline-connector" + std::to_string(std::abs(rise)) + ".png"),
                                   from.position + offset);
        piece->setFlippedY(rise > 0);
        HelperUI::runWinLinePathAnimation(lineColour ? kWinLinePathLineColor : GameplayUI::I().tuneIntB, piece, line);
        if (blink) startBlinkSprite(piece);
        return piece;
    };

    // The lead-in is mirrored to reach out before the first point.
    Sprite* leadIn = addPiece(points.front(), 0);
    leadIn->setScaleX(kEndScale);
    leadIn->setFlippedX(true);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) addPiece(points[i], points[i + 1].row - points[i].row);
    addPiece(points.back(), 0)->setScaleX(kEndScale);
}

void SMWinLineConnectorNode::startBlinkSprite(Node* sprite) {
    sprite->run(forever(sequence(fadeTo(0.2f, 192), fadeTo(0.2f, 255))));
}
