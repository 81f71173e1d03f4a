#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

/// The vocabulary that the model parsers share. All of them promise the same: every float they
/// hand out is finite, every index is in range unless its comment says otherwise, and time and
/// memory grow in proportion to the file. Numbers keep the file's axes and corner order, except
/// where a format's own transforms mirror the model (see `XMesh`).
namespace lumora::formats {

using Float2 = std::array<float, 2>;
using Float3 = std::array<float, 3>;
using Float4 = std::array<float, 4>;

/// Three vertex numbers in a list of any length.
using Triangle = std::array<std::uint32_t, 3>;
/// Three vertex numbers as a surface holds them.
using Triangle16 = std::array<std::uint16_t, 3>;

/// How many vertices the 16-bit corners of one surface can name.
inline constexpr std::size_t kMaxSurfaceVertices = 65536;
/// Full intensity, where a colour runs from 0 to 255.
inline constexpr float kFullIntensity = 255.0f;

enum class ParseStatus {
    kOk,
    kCutShort,     ///< The file ends inside a record.
    kWrongFormat,  ///< The header is not this format's.
    kRefused,      ///< The file asks for something impossible or beyond a limit.
};

/// The nearest float, or 0 for a NaN, an infinity or a number that no float can hold.
inline float FiniteOrZero(double value) {
    constexpr double kLargestFloat = 0x1.fffffep127;
    return std::abs(value) <= kLargestFloat ? static_cast<float>(value) : 0.0f;
}

}  // namespace lumora::formats
