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
    /// `has_own_alpha` tells whether the file gave the pixels an alpha of their own.
    TextureImage(std::uint8_t* rgba, int width, int height, bool has_own_alpha);
    TextureImage(DDS& dds, bool has_own_alpha);

    /// Both 0 for a cube map.
    int width() const { return width_; }
    int height() const { return height_; }
    /// Of one face when the file holds a cube map; else of the image.
    int face_width() const;
    int face_height() const;
    /// The GL format of a DDS image; else 0.
    int format() const { return dds_ ? dds_->format : 0; }
    /// Whether the file itself holds six faces.
    bool IsCubeMap() const { return dds_ && dds_->IsCubeMap(); }

    /// Acts on the alpha and mask flags; with `spare_own_alpha`, the alpha flag leaves an alpha of
    /// the file's own as it is. Compressed and three-byte pixels stay as they are.
    void ApplyTransparency(int flags, bool spare_own_alpha) const;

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
    bool has_own_alpha_;
};

}  // namespace lumora::engine
