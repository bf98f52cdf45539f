/*
 * Turns sprite sheets into named frames and finds a name across all of them. `addSheet` cuts the
 * listed frames out of the sheet's texture and puts the finished sheet at the front. `find`
 * searches from the front, so the order of `sheets` decides between equal names.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/Asset.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "engine/formats/SheetFile.h"

namespace {

SpriteFrame cutOut(const SheetFile::Frame& frame, const std::shared_ptr<Texture>& texture) {
    if (!frame.rect.fitsIn(texture->size())) throw FormatError("a frame lies outside the texture");
    // The sheet gives the margin at the top, but the content is placed from the bottom: a source
    // 100 high, trimmed by 10 above a rectangle of 70, leaves 20.
    const int trimBottom = frame.source.height - frame.trimTop - frame.rect.height;
    return {
        .name = frame.name,
        .region = TextureRegion::of(texture, frame.rect),
        .size = {frame.source.width, frame.source.height},
        .content = {{frame.trimLeft, trimBottom}, {frame.rect.width, frame.rect.height}},
    };
}

} // namespace

bool SpriteFrameCache::addSheet(const std::string& propertyList, const std::string& textureFile) {
    return loadAsset("sheet", propertyList, [&](const std::string& text) {
        const SheetFile file = SheetFile::read(text);
        const auto texture = Engine::textures().load(textureFile);
        if (!texture) return false;

        Sheet sheet{propertyList, {}};
        for (const SheetFile::Frame& frame : file.frames) {
            // Within one sheet, a later frame replaces an earlier one of the same name.
            sheet.frames[frame.name] = std::make_shared<SpriteFrame>(cutOut(frame, texture));
        }
        // Done only once all frames are cut, so a reload that fails leaves the old sheet in place.
        removeSheet(propertyList);
        sheets.insert(sheets.begin(), std::move(sheet));
        return true;
    });
}

void SpriteFrameCache::removeSheet(const std::string& propertyList) {
    std::erase_if(sheets, [&](const Sheet& sheet) { return sheet.propertyList == propertyList; });
}

std::shared_ptr<const SpriteFrame> SpriteFrameCache::find(const std::string& name) const {
    for (const Sheet& sheet : sheets) {
        // Ownership is shared, so a frame found here outlives the removal of its sheet.
        if (const auto frame = sheet.frames.find(name); frame != sheet.frames.end()) return frame->second;
    }
    return nullptr;
}
