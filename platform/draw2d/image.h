#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/pixmap/pixmap.h"

namespace lumora::platform {

class Texture2D;

/// Bits of an image's flags.
inline constexpr int kMaskedImage = 1;     ///< The mask colour is transparent in alpha-less frames.
inline constexpr int kFilteredImage = 2;   ///< Smooth when scaled.
inline constexpr int kMipmappedImage = 4;  ///< Keeps smaller copies for drawing scaled down.

/// Whether to draw a pixmap through a GL texture that someone else has uploaded.
/// This layer can; when it is switched off, such a texture is read back into the pixmap instead.
inline bool draws_uploaded_textures = true;

/// A texture of the current GL context, with its GL pixel format. Both are 0 for none.
struct UploadedTexture {
    std::uint32_t format = 0;
    std::uint32_t name = 0;
};

/// The texture that TImage::SetPixmap will use instead of the pixmap's pixels. Whoever sets it
/// clears it again afterwards.
UploadedTexture& NextImageTexture();

/// A picture of one or more frames of equal size, ready for DrawImage.
class TImage {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    /// Null when a size or the frame count is below 1. The frames are empty until SetPixmap.
    static std::shared_ptr<TImage> Create(int width, int height, int frame_count, int flags,
                                          int mask_red = 0, int mask_green = 0, int mask_blue = 0);

    TImage(Passkey, int width, int height, int frame_count, int flags, Color mask);

    int width() const { return width_; }
    int height() const { return height_; }
    int flags() const { return flags_; }
    int frame_count() const { return static_cast<int>(frames_.size()); }

    /// Makes `pixmap`, as it is now, the picture of a frame, and copies NextImageTexture() into its
    /// `dds_fmt` and `tex_name`. The image takes over such a texture and deletes it in the end.
    void SetPixmap(int frame, std::shared_ptr<TPixmap> pixmap);
    /// Null for an empty or missing frame.
    std::shared_ptr<TPixmap> pixmap(int frame) const;

private:
    friend void DrawImage(const TImage& image, float x, float y, int frame);

    struct Frame {
        std::shared_ptr<TPixmap> pixmap;
        std::shared_ptr<Texture2D> texture;
    };

    bool HasFrame(int frame) const { return frame >= 0 && frame < frame_count(); }
    std::shared_ptr<Texture2D> MakeTexture(const TPixmap& pixmap) const;

    int width_;
    int height_;
    int flags_;
    Color mask_;
    std::vector<Frame> frames_;
};

/// Draws a frame with its top left corner at (x, y), in the current colour, alpha, blend and scale.
void DrawImage(const TImage& image, float x, float y, int frame = 0);

}  // namespace lumora::platform
