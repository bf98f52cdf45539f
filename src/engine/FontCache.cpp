/*
 * Reads each font file the first time it is asked for and hands out the same shared font from then
 * on.
 */
#include "engine/FontCache.h"

#include "engine/Asset.h"
#include "engine/BitmapFont.h"
#include "engine/TrueTypeFont.h"

std::shared_ptr<const BitmapFont> FontCache::bitmap(const std::string& file) {
    const auto parse = [](const std::string& text) { return std::make_shared<BitmapFont>(FontFile::read(text)); };
    // The reference stays good while loading. A failed load leaves an empty pointer here, so the
    // next call tries the file again.
    auto& font = bitmapFonts[file];
    if (!font) font = loadAsset("font", file, parse);
    return font;
}

std::shared_ptr<const TrueTypeFont> FontCache::trueType(const std::string& file) {
    const auto parse = [](std::string bytes) { return std::make_shared<TrueTypeFont>(std::move(bytes)); };
    auto& font = trueTypeFonts[file];
    if (!font) font = loadAsset("font", file, parse);
    return font;
}
