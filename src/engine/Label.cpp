/*
 * Keeps a label's text and has the subclass lay it out when it changes.
 */
#include "engine/Label.h"

Label::Label(std::string text) : string(std::move(text)) {
    // The first layout is left to the subclass, as `layOut` is still pure virtual here.
    setAnchor({0.5, 0.5});
}

void Label::setText(const std::string& text) {
    if (text == string) return;
    string = text;
    layOut();
}
