/*
 * Tests sheets, fonts and texture containers by writing a value, reading it back and then spoiling
 * the result, which must end in FormatError. Most spoiled inputs differ from a good one by a
 * single edit, so a refusal can be traced to the rule that the edit breaks.
 */
#include "engine/formats/FormatError.h"
#include "support/DrawingRig.h"

namespace {

constexpr TextureKey kKey{0x00112233, 0x44556677, 0x8899AABB, 0xCCDDEEFF};

// Changes the first match only. If there is none, find gives npos and replace throws
// std::out_of_range, so a test can't go on with an unchanged text.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

} // namespace

TEST(SheetFile, ReadsWhatItWroteAndRefusesNonsense) {
    const SheetFile sheet{{{"a&b.png", {1, 2, 30, 40}, 5, 6, {70, 80}}, {"null.png", {}, 0, 0, {1, 1}}}};
    const std::string text = sheet.write();
    EXPECT_EQ(SheetFile::read(text).frames, sheet.frames);

    // The width of 34 is one too small: the frame is 30 wide and starts 5 in, so it needs 35.
    for (const std::string& bad : {text.substr(0, text.size() / 2), replaced(text, ">30<", ">-30<"),
                                   replaced(text, ">70<", ">34<"), replaced(text, ">1<", ">2147483647<"),
                                   replaced(text, ">40<", ">4x<"), replaced(text, "trimTop", "top"), std::string()}) {
        EXPECT_THROW(SheetFile::read(bad), FormatError) << bad;
    }
}

TEST(FontFile, ReadsWhatItWroteAndRefusesNonsense) {
    const FontFile font{"Two Words",
                        30,
                        32,
                        25,
                        "a page.png",
                        {64, 64},
                        {{U'A', {{1, 2, 13, 4}, -1, 6, 7}}, {U'€', {{}, 0, 0, 9}}},
                        {{{U'A', U'€'}, -3}}};
    const std::string text = font.write();
    EXPECT_EQ(FontFile::read(text), font);
    // Extra spaces, an added attribute and a CRLF line end must not alter what is read.
    EXPECT_EQ(FontFile::read(replaced(text, "pages=1\n", "  pages=1  packed=0\r\n")), font);

    // The glyph starts at x = 1, so a width of 64 would end at 65 on a page 64 wide.
    for (const std::string& bad : {text.substr(0, text.rfind("char id")), replaced(text, "width=13", "width=64"),
                                   replaced(text, "xadvance=7", "xadvance=99999999"), replaced(text, "common", "rare"),
                                   text + "page id=1 file=\"second.png\"", std::string()}) {
        EXPECT_THROW(FontFile::read(bad), FormatError) << bad;
    }
}

TEST(TextureContainer, IsReproducibleAndNeverSharesANonce) {
    const Image image = stripes({6, 3}, {kRed, kClear});
    const std::string file = TextureContainer::write(image, kKey);
    EXPECT_EQ(TextureContainer::read(file, kKey).pixels, image.pixels);
    EXPECT_EQ(TextureContainer::measure(file, kKey), image.size);
    EXPECT_EQ(TextureContainer::write(image, kKey), file);
    // Equal images give equal files, so the nonce in bytes 12 to 23 can't be random. It has to
    // differ when the pixels do, because the key is the same.
    EXPECT_NE(TextureContainer::write(stripes({6, 3}, {kBlue}), kKey).substr(12, 12), file.substr(12, 12));
}

TEST(TextureContainer, NoticesAWrongKeyAndAnyChangeOrCut) {
    const std::string file = TextureContainer::write(stripes({6, 3}, {kRed}), kKey);
    EXPECT_THROW(TextureContainer::read(file, {}), FormatError);
    // Flips the lowest bit of each byte in turn and also cuts the file before it. Even measure,
    // which returns just the size, must refuse a change anywhere in the file.
    for (std::size_t i = 0; i < file.size(); ++i) {
        std::string changed = file;
        changed[i] ^= 1;
        EXPECT_THROW(TextureContainer::measure(changed, kKey), FormatError) << i;
        EXPECT_THROW(TextureContainer::measure(file.substr(0, i), kKey), FormatError) << i;
    }

    // The key is right and nothing is damaged, but the size claims 24 pixels and the image holds
    // 18.
    const Image tooFewPixels{{6, 4}, stripes({6, 3}, {kRed}).pixels};
    EXPECT_THROW(TextureContainer::read(TextureContainer::write(tooFewPixels, kKey), kKey), FormatError);
}

TEST(TextureContainer, KeyIsThirtyTwoHexDigits) {
    EXPECT_EQ(TextureContainer::parseKey("00112233445566778899aabbCCDDEEFF"), kKey);
    EXPECT_FALSE(TextureContainer::parseKey("00112233"));
    // This one has 32 characters, so it is the dash that is refused and not the length.
    EXPECT_FALSE(TextureContainer::parseKey("0011223344556677889-aabbccddeeff"));
}
