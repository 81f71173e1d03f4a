#include "tests/support/frame.h"

#include <GL/glew.h>
#include <png.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <ostream>
#include <stdexcept>

#include "platform/display/graphics.h"

namespace lumora::test {
namespace {

MATCHER_P4(IsNearColor, red, green, blue, tolerance, "") {
    return std::max({std::abs(arg.red - red), std::abs(arg.green - green),
                     std::abs(arg.blue - blue)}) <= tolerance;
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const Color& color) {
    return stream << "rgba(" << +color.red << ", " << +color.green << ", " << +color.blue << ", "
                  << +color.alpha << ')';
}

testing::Matcher<Color> IsColor(int red, int green, int blue, int tolerance) {
    return IsNearColor(red, green, blue, tolerance);
}

testing::Matcher<Color> IsColor(Color color, int tolerance) {
    return IsColor(color.red, color.green, color.blue, tolerance);
}

Color Frame::At(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) {
        throw std::out_of_range("The pixel lies outside the frame");
    }
    return pixels[y * width + x];
}

int Frame::Count(const testing::Matcher<Color>& matcher) const {
    return static_cast<int>(
        std::ranges::count_if(pixels, [&](Color color) { return matcher.Matches(color); }));
}

void Frame::SavePng(const std::filesystem::path& path) const {
    std::vector<std::uint8_t> opaque;
    for (const Color& color : pixels)
        opaque.insert(opaque.end(), {color.red, color.green, color.blue});

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, opaque.data(), 0, nullptr)) {
        throw std::runtime_error("Cannot write " + path.string() + ": " + image.message);
    }
}

Frame ReadFrame() {
    platform::FlushGraphics();
    const int width = platform::GraphicsWidth();
    const int height = platform::GraphicsHeight();
    std::vector<Color> pixels(static_cast<std::size_t>(width) * height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    // OpenGL gives the bottom row first.
    const auto row = [&](int y) { return pixels.begin() + static_cast<std::ptrdiff_t>(y) * width; };
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return {width, height, std::move(pixels)};
}

Color ReadPixel(int x, int y) { return ReadFrame().At(x, y); }

}  // namespace lumora::test
