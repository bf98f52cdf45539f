/*
 * Reads and writes the frame list of a sprite sheet as an XML property list. Both directions take
 * their keys from `fieldsOf`, so a field added there is read and written alike. `read` finds the
 * "frames" dictionary and has `readFrame` fill and check each entry; `write` builds the same tree
 * with `appendUnder`.
 */
#include "engine/formats/SheetFile.h"

#include <charconv>
#include <sstream>

#include <pugixml.hpp>

#include "engine/formats/FormatError.h"

namespace {

// The integers of a frame under their keys, for reading or for writing.
auto fieldsOf(auto& frame) {
    // These point into the frame, which must outlive them. For a const frame, as in `write`, they
    // are pointers to const.
    return std::array{
        std::pair{"x", &frame.rect.x},
        std::pair{"y", &frame.rect.y},
        std::pair{"width", &frame.rect.width},
        std::pair{"height", &frame.rect.height},
        std::pair{"trimLeft", &frame.trimLeft},
        std::pair{"trimTop", &frame.trimTop},
        std::pair{"sourceWidth", &frame.source.width},
        std::pair{"sourceHeight", &frame.source.height},
    };
}

// In a property list a value is the sibling after its key. A value of another type is reported as
// missing, and so is anything sought in a null node, such as when the document has no "plist".
pugi::xml_node valueUnder(pugi::xml_node dictionary, std::string_view key, std::string_view type) {
    for (const pugi::xml_node entry : dictionary.children("key")) {
        if (entry.child_value() == key && entry.next_sibling().name() == type) return entry.next_sibling();
    }
    throw FormatError("\"" + std::string(key) + "\" is missing");
}

int integerUnder(pugi::xml_node dictionary, std::string_view key) {
    const std::string_view digits = valueUnder(dictionary, key, "integer").child_value();
    int value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    if (error != std::errc{} || end != digits.end()) throw FormatError("\"" + std::string(key) + "\" is no integer");
    return value;
}

SheetFile::Frame readFrame(pugi::xml_node key) {
    SheetFile::Frame frame;
    frame.name = key.child_value();
    for (const auto& [name, field] : fieldsOf(frame)) *field = integerUnder(key.next_sibling(), name);

    // Where the kept part lies in the source picture. With a source 100 wide and a `trimLeft` of
    // 10, the frame may be at most 90 wide.
    const PixelRect kept{frame.trimLeft, frame.trimTop, frame.rect.width, frame.rect.height};
    // The texture's size is unknown here, so the rectangle is held only to the largest side an
    // image may have.
    if (!frame.source.isSane() || !kept.fitsIn(frame.source) || !frame.rect.fitsIn({kMaxImageSide, kMaxImageSide})) {
        throw FormatError("a frame has impossible measures");
    }
    return frame;
}

// Returns the empty value node for the caller to fill. Nodes are handles, so changes to a copy
// reach the document.
pugi::xml_node appendUnder(pugi::xml_node dictionary, const char* key, const char* type) {
    dictionary.append_child("key").text() = key;
    return dictionary.append_child(type);
}

} // namespace

SheetFile SheetFile::read(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) {
        throw FormatError("it is not a property list");
    }
    const pugi::xml_node list = valueUnder(document.child("plist").child("dict"), "frames", "dict");

    SheetFile sheet;
    // Frames keep the order of the file, and equal names are not merged.
    for (const pugi::xml_node key : list.children("key")) sheet.frames.push_back(readFrame(key));
    return sheet;
}

std::string SheetFile::write() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    const pugi::xml_node list = appendUnder(root.append_child("dict"), "frames", "dict");
    for (const Frame& frame : frames) {
        const pugi::xml_node entry = appendUnder(list, frame.name.c_str(), "dict");
        for (const auto& [name, field] : fieldsOf(frame)) appendUnder(entry, name, "integer").text() = *field;
    }

    std::ostringstream text;
    document.save(text);
    return text.str();
}
