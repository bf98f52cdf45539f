#include "engine/BitmapFont.h"
#include "engine/TextLayout.h"
#include "engine/formats/FormatError.h"

// Any text is either refused, or a font that can lay out that very text.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    try {
        const BitmapFont font(FontFile::read({data, size}));
        TextLayout::of({data, size}, font, Align::center, 40);
    } catch (const FormatError&) {
    }
    return 0;
}
