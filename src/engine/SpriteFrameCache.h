#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SpriteFrame;

// The frames of the loaded sprite sheets, by name.
class SpriteFrameCache {
public:
    // Loads the texture too. A sheet that can't be read is a warning in the log and adds nothing.
    bool addSheet(const std::string& propertyList, const std::string& textureFile);
    void removeSheet(const std::string& propertyList);

    // Where two sheets have the name, the one added later holds.
    std::shared_ptr<const SpriteFrame> find(const std::string& name) const;

private:
    struct Sheet {
        std::string propertyList;
        std::unordered_map<std::string, std::shared_ptr<const SpriteFrame>> frames;
    };

    std::vector<Sheet> sheets; // the newest first
};
