#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lumora::engine {

inline constexpr int kRgbaBytes = 4;

/// The bytes that an RGBA image of that size takes.
constexpr std::size_t RgbaSize(int width, int height) {
    return static_cast<std::size_t>(width) * height * kRgbaBytes;
}

/// Pixels of red, green, blue and alpha bytes, top row first.
struct RgbaImage {
    /// Reads PNG, JPEG, BMP, TGA, GIF and the other formats of stb_image.
    static std::optional<RgbaImage> Decode(std::span<const std::uint8_t> file);
    static std::optional<RgbaImage> Load(const std::string& path);

    std::vector<std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    bool has_own_alpha = false;  ///< Whether the file holds an alpha channel.
};

/// Copies a rectangle of `source` to `destination`, row after row, upside down with `flip`.
/// A rectangle that does not lie inside the source copies nothing.
void CopyPixelRect(const std::uint8_t* source, int source_width, int source_height, int x, int y,
                   std::uint8_t* destination, int width, int height, int bytes_per_pixel,
                   bool flip);

}  // namespace lumora::engine
