#include <cstdlib>

#include "engine/formats/FormatError.h"
#include "engine/formats/SheetFile.h"

// Any text is either refused, or a sheet whose frames are safe to cut out.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    try {
        for (const SheetFile::Frame& frame : SheetFile::read({data, size}).frames) {
            if (frame.rect.x < 0 || frame.rect.y + frame.rect.height > kMaxImageSide) std::abort();
            if (frame.trimLeft + frame.rect.width > frame.source.width) std::abort();
        }
    } catch (const FormatError&) {
    }
    return 0;
}
