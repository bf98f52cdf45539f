// The format of a message box's page: every record of it is read and completed here.

#include "backend/MsgBoxContainer.h"

#include "backend/HelperLogic.h"
#include "backend/JsonLists.h"
#include "core/WritableFile.h"

namespace {

using JSON = HelperJSON;
using rapidjson::Value;

// The server sends a remaining time, which is turned into a moment on the clock as the page is
// read, so the box can stay open without the value going stale. A count of 0 or less gives 0,
// which stands for no expiry.
std::uint32_t readExpireTime(const Value& object) {
    const int secondsLeft = JSON::getInt(object, "expireSecLeft");
    return secondsLeft > 0 ? static_cast<std::uint32_t>(HelperLogic::tsAfter(secondsLeft)) : 0;
}

template <class Pair>
Pair readPair(const Value& object, const char* first, const char* second) {
    return {JSON::getInt(object, first), JSON::getInt(object, second)};
}

// One switch serves both axes: 1 is left or top, 3 is right or bottom, and any other number, 2
// included, is the centre.
template <class Alignment>
Alignment readAlignment(const Value& object, const char* name, Alignment start, Alignment end) {
    switch (JSON::getInt(object, name)) {
        case 1: return start;
        case 3: return end;
        default: return Alignment::center;
    }
}

void readTitle(const Value& object, MsgBoxItemBlock& block) {
    // A channel that is not sent counts as 255, so a title without any colour fields comes out
    // opaque white, as the struct's own default is.
    const auto channel = [&](const char* name) { return static_cast<std::uint8_t>(JSON::getInt(object, name, 255)); };

    block.title = JSON::getString(object, "title");
    block.titleFont = WritableFile::nameIfSafe(JSON::getString(object, "titleFont"));
    // The field's present value is passed as the fallback, which keeps the defaults in the struct
    // alone. The same pattern is used for the other fields whose default is not zero.
    block.titleScale = JSON::getFloat(object, "titleScale", block.titleScale);
    block.titleFillWidth = JSON::getFloat(object, "titleFillWidth", block.titleFillWidth);
    block.titleFillHeight = JSON::getFloat(object, "titleFillHeight", block.titleFillHeight);
    block.titleOffset = readPair<Vec2>(object, "titleOffsetX", "titleOffsetY");
    block.titleAlignH = readAlignment(object, "titleAlignH", Align::left, Align::right);
    block.titleAlignV = readAlignment(object, "titleAlignV", VerticalAlign::top, VerticalAlign::bottom);
    block.titleColor = {channel("titleColorR"), channel("titleColorG"), channel("titleColorB"), channel("titleColorA")};
}

MsgBoxItemBlock readBlock(const Value& object) {
    MsgBoxItemBlock block;
    // The enum has int as its fixed underlying type, so a number without a name is still a valid
    // value and is carried along unchanged. Code that switches on it has to expect such numbers.
    block.widgetType = kMsgBoxWidgetType{JSON::getInt(object, "widgetType")};
    // Without a sent width the block keeps 300, whereas a width sent as 0 means the row's. For the
    // height, 0 is the default as well.
    block.width = JSON::getInt(object, "width", block.width);
    block.height = JSON::getInt(object, "height");
    block.zIndex = JSON::getInt(object, "zIndex");
    block.leftOffset = JSON::getInt(object, "leftOffset");
    block.horizonOffset = JSON::getInt(object, "horizonOffset");

    block.backgroundUrl = JSON::getString(object, "backgroundUrl");
    block.backgroundCrl = JSON::getString(object, "backgroundCrl");
    block.backgroundSize = readPair<Size>(object, "backgroundSizeW", "backgroundSizeH");
    block.backgroundLoader = JSON::getBool(object, "backgroundLoader");

    readTitle(object, block);

    block.rewards = JSON::getCurrency(object, "rewards");
    block.rewardsScale = JSON::getFloat(object, "rewardsScale", block.rewardsScale);
    block.rewardsOffset = readPair<Vec2>(object, "rewardsOffsetX", "rewardsOffsetY");
    block.rewardsCoinsFullView = JSON::getBool(object, "rewardsCoinsFullView");
    block.rewardsMaxWidthView = JSON::getInt(object, "rewardsMaxWidthView");

    block.progressUrl = JSON::getString(object, "progressUrl");
    block.progressCrl = JSON::getString(object, "progressCrl");
    block.progressOffset = readPair<Vec2>(object, "progressOffsetX", "progressOffsetY");
    block.progressValue = JSON::getFloat(object, "progressValue");

    // Kept as sent, like the widget type, even when the number has no name.
    block.action = kMsgBoxActionType{JSON::getInt(object, "action")};
    block.actionUrl = JSON::getString(object, "actionUrl");
    block.actionInnerId = JSON::getString(object, "actionInnerId");
    block.actionVar1 = JSON::getString(object, "actionVar1");
    block.actionVar2 = JSON::getString(object, "actionVar2");
    block.actionVar3 = JSON::getString(object, "actionVar3");
    block.actionVar4 = JSON::getString(object, "actionVar4");
    block.actionVar5 = JSON::getString(object, "actionVar5");
    block.actionVar6 = JSON::getString(object, "actionVar6");

    block.expireTime = readExpireTime(object);
    // Replaces the cache names by paths in place, so it has to follow the reads of both names and
    // run once for each block.
    block.finalizeSetup();
    return block;
}

MsgBoxHeader readHeader(const Value& object) {
    MsgBoxHeader header{.title = JSON::getString(object, "title"),
                        .titleScale = JSON::getFloat(object, "titleScale", 1),
                        .posterUrl = JSON::getString(object, "posterUrl"),
                        .posterCrl = JSON::getString(object, "posterCrl"),
                        .expireTime = readExpireTime(object)};
    // Comes last for the same reason as in readBlock: the poster's name must have been read before
    // it can become a path.
    header.finalizeSetup();
    return header;
}

// A footer has no picture, so there is no cache name to turn into a path.
MsgBoxFooter readFooter(const Value& object) {
    return {.title = JSON::getString(object, "title"),
            .titleScale = JSON::getFloat(object, "titleScale", 1),
            .expireTime = readExpireTime(object)};
}

} // namespace

void MsgBoxHeader::finalizeSetup() {
    posterCrl = WritableFile::pathOf(posterCrl);
}

void MsgBoxItem::finalizeSetup() {
    backgroundCrl = WritableFile::pathOf(backgroundCrl);
}

void MsgBoxItemBlock::finalizeSetup() {
    backgroundCrl = WritableFile::pathOf(backgroundCrl);
    progressCrl = WritableFile::pathOf(progressCrl);
}

// Reads both the rows of a page and its breadcrumbs, which have the same format. A row without a
// size keeps the struct's 100 by 100.
MsgBoxItem HelperJSON::getMsgBoxItem(const Value& object) {
    MsgBoxItem item;
    item.width = getInt(object, "width", item.width);
    item.height = getInt(object, "height", item.height);
    item.backgroundUrl = getString(object, "backgroundUrl");
    item.backgroundCrl = getString(object, "backgroundCrl");
    item.backgroundLoader = getBool(object, "backgroundLoader");
    // Blocks keep the order in which the server sent them; elements that are no objects are passed
    // over.
    for (const Value& block : objectsIn(getMember(object, "blocks"))) item.blocks.push_back(readBlock(block));
    item.finalizeSetup();
    return item;
}

// Each part is read on its own, so a faulty one does not cost the others: when "items" is no
// array, for example, the box has no rows but still has its header, footer and settings.
MsgBoxContainer MsgBoxContainer::read(const Value& page) {
    MsgBoxContainer box;
    box.header = readHeader(JSON::getMember(page, "header"));
    box.footer = readFooter(JSON::getMember(page, "footer"));
    box.breadcrumbs = JSON::getMsgBoxItem(JSON::getMember(page, "breadcrumbs"));
    for (const Value& item : objectsIn(JSON::getMember(page, "items"))) box.items.push_back(JSON::getMsgBoxItem(item));
    // Only read here. Nothing is credited by this, so parsing a page does not change the player's
    // balance.
    box.doRewards = JSON::getCurrency(page, "doRewards");
    box.popupScale = JSON::getFloat(page, "popupScale", box.popupScale);
    box.isHideCloseButton = JSON::getBool(page, "isHideCloseButton");
    box.isRequireAutoDismiss = JSON::getBool(page, "isRequireAutoDismiss");
    box.widgetFbInvites_ignore = stringsIn(JSON::getMember(page, "widgetFbInvites_ignore"));
    return box;
}
