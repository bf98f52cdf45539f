/*
 * Makes textures that know only their size, and shaders without any content, so nothing here needs
 * a graphics context.
 */
#include "engine/headless/HeadlessDisplay.h"

#include "engine/Shader.h"
#include "engine/Texture.h"
#include "engine/formats/PictureFile.h"

std::shared_ptr<Texture> HeadlessDisplay::makeTexture(const Image& image) {
    return std::make_shared<Texture>(image.size);
}

// A damaged file or a wrong key still throws a FormatError, although no pixels are decoded.
std::shared_ptr<Texture> HeadlessDisplay::decodeTexture(std::string_view file, const TextureKey& key) {
    return std::make_shared<Texture>(measurePicture(file, key));
}

std::shared_ptr<Shader> HeadlessDisplay::compileShader(const std::string& /*vertex*/, const std::string& /*fragment*/) {
    return std::make_shared<Shader>();
}
