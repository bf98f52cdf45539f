/*
 * Shares one texture per file while something owns it. In an entry, a weak pointer shows whether
 * the texture still lives, and a strong one keeps it until dropUnused. Key parts must be set
 * before load, which decodes with them.
 */
#include "engine/TextureCache.h"

#include "engine/Asset.h"
#include "engine/Display.h"

void TextureCache::setKeyPart(int index, std::uint32_t part) {
    key.at(static_cast<std::size_t>(index)) = part;
}

std::shared_ptr<Texture> TextureCache::load(const std::string& file) {
    const auto decode = [this](const std::string& bytes) { return Engine::display().decodeTexture(bytes, key); };
    auto texture = holds(file) ? entries[file].texture.lock() : loadAsset("picture", file, decode);
    if (texture) entries[file] = {texture, texture};
    return texture;
}

bool TextureCache::holds(const std::string& file) const {
    const auto entry = entries.find(file);
    return entry != entries.end() && !entry->second.texture.expired();
}

void TextureCache::dropUnused() {
    // The cache's own shares must go first, or no texture would count as expired.
    for (auto& [file, entry] : entries) entry.kept.reset();
    std::erase_if(entries, [](const auto& entry) { return entry.second.texture.expired(); });
}
