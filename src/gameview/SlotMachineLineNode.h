#pragma once

#include <string>

#include "engine/Node.h"
#include "slot/SymbolId.h"

class GameEventsProtocol;
class ModelLevel;
class SlotMachineIconNode;

// One reel. At rest it shows its column of the model; a spin slides a strip of symbols through the window and ends on
// that column again. Fixed cells stand in front and stay where they are. Rows count from the bottom.
class SlotMachineLineNode : public Node {
public:
    static Ref<SlotMachineLineNode> create(GameEventsProtocol* events, int column);

    // With `zeroStateShift`, half a cell lower while the column stands between two symbols.
    static Vec2 getIconPosition(const ModelLevel& model, int column, int row, bool zeroStateShift);
    // From one row to the next.
    static float getRowPitch();

    void redrawCurrentIconsStates(bool redrawMoving, bool redrawFixed);
    SlotMachineIconNode* getSlotIconAtRowIndex(int row) const;

    // `length` is in cells, and no less than the number of rows.
    void doSpinWithLength(int length);
    bool getIsSpiningInProcess() const { return isSpinning; }

    void playActionMoveForIcon(int row, Vec2 delta, float seconds, float wait);
    void playActionMoveForAllIcons(Vec2 delta, float seconds, float wait);
    void playActionDropForIcon(int row, float seconds, float wait);
    void playActionDropForAllIcons(float seconds, float wait);

    void disableHighlight();

private:
    int getIconTagAtRowIndex(int row) const;
    bool isAllFixed() const;

    void addStrip(int length, bool isReversed);
    void addResult(int length, bool isReversed);
    SymbolId nextStripSymbol(int index) const;
    void onSpinAnimationComplete();
    bool announceSpecialSymbol(int row);
    bool enableHighlight(const std::string& kind);

    GameEventsProtocol* protocol = nullptr;
    ModelLevel* model = nullptr;
    int column = 0;
    Node* iconsLayer = nullptr;
    Node* frontLayer = nullptr;
    Weak<Node> highlight;
    bool isSpinning = false;
};
