#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Image.h"

// The frame list of a sprite sheet (".plist"): an XML property list whose "frames" dictionary holds, under each frame's
// name, a dictionary of the integers x, y, width, height, trimLeft, trimTop, sourceWidth and sourceHeight.
struct SheetFile {
    struct Frame {
        std::string name;
        PixelRect rect;   // in the texture; frames may share one, and a blank frame's may be empty
        int trimLeft = 0; // the transparent margins that were cut from the source picture
        int trimTop = 0;
        PixelSize source;

        bool operator==(const Frame&) const = default;
    };

    std::vector<Frame> frames;

    // Throws a FormatError.
    static SheetFile read(std::string_view text);
    std::string write() const;
};
