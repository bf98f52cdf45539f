/*
 * Creates labels in the tint of GameplayUI, fades them, and fits a font size to the length of a
 * text.
 */
#include "core/HelperLabel.h"

#include <algorithm>

#include "app/GameplayUI.h"
#include "engine/TrueTypeLabel.h"

namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx and are skipped, so a
// two-byte letter counts once.
int countCharacters(const std::string& utf8) {
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(utf8, startsCharacter));
}

} // namespace

Ref<BitmapLabel> HelperLabel::create(const std::string& text, const std::string& font, float scale, Align align,
                                     int width) {
    auto label = BitmapLabel::create(text, font, align, static_cast<float>(width));
    if (!label) return nullptr;
    label->setScale(scale);
    label->setColor(GameplayUI::I().labelColor);
    return label;
}

Ref<BitmapLabel> HelperLabel::create(const std::string& text, float scale) {
    return create(text, GameplayUI::I().fontName, scale);
}

Ref<BitmapLabel> HelperLabel::create(const std::string& text) {
    return create(text, GameplayUI::I().labelScale);
}

void HelperLabel::fadeAnimated(Label* label, float duration, int opacityFrom, int opacityTo) {
    // A fade still running would go on changing the opacity set below.
    label->stopActions();
    label->setOpacity(opacityFrom);
    label->run(fadeTo(duration, opacityTo));
}

void HelperLabel::setFontAutoSize(TrueTypeLabel* label, int lengthA, float sizeA, int lengthB, float sizeB) {
    const int length = countCharacters(label->text());
    float size = length <= lengthA ? sizeA : sizeB;
    // With 10 characters at size 30 and 20 at size 20, a text of 15 gets 30 - 10 / 10 * 5 = 25.
    // Both bounds are strict, so the division is reached only when lengthB exceeds lengthA.
    if (length > lengthA && length < lengthB) {
        size = sizeA + (sizeB - sizeA) / static_cast<float>(lengthB - lengthA) * static_cast<float>(length - lengthA);
    }
    if (size != label->fontSize()) label->setFontSize(size);
}
