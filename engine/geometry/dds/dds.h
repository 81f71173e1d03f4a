#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/geometry/dds/pixel_blocks.h"

namespace lumora::engine {

/// One surface of a DirectDraw Surface file: a whole image, a cube face or a mip level.
/// Compressed data stays compressed. Copies share the file's bytes.
///
/// The top record of a cube map has no size and no data of its own, only its faces.
struct DDS {
    /// Null when the file is missing, damaged or of an unsupported kind. `flip` turns every surface
    /// upside down, and so also exchanges the +Y and -Y faces of a cube map.
    static std::unique_ptr<DDS> Load(const std::string& name, bool flip = false);
    /// The same for a file in memory, which is used in place and must outlive the record.
    static std::unique_ptr<DDS> Load(std::span<std::uint8_t> memory, bool flip = false);

    /// The number of levels in a full mip chain, the largest included; 0 without a size.
    static int MipmapCount(int width, int height);

    bool IsCompressed() const { return pixel_format().IsCompressed(); }
    bool IsCubeMap() const;
    PixelFormat pixel_format() const { return {format, components}; }
    /// The data of this surface alone.
    std::span<std::uint8_t> bytes() const { return {dxt, static_cast<std::size_t>(size)}; }
    ImageView view() const { return {bytes(), width, height, pixel_format()}; }

    /// Turns this surface, but not its `mipmaps`, upside down.
    void FlipSurface();

    std::uint8_t* buffer = nullptr;  ///< The whole file; on the top record only.
    /// The smaller levels, level 1 first; or a cube map's faces: +X, -X, +Y, -Y, +Z, -Z.
    std::vector<DDS> mipmaps;
    int width = 0;
    int height = 0;
    int depth = 0;
    int mipmapcount = 0;          ///< Smaller levels below this surface; faces do not count.
    int pitch = 0;                ///< Bytes in a row of pixels, or of blocks when compressed.
    int size = 0;                 ///< Bytes at `dxt`.
    std::uint8_t* dxt = nullptr;  ///< This surface's data, compressed or not.
    int format = 0;               ///< The GL pixel format.
    int components = 0;           ///< 3 or 4.
    int target = 0;               ///< GL_TEXTURE_2D or GL_TEXTURE_CUBE_MAP, alike on all records.

private:
    /// Keeps `buffer` alive when the decoder read the file itself.
    std::shared_ptr<std::vector<std::uint8_t>> storage_;
};

}  // namespace lumora::engine
