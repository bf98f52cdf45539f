#include <cstdlib>

#include "engine/formats/FormatError.h"
#include "engine/formats/PictureFile.h"

// Any file is either refused, or a picture of a sane size. The sample container is under the key of all zeros.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view file(data, size);
    try {
        if (!measurePicture(file, {}).isSane()) std::abort();
        TextureContainer::read(file, {});
    } catch (const FormatError&) {
    }
    return 0;
}
