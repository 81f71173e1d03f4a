#include "tests/support/texture_images.h"

#include <GL/glew.h>

#include <cstddef>

namespace lumora::test {

Frame PaintImage(int width, int height, const ImagePainter& paint) {
    Frame image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.pixels.push_back(paint(x, y));
    }
    return image;
}

Color CellColor(int number) {
    constexpr int kColors = 7;
    const int bits = number % kColors + 1;
    const auto channel = [bits](int bit) -> std::uint8_t { return bits & bit ? 255 : 0; };
    return {channel(1), channel(2), channel(4)};
}

Frame NumberedCells(int columns, int rows, int cell_size) {
    return PaintImage(columns * cell_size, rows * cell_size, [=](int x, int y) {
        return CellColor(y / cell_size * columns + x / cell_size);
    });
}

std::vector<std::uint8_t> MakeTgaFile(const Frame& image) {
    constexpr std::uint8_t kTrueColor = 2;
    constexpr std::uint8_t kBitsPerPixel = 32;
    constexpr std::uint8_t kTopRowFirstWithAlpha = 0x28;
    std::vector<std::uint8_t> file = {0, 0, kTrueColor, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const int side : {image.width, image.height}) {
        file.push_back(side % 256);
        file.push_back(side / 256);
    }
    file.push_back(kBitsPerPixel);
    file.push_back(kTopRowFirstWithAlpha);
    for (const Color& pixel : image.pixels) {
        file.insert(file.end(), {pixel.blue, pixel.green, pixel.red, pixel.alpha});
    }
    return file;
}

Frame ReadTexture(unsigned image_target, unsigned name, int level) {
    const bool is_face = image_target != GL_TEXTURE_2D && image_target != GL_TEXTURE_3D;
    glBindTexture(is_face ? GL_TEXTURE_CUBE_MAP : image_target, name);
    const auto extent = [=](GLenum parameter) {
        GLint value = 0;
        glGetTexLevelParameteriv(image_target, level, parameter, &value);
        return value;
    };
    Frame image{extent(GL_TEXTURE_WIDTH), extent(GL_TEXTURE_HEIGHT) * extent(GL_TEXTURE_DEPTH), {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    if (!image.pixels.empty()) {
        glGetTexImage(image_target, level, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    }
    return image;
}

}  // namespace lumora::test
