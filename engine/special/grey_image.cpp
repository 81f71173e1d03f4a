#include "engine/special/grey_image.h"

#include <stb_image.h>

#include <utility>

#include "engine/core/io/file.h"
#include "engine/special/grid_bounds.h"

namespace lumora::engine {

void GreyImage::Free::operator()(unsigned char* pixels) const { stbi_image_free(pixels); }

GreyImage LoadGrey(const std::string& file, int pixels_per_cell) {
    GreyImage image;
    const std::string path = File::ResourceFilePath(file);
    if (path.empty()) return image;
    // Read as every file is, so that a pipe or a device is refused before stb_image sees it.
    const auto bytes = ReadWholeFile(path);
    if (!bytes || !std::in_range<int>(bytes->size())) return image;
    const int length = static_cast<int>(bytes->size());
    const auto fits = [&] {
        return image.width > 0 && image.height > 0 &&
               ImageFitsGrid(image.width, image.height, image.width / pixels_per_cell);
    };
    // The size comes first, so that an image too large for a grid is not decoded at all.
    int channels = 0;
    if (stbi_info_from_memory(bytes->data(), length, &image.width, &image.height, &channels) != 0 &&
        !fits()) {
        return {};
    }
    image.pixels.reset(
        stbi_load_from_memory(bytes->data(), length, &image.width, &image.height, &channels, 1));
    if (!image.pixels || !fits()) image = {};
    return image;
}

}  // namespace lumora::engine
