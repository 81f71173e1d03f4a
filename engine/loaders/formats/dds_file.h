#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/loaders/formats/byte_reader.h"

namespace lumora::formats {

/// How a DDS file stores its pixels. The plain encodings name their bytes in memory order.
enum class DdsEncoding { kDxt1, kDxt3, kDxt5, kRgb, kBgr, kRgba, kBgra };

/// Image data is a grid of square blocks, in rows without gaps. A plain pixel is a block of one.
struct BlockLayout {
    int edge = 1;   ///< Pixels along each side of a block.
    int bytes = 0;  ///< Size of a block.

    /// How many blocks it takes to cover a run of pixels.
    std::size_t Blocks(int pixels) const {
        return pixels > 0 ? (static_cast<std::size_t>(pixels) + edge - 1) / edge : 0;
    }
    /// Bytes in one row of blocks.
    std::size_t Pitch(int width) const { return Blocks(width) * bytes; }
    std::size_t ImageSize(int width, int height) const { return Pitch(width) * Blocks(height); }
};

BlockLayout BlockLayoutOf(DdsEncoding encoding);

/// One mip level, as a place in the file.
struct DdsLevel {
    int width = 0;
    int height = 0;
    int depth = 0;
    int pitch = 0;
    int size = 0;
    std::size_t offset = 0;
};

/// What a DirectDraw Surface file holds, and where.
struct DdsFile {
    DdsEncoding encoding = DdsEncoding::kRgb;
    /// The fourth byte of each pixel is padding rather than alpha.
    bool padded = false;
    /// One face, or the six of a cube map (+X, -X, +Y, -Y, +Z, -Z); each has its levels, largest
    /// first, and at least one.
    std::vector<std::vector<DdsLevel>> faces;

    bool IsCubeMap() const { return faces.size() > 1; }
};

/// Nothing for a volume texture, an encoding not listed above, or a file that lacks any of the
/// data its header promises.
std::optional<DdsFile> ParseDds(ByteSpan bytes);

}  // namespace lumora::formats
