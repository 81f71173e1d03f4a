#pragma once

#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

namespace lumora::test {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    friend bool operator==(const Color&, const Color&) = default;
};

std::ostream& operator<<(std::ostream& stream, const Color& color);

/// Rounding differs a little between drivers.
inline constexpr int kColorTolerance = 2;

/// Matches a colour whose red, green and blue each lie within `tolerance`; alpha is not compared.
testing::Matcher<Color> IsColor(int red, int green, int blue, int tolerance = kColorTolerance);
testing::Matcher<Color> IsColor(Color color, int tolerance = kColorTolerance);

/// A picture, row by row from the top left.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    /// Throws `std::out_of_range` outside the picture.
    Color At(int x, int y) const;
    int Count(const testing::Matcher<Color>& matcher) const;
    /// Writes the picture as it looks on the screen, that is without its alpha.
    void SavePng(const std::filesystem::path& path) const;

    friend bool operator==(const Frame&, const Frame&) = default;
};

/// What has been drawn since the last flip. This reads the back buffer, so it does not matter
/// whether other windows cover this one.
Frame ReadFrame();

/// One pixel of `ReadFrame`, counted from the top left.
Color ReadPixel(int x, int y);

}  // namespace lumora::test
