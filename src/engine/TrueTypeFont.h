#pragma once

#include <memory>
#include <string>

#include "engine/Font.h"
#include "engine/Geometry.h"
#include "engine/Image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

// A font of outlines. It measures in ems and without hinting, so that a layout holds at every size.
class TrueTypeFont final : public Font {
public:
    struct Picture {
        Image image; // white, with a transparent border; empty for a space or a missing glyph
        Rect rect;   // in ems, from the pen on the baseline
    };

    // Throws a FormatError.
    explicit TrueTypeFont(std::string file);
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    float ascent() const;
    float lineHeight() const;
    float advance(char32_t character) const override;
    float kerning(char32_t left, char32_t right) const override;

    Picture rasterise(char32_t character, float pixelsPerEm) const;

private:
    struct Release {
        void operator()(FT_LibraryRec_* handle) const;
        void operator()(FT_FaceRec_* handle) const;
    };

    float toEms(long fontUnits) const;

    std::string bytes; // the face reads from them for as long as it lives
    std::unique_ptr<FT_LibraryRec_, Release> library;
    std::unique_ptr<FT_FaceRec_, Release> face;
};
