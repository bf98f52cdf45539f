#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

class Shader;
struct SpriteFrame;

// A picture, anchored at its centre and as large as its frame. It keeps its texture even after its sheet is unloaded.
class Sprite : public Node {
public:
    // The frame of that name in a loaded sheet, else the file of that name, else none.
    static Ref<Sprite> create(const std::string& name);
    // Whether `create` would find anything under that name.
    static bool exists(const std::string& name);

    explicit Sprite(std::shared_ptr<const SpriteFrame> frame);

    // The name of the frame or file that is showing.
    const std::string& name() const;
    void setFrame(std::shared_ptr<const SpriteFrame> frame);
    // Where the frame's pixels lie in the node's rectangle: its sheet leaves out the transparent margins.
    Rect visiblePart() const;

    // Mirrors the picture inside its rectangle; children and touches are not affected.
    void setFlippedX(bool flipped) { flippedX = flipped; }
    void setFlippedY(bool flipped) { flippedY = flipped; }

    // None gives the standard one.
    void setShader(std::shared_ptr<Shader> program) { shader = std::move(program); }
    const std::shared_ptr<Shader>& program() const { return shader; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    friend class ClipNode;

    Transform mirrored(const Transform& toWorld) const;

    std::shared_ptr<const SpriteFrame> frame;
    std::shared_ptr<Shader> shader;
    bool flippedX = false;
    bool flippedY = false;
};

// For a sprite: shows the sheet frames one after another and keeps the last. Names that no loaded sheet has are
// skipped.
Action animate(const std::vector<std::string>& frameNames, float secondsPerFrame);
