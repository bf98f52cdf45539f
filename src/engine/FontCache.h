#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/GlyphAtlas.h"

class BitmapFont;

// The fonts that have been read, by file. They stay for the life of the engine.
class FontCache {
public:
    // None, and a warning, if the file is missing or garbled.
    std::shared_ptr<const BitmapFont> bitmap(const std::string& file);
    std::shared_ptr<const TrueTypeFont> trueType(const std::string& file);

    GlyphAtlas& atlas() { return glyphs; }

private:
    std::unordered_map<std::string, std::shared_ptr<const BitmapFont>> bitmapFonts;
    std::unordered_map<std::string, std::shared_ptr<const TrueTypeFont>> trueTypeFonts;
    GlyphAtlas glyphs;
};
