/*
 * Turns the text of a bitmap font into a `FontFile` and back. `read` cuts the text into lines,
 * makes a `Record` of each and lets `readInto` copy the fields of the tags it knows; checks that
 * need the whole font wait until the last line. A `Record` holds only views, so the text must
 * outlive it. `write` produces the same tags and keys that `read` looks for.
 */
#include "engine/formats/FontFile.h"

#include <charconv>
#include <sstream>

#include "engine/formats/FormatError.h"

namespace {

constexpr int kLastCharacter = 0x10FFFF;

// Takes what comes before the first of the `delimiters`, and the delimiter, off the front of `text`.
std::string_view takeUntil(std::string_view& text, std::string_view delimiters) {
    const std::string_view taken = text.substr(0, text.find_first_of(delimiters));
    // Without a delimiter everything is taken, and the minimum keeps the removal within the text:
    // "a b" leaves "b", "a" leaves nothing.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

// One line: a tag and its pairs.
class Record {
public:
    // From `page id=0 file="my font.png"` come the tag `page` and the pairs `id`, `0` and `file`,
    // `my font.png`. A quoted value runs to the next quote, so it may hold spaces. What follows
    // the last pair without an equals sign is dropped.
    explicit Record(std::string_view line) : tag(takeUntil(line, " ")) {
        while (line.find('=') != std::string_view::npos) {
            line.remove_prefix(line.find_first_not_of(' '));
            const std::string_view key = takeUntil(line, "=");
            const bool isQuoted = line.starts_with('"');
            if (isQuoted) line.remove_prefix(1);
            pairs.emplace_back(key, takeUntil(line, isQuoted ? "\"" : " "));
        }
    }

    bool is(std::string_view name) const { return tag == name; }

    // If a key occurs twice, the first one counts.
    std::string_view text(std::string_view key) const {
        for (const auto& [name, value] : pairs) {
            if (name == key) return value;
        }
        throw FormatError("\"" + std::string(key) + "\" is missing");
    }

    // The whole value must be a number: "12px" fails because parsing stops at the "p", and an
    // empty value fails too. The default limits allow negative offsets and kerning.
    int number(std::string_view key, int least = -kMaxImageSide, int most = kMaxImageSide) const {
        const std::string_view digits = text(key);
        int value = 0;
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
        if (error != std::errc{} || end != digits.end() || value < least || value > most) {
            throw FormatError("\"" + std::string(key) + "\" has an impossible value");
        }
        return value;
    }

    char32_t character(std::string_view key) const { return static_cast<char32_t>(number(key, 0, kLastCharacter)); }

private:
    std::string_view tag;
    std::vector<std::pair<std::string_view, std::string_view>> pairs;
};

// Lines with other tags, and empty ones, change nothing. A repeated character or kerning pair
// replaces the earlier one.
void readInto(FontFile& font, const Record& record) {
    if (record.is("info")) {
        font.face = record.text("face");
        font.size = record.number("size");
    } else if (record.is("common")) {
        // At least 1, so that a height of 0 in `read` can only mean that no "common" line came.
        font.lineHeight = record.number("lineHeight", 1);
        font.base = record.number("base");
        font.pageSize = {record.number("scaleW", 1), record.number("scaleH", 1)};
    } else if (record.is("page")) {
        if (!font.page.empty()) throw FormatError("it has more than one page");
        font.page = record.text("file");
    } else if (record.is("char")) {
        font.glyphs[record.character("id")] = {
            .rect = {record.number("x"), record.number("y"), record.number("width"), record.number("height")},
            .offsetX = record.number("xoffset"),
            .offsetY = record.number("yoffset"),
            .advance = record.number("xadvance"),
        };
    } else if (record.is("kerning")) {
        font.kerning[{record.character("first"), record.character("second")}] = record.number("amount");
    }
}

} // namespace

FontFile FontFile::read(std::string_view text) {
    FontFile font;
    // A font that promises no count must still have one glyph.
    std::size_t promisedGlyphs = 1;
    while (!text.empty()) {
        // Windows line ends give an extra empty line between "\r" and "\n", which has no tag and
        // is ignored.
        const Record record(takeUntil(text, "\r\n"));
        if (record.is("chars")) promisedGlyphs = static_cast<std::size_t>(record.number("count", 1, kLastCharacter));
        readInto(font, record);
    }

    if (font.lineHeight == 0 || font.page.empty()) throw FormatError("it is not a bitmap font");
    // Repeated characters count once, as the map holds one glyph for each. More glyphs than
    // promised are accepted.
    if (font.glyphs.size() < promisedGlyphs) throw FormatError("it is cut short");
    // Checked last, because "char" lines may stand before the "common" line that gives the page
    // size.
    for (const auto& [character, glyph] : font.glyphs) {
        if (!glyph.rect.fitsIn(font.pageSize)) throw FormatError("a glyph lies outside the page");
    }
    return font;
}

std::string FontFile::write() const {
    std::ostringstream text;
    text << "info face=\"" << face << "\" size=" << size << '\n';
    text << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << pageSize.width
         << " scaleH=" << pageSize.height << " pages=1\n";
    text << "page id=0 file=\"" << page << "\"\n";
    text << "chars count=" << glyphs.size() << '\n';
    // The maps are sorted, so equal fonts give equal text. The conversion makes the stream print
    // the character's number: "A" becomes 65.
    for (const auto& [character, glyph] : glyphs) {
        text << "char id=" << std::uint32_t{character} << " x=" << glyph.rect.x << " y=" << glyph.rect.y
             << " width=" << glyph.rect.width << " height=" << glyph.rect.height << " xoffset=" << glyph.offsetX
             << " yoffset=" << glyph.offsetY << " xadvance=" << glyph.advance << " page=0\n";
    }
    for (const auto& [pair, amount] : kerning) {
        text << "kerning first=" << std::uint32_t{pair.first} << " second=" << std::uint32_t{pair.second}
             << " amount=" << amount << '\n';
    }
    return text.str();
}
