#include "engine/geometry/texture/rgba_image.h"

#include <stb_image.h>

#include <memory>
#include <utility>

#include "engine/core/io/file.h"
#include "engine/geometry/dds/dds_interface.h"

namespace lumora::engine {

std::optional<RgbaImage> RgbaImage::Decode(std::span<const std::uint8_t> file) {
    if (!std::in_range<int>(file.size())) return std::nullopt;
    RgbaImage image;
    int channels = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &image.width,
                              &image.height, &channels, kRgbaBytes),
        stbi_image_free);
    if (!decoded || image.width < 1 || image.height < 1) return std::nullopt;
    constexpr int kGreyAndAlpha = 2;
    image.has_own_alpha = channels == kGreyAndAlpha || channels == kRgbaBytes;
    image.pixels.assign(decoded.get(), decoded.get() + RgbaSize(image.width, image.height));
    return image;
}

std::optional<RgbaImage> RgbaImage::Load(const std::string& path) {
    const auto file = ReadWholeFile(path);
    return file ? Decode(*file) : std::nullopt;
}

void CopyPixelRect(const std::uint8_t* source, int source_width, int source_height, int x, int y,
                   std::uint8_t* destination, int width, int height, int bytes_per_pixel,
                   bool flip) {
    constexpr int kPlainPixels = 0;
    DDSCopyRect(source, source_width, source_height, x, y, destination, width, height,
                bytes_per_pixel, flip, kPlainPixels);
}

}  // namespace lumora::engine
