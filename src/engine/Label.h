#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/TextLayout.h"

// UTF-8 text, anchored at its centre and tinted by the node's colour. Lines break at "\n", and between words where the
// label has a width to keep to.
class Label : public Node {
public:
    const std::string& text() const { return string; }
    void setText(const std::string& text);

protected:
    explicit Label(std::string text);

    // Lays the text out anew and sets the node's size.
    virtual void layOut() = 0;

private:
    std::string string;
};
