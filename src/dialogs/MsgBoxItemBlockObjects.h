#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

class Label;
struct MsgBoxItem;
struct MsgBoxItemBlock;

// The nodes that show one basic block of a message box. They belong to the block's row, and any may be absent.
struct MsgBoxItemBlockObjects {
    // The tap area is left without a listener.
    static MsgBoxItemBlockObjects draw(const MsgBoxItem& item, const MsgBoxItemBlock& block, Node* row);

    Node* background = nullptr;
    Node* rewards = nullptr;
    Label* title = nullptr;
    Node* progress = nullptr;
    Node* tapArea = nullptr;
};

// The pieces that rows, blocks and the cells of the friends grid share, each centred on its position.

// An empty size leaves the picture at its own.
Ref<Node> msgBoxPicture(const std::string& url, const std::string& path, Size size, bool showsLoader = false);
// In the block's style, for a block of this size. A font that the game lacks gives way to the usual one.
Ref<Label> msgBoxTitle(const std::string& text, const std::string& font, const MsgBoxItemBlock& block, Size size);
Ref<Node> msgBoxTapArea(Size size);
