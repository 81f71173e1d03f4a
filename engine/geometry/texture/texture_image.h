#pragma once

#include <cstdint>
#include <span>

#include "engine/geometry/dds/dds.h"
#include "engine/geometry/dds/pixel_blocks.h"

namespace lumora::engine {

/// A decoded image on its way into a texture, whichever decoder it came from. It refers to the
/// decoder's pixels, and changes them when it makes them transparent.
class TextureImage {
public:
    /// Whether `TextureFlag::kAlpha` overwrites the alpha that the pixels came with.
    enum class OwnAlpha { kReplace, kKeep };

    TextureImage(std::uint8_t* rgba, int width, int height, OwnAlpha own_alpha);
    TextureImage(DDS& dds, OwnAlpha own_alpha);

    /// Both 0 for a cube map.
    int width() const { return width_; }
    int height() const { return height_; }
    /// The GL format of a DDS image; else 0.
    int format() const { return dds_ ? dds_->format : 0; }
    /// Whether the file itself holds six faces.
    bool IsCubeMap() const { return dds_ && dds_->IsCubeMap(); }

    /// Acts on the alpha and mask flags. Compressed and three-byte pixels stay as they are.
    void ApplyTransparency(int flags) const;

    // Each of these fills the texture that is bound; `flags` are that texture's.

    void UploadWhole(int flags) const;
    void UploadCell(const PixelRect& cell, unsigned image_target, int flags, bool flip) const;
    void UploadSlices(std::span<const PixelRect> cells, int slice_width, int slice_height) const;

private:
    ImageView view() const;

    DDS* dds_ = nullptr;
    std::span<std::uint8_t> pixels_;  ///< Empty unless they are plain and have four bytes each.
    int width_;
    int height_;
    OwnAlpha own_alpha_;
};

}  // namespace lumora::engine
