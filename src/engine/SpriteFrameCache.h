#pragma once

#include <memory>
#include <string>

struct SpriteFrame;

// The frames of the loaded sprite sheets, by name.
class SpriteFrameCache {
public:
    // Loads the texture too. A sheet that can't be read is a warning in the log and adds nothing.
    bool addSheet(const std::string& propertyList, const std::string& textureFile);
    void removeSheet(const std::string& propertyList);

    std::shared_ptr<const SpriteFrame> find(const std::string& name) const;
};
