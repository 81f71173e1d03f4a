#include "engine/geometry/dds/pixel_blocks.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>

#include "engine/core/gl/gl.h"

namespace lumora::engine {
namespace {

constexpr int kBlockEdge = 4;

/// A part of a compressed block that holds one value for each of its 16 pixels, row by row from
/// the lowest bit. The rest of a block holds the colours that these values choose between.
struct PixelField {
    int offset;
    int bits_per_pixel;

    int RowBits() const { return bits_per_pixel * kBlockEdge; }
    int ByteCount() const { return RowBits() * kBlockEdge / CHAR_BIT; }
};

constexpr std::array kDxt1Fields = {PixelField{4, 2}};
constexpr std::array kDxt3Fields = {PixelField{0, 4}, PixelField{12, 2}};
constexpr std::array kDxt5Fields = {PixelField{2, 3}, PixelField{12, 2}};

/// None for plain pixels.
std::span<const PixelField> FieldsOf(PixelFormat format) {
    switch (format.gl_format) {
        case GL_COMPRESSED_RGB_S3TC_DXT1_EXT: return kDxt1Fields;
        case GL_COMPRESSED_RGBA_S3TC_DXT3_EXT: return kDxt3Fields;
        case GL_COMPRESSED_RGBA_S3TC_DXT5_EXT: return kDxt5Fields;
        default: return {};
    }
}

/// Replaces every pixel field of every block by `rewrite(bits, field)`.
template <typename Rewrite>
void RewriteFields(std::span<std::uint8_t> blocks, PixelFormat format, Rewrite rewrite) {
    const std::size_t block_size = format.Layout().bytes;
    for (const PixelField& field : FieldsOf(format)) {
        for (std::size_t start = field.offset; start < blocks.size(); start += block_size) {
            const std::span<std::uint8_t> bytes = blocks.subspan(start, field.ByteCount());
            std::uint64_t bits = 0;
            for (std::size_t i = bytes.size(); i-- > 0;) bits = bits << CHAR_BIT | bytes[i];
            bits = rewrite(bits, field);
            for (std::uint8_t& byte : bytes) {
                byte = static_cast<std::uint8_t>(bits);
                bits >>= CHAR_BIT;
            }
        }
    }
}

/// Reverses the first `rows` pixel rows inside each block.
void FlipInsideBlocks(std::span<std::uint8_t> blocks, PixelFormat format, int rows) {
    RewriteFields(blocks, format, [rows](std::uint64_t bits, const PixelField& field) {
        const std::uint64_t row_mask = (std::uint64_t{1} << field.RowBits()) - 1;
        std::uint64_t flipped = 0;
        for (int row = 0; row < kBlockEdge; ++row) {
            const int source_row = row < rows ? rows - 1 - row : row;
            flipped |= (bits >> (source_row * field.RowBits()) & row_mask)
                       << (row * field.RowBits());
        }
        return flipped;
    });
}

/// Where a run of pixels starts inside its block, provided that it also ends there; otherwise 0.
int OffsetInsideBlock(int start, int length) {
    const int offset = start % kBlockEdge;
    return offset + length <= kBlockEdge ? offset : 0;
}

/// The small mip levels of an animation frame share a block with the neighbouring frames. This
/// brings the rectangle's own pixels to the corner of each block.
void AlignInsideBlocks(std::span<std::uint8_t> blocks, PixelFormat format, const PixelRect& rect) {
    const int pixels =
        OffsetInsideBlock(rect.y, rect.height) * kBlockEdge + OffsetInsideBlock(rect.x, rect.width);
    if (pixels == 0) return;
    RewriteFields(blocks, format, [pixels](std::uint64_t bits, const PixelField& field) {
        return bits >> (pixels * field.bits_per_pixel);
    });
}

}  // namespace

bool PixelRect::LiesInside(int image_width, int image_height) const {
    const auto fits = [](int start, int length, int limit) {
        return start >= 0 && length > 0 && length <= limit && start <= limit - length;
    };
    return fits(x, width, image_width) && fits(y, height, image_height);
}

bool PixelFormat::IsCompressed() const { return !FieldsOf(*this).empty(); }

formats::BlockLayout PixelFormat::Layout() const {
    using formats::DdsEncoding;
    if (!IsCompressed()) return {.edge = 1, .bytes = std::max(bytes_per_pixel, 0)};
    const bool has_alpha = gl_format != GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
    return BlockLayoutOf(has_alpha ? DdsEncoding::kDxt5 : DdsEncoding::kDxt1);
}

void FlipImage(std::span<std::uint8_t> bytes, int width, int height, PixelFormat format) {
    const formats::BlockLayout layout = format.Layout();
    if (height < 1 || bytes.size() < layout.ImageSize(width, height)) return;
    const std::size_t pitch = layout.Pitch(width);
    const std::size_t rows = std::max(height / layout.edge, 1);
    for (std::size_t row = 0; row < rows / 2; ++row) {
        const std::span<std::uint8_t> upper = bytes.subspan(row * pitch, pitch);
        std::swap_ranges(upper.begin(), upper.end(), bytes.data() + (rows - 1 - row) * pitch);
    }
    FlipInsideBlocks(bytes.first(rows * pitch), format, std::min(height, kBlockEdge));
}

bool CopyRect(const ImageView& source, const PixelRect& rect, std::span<std::uint8_t> destination,
              bool flip) {
    const formats::BlockLayout layout = source.format.Layout();
    const std::size_t size = layout.ImageSize(rect.width, rect.height);
    if (!rect.LiesInside(source.width, source.height) || destination.size() < size ||
        source.bytes.size() < layout.ImageSize(source.width, source.height)) {
        return false;
    }
    const std::size_t source_pitch = layout.Pitch(source.width);
    const std::size_t pitch = layout.Pitch(rect.width);
    const std::size_t first_row = rect.y / layout.edge;
    const std::size_t first_column = rect.x / layout.edge;
    for (std::size_t row = 0; row < layout.Blocks(rect.height); ++row) {
        const std::size_t start = (first_row + row) * source_pitch + first_column * layout.bytes;
        std::copy_n(source.bytes.data() + start, pitch, destination.data() + row * pitch);
    }
    AlignInsideBlocks(destination.first(size), source.format, rect);
    if (flip) FlipImage(destination, rect.width, rect.height, source.format);
    return true;
}

}  // namespace lumora::engine
