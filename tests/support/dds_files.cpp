#include "tests/support/dds_files.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace lumora::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kBlockEdge = 4;
constexpr int kBlockPixels = kBlockEdge * kBlockEdge;
using BlockValues = std::array<unsigned, kBlockPixels>;

void Append(Bytes& file, std::uint64_t value, int byte_count) {
    for (int i = 0; i < byte_count; ++i)
        file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void AppendWords(Bytes& file, std::initializer_list<std::int64_t> words) {
    for (const std::int64_t word : words) Append(file, word, 4);
}

void AppendPixelFormat(Bytes& file, DdsKind kind) {
    constexpr int kSize = 32, kFourCc = 0x4, kRgb = 0x40, kRgbAlpha = 0x41;
    constexpr std::int64_t kByte0 = 0xFF, kByte1 = 0xFF00, kByte2 = 0xFF0000, kByte3 = 0xFF000000;
    const auto plain = [&](int flags, int bits, std::int64_t red_mask, std::int64_t alpha_mask) {
        AppendWords(file, {kSize, flags, 0, bits, red_mask, kByte1, red_mask ^ kByte0 ^ kByte2,
                           alpha_mask});
    };
    const auto compressed = [&](std::string_view code) {
        AppendWords(file, {kSize, kFourCc});
        for (const char c : code) file.push_back(c);
        AppendWords(file, {0, 0, 0, 0, 0});
    };
    switch (kind) {
        case DdsKind::kDxt1: return compressed("DXT1");
        case DdsKind::kDxt3: return compressed("DXT3");
        case DdsKind::kDxt5: return compressed("DXT5");
        case DdsKind::kRgb: return plain(kRgb, 24, kByte0, 0);
        case DdsKind::kBgr: return plain(kRgb, 24, kByte2, 0);
        case DdsKind::kRgba: return plain(kRgbAlpha, 32, kByte0, kByte3);
        case DdsKind::kBgra: return plain(kRgbAlpha, 32, kByte2, kByte3);
        case DdsKind::kBgrx: return plain(kRgb, 32, kByte2, 0);
    }
}

Bytes MakeHeader(const DdsShape& shape) {
    constexpr int kSize = 124, kValidFields = 0x21007, kReservedBytes = 44;
    constexpr int kTextureCap = 0x1000, kAllCubeFaces = 0xFE00;
    Bytes file = {'D', 'D', 'S', ' '};
    AppendWords(file, {kSize, kValidFields, shape.height, shape.width, 0, 0, shape.levels});
    file.resize(file.size() + kReservedBytes);
    AppendPixelFormat(file, shape.kind);
    AppendWords(file, {kTextureCap, shape.cube_map ? kAllCubeFaces : 0, 0, 0, 0});
    return file;
}

void AppendPixel(Bytes& file, DdsKind kind, Color color) {
    const bool red_first = kind == DdsKind::kRgb || kind == DdsKind::kRgba;
    file.push_back(red_first ? color.red : color.blue);
    file.push_back(color.green);
    file.push_back(red_first ? color.blue : color.red);
    if (kind == DdsKind::kRgba || kind == DdsKind::kBgra) file.push_back(color.alpha);
    if (kind == DdsKind::kBgrx) file.push_back(0);
}

/// The largest and the smallest value, then for each pixel which of the two it has.
void AppendPalette(Bytes& file, const BlockValues& values, int value_bytes, int index_bits) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    Append(file, *high, value_bytes);
    Append(file, *low, value_bytes);
    std::uint64_t indices = 0;
    for (int i = 0; i < kBlockPixels; ++i) {
        if (values[i] != *high) indices |= std::uint64_t{1} << (i * index_bits);
    }
    Append(file, indices, kBlockPixels * index_bits / 8);
}

unsigned Rgb565(Color color) {
    return (color.red >> 3) << 11 | (color.green >> 2) << 5 | color.blue >> 3;
}

void AppendBlock(Bytes& file, DdsKind kind, const DdsPixel& corner, const DdsPainter& paint) {
    BlockValues colors{};
    BlockValues alphas{};
    for (int i = 0; i < kBlockPixels; ++i) {
        const Color color = paint(
            {corner.x + i % kBlockEdge, corner.y + i / kBlockEdge, corner.level, corner.face});
        colors[i] = Rgb565(color);
        alphas[i] = color.alpha;
    }
    if (kind == DdsKind::kDxt3) {
        for (int i = 0; i < kBlockPixels; i += 2) {
            Append(file, alphas[i] >> 4 | (alphas[i + 1] & 0xF0), 1);
        }
    }
    if (kind == DdsKind::kDxt5) AppendPalette(file, alphas, 1, 3);
    AppendPalette(file, colors, 2, 2);
}

void AppendLevel(Bytes& file, const DdsShape& shape, int level, int face, const DdsPainter& paint) {
    const bool compressed = shape.kind <= DdsKind::kDxt5;
    const int step = compressed ? kBlockEdge : 1;
    for (int y = 0; y < std::max(shape.height >> level, 1); y += step) {
        for (int x = 0; x < std::max(shape.width >> level, 1); x += step) {
            if (compressed) {
                AppendBlock(file, shape.kind, {x, y, level, face}, paint);
            } else {
                AppendPixel(file, shape.kind, paint({x, y, level, face}));
            }
        }
    }
}

}  // namespace

std::vector<std::uint8_t> MakeDdsFile(const DdsShape& shape, const DdsPainter& paint) {
    constexpr int kCubeFaces = 6;
    Bytes file = MakeHeader(shape);
    for (int face = 0; face < (shape.cube_map ? kCubeFaces : 1); ++face) {
        for (int level = 0; level < shape.levels; ++level) {
            AppendLevel(file, shape, level, face, paint);
        }
    }
    return file;
}

std::vector<std::uint8_t> MakeDdsFile(const DdsShape& shape, Color color) {
    return MakeDdsFile(shape, [color](const DdsPixel&) { return color; });
}

}  // namespace lumora::test
