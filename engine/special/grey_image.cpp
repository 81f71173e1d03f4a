#include "engine/special/grey_image.h"

#include <stb_image.h>

#include <utility>

#include "engine/core/io/file.h"

namespace lumora::engine {

void GreyImage::Free::operator()(unsigned char* pixels) const { stbi_image_free(pixels); }

GreyImage LoadGrey(const std::string& file) {
    GreyImage image;
    const std::string path = File::ResourceFilePath(file);
    if (path.empty()) return image;
    // Read as every file is, so that a pipe or a device is refused before stb_image sees it.
    const auto bytes = ReadWholeFile(path);
    if (!bytes || !std::in_range<int>(bytes->size())) return image;
    int channels = 0;
    image.pixels.reset(stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()),
                                             &image.width, &image.height, &channels, 1));
    if (!image.pixels || image.width <= 0 || image.height <= 0) image = {};
    return image;
}

}  // namespace lumora::engine
