#include "engine/TextLayout.h"

#include "engine/Font.h"
#include "engine/Utf8.h"

namespace {

using Text = std::u32string_view;

// Leaves out control characters too, except for the line feed.
float kerningBefore(Text line, std::size_t index, const Font& font) {
    return index == 0 ? 0 : font.kerning(line[index - 1], line[index]);
}

// How many characters go on a line: at least one. Spaces may hang over its end.
std::size_t countFitting(Text paragraph, const Font& font, float maxWidth) {
    if (maxWidth <= 0) return paragraph.size();
    float pen = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        pen += kerningBefore(paragraph, i, font) + font.advance(paragraph[i]);
        if (pen > maxWidth && i > 0 && paragraph[i] != ' ') return i;
    }
    return paragraph.size();
}

// Answers the line's width.
float addLine(TextLayout& layout, Text line, const Font& font) {
    float pen = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        pen += kerningBefore(line, i, font);
        layout.letters.push_back({line[i], pen, layout.lineCount});
        pen += font.advance(line[i]);
    }
    ++layout.lineCount;
    layout.width = std::max(layout.width, pen);
    return pen;
}

// Takes the next line, and the line feed or the spaces that end it, off the front of the text.
Text takeLine(Text& text, const Font& font, float maxWidth, bool& splitsWord) {
    const Text paragraph = text.substr(0, text.find('\n'));
    const Text fitting = paragraph.substr(0, countFitting(paragraph, font, maxWidth));
    if (fitting.size() == paragraph.size()) {
        text.remove_prefix(std::min(paragraph.size() + 1, text.size()));
        return paragraph;
    }

    const std::size_t space = fitting.rfind(' ');
    splitsWord |= space == Text::npos;
    const Text line = space == Text::npos ? fitting : fitting.substr(0, space + 1);
    text.remove_prefix(line.size());
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

} // namespace

TextLayout TextLayout::of(std::string_view text, const Font& font, Align align, float maxWidth) {
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return character < ' ' && character != '\n'; });
    TextLayout layout;
    std::vector<float> lineWidths;
    for (Text rest = characters; !rest.empty();) {
        lineWidths.push_back(addLine(layout, takeLine(rest, font, maxWidth, layout.splitsWord), font));
    }
    for (Letter& letter : layout.letters) letter.x += (layout.width - lineWidths[letter.line]) * shareBefore(align);
    return layout;
}
