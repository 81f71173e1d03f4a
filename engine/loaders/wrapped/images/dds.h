#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/commands/binding/binding.h"
#include "engine/commands/entries/data/dds_data.h"
#include "platform/pixmap/pixmap.h"

namespace lumora {

/// A decoded DDS image, or one of its mip levels or cube faces.
///
/// Whenever the pixmap loaders read a DDS file, its image stays in `dds_list` until `FreeDDS`, so
/// that it can be uploaded without being decompressed.
class TDDS : public ValueWrapper<TDDS, engine::DDS> {
public:
    /// Decodes and lists a file. Null when it is no DDS image.
    static std::shared_ptr<TDDS> Decode(std::vector<std::uint8_t> file);
    /// The listed image whose `pixmap` that is, or null.
    static std::shared_ptr<TDDS> OfPixmap(const std::shared_ptr<platform::TPixmap>& pixmap);
    /// Releases the wrappers of its levels and faces too.
    void FreeDDS();

    static std::string StringPtr(const void* text);
    /// Bytes in a row of pixels, or of blocks when the format is compressed.
    static int GetPitch(int width, int format, int components);
    int IsCompressed() const;

    /// What stands for this image where one flat picture is wanted: of a cube map, its first face.
    TDDS& Picture();
    /// A rectangle as RGB or RGBA pixels; of a compressed image, as its raw blocks. Null unless it
    /// lies inside the image.
    std::shared_ptr<platform::TPixmap> CutPixmap(int x, int y, int cut_width, int cut_height) const;

    // ---- These act on the GL texture that is bound. ----

    /// Clamps a 2D texture and filters it by the flags of a 2D image.
    static void ImageParameters(int flags);
    /// Filters and wraps a texture of this image's `target` by the flags of a texture.
    void TextureParameters(int flags) const;
    void UploadTexture2D(int with_mipmaps) const;
    void UploadTextureCubeMap() const;
    /// Makes a rectangle the whole picture of a 2D texture or a cube face. `scratch` is not needed.
    void UploadTextureSubImage2D(int x, int y, int cut_width, int cut_height, void* scratch,
                                 int with_mipmaps, int image_target, int flip) const;

    // ---- Fields ----

    static inline std::vector<std::shared_ptr<TDDS>> dds_list;
    static constexpr TPtrMap<TDDS> dds_map{};

    std::uint8_t* buffer = nullptr;              ///< The whole file.
    std::vector<std::shared_ptr<TDDS>> mipmaps;  ///< The smaller levels, or the six faces.
    Member<DDSIntEntry, 3> width{this};
    Member<DDSIntEntry, 4> height{this};
    Member<DDSIntEntry, 5> depth{this};
    Member<DDSIntEntry, 6> mipmapcount{this};
    Member<DDSIntEntry, 7> pitch{this};
    Member<DDSIntEntry, 8> size{this};
    std::uint8_t* dxt = nullptr;  ///< The `size` bytes of this level.
    Member<DDSIntEntry, 10> format{this};
    Member<DDSIntEntry, 11> components{this};
    Member<DDSIntEntry, 12> target{this};
    std::shared_ptr<platform::TPixmap> pixmap;  ///< What the pixmap loader made of it.
    std::vector<std::uint8_t> tarn_buffer;      ///< Owns the bytes at `buffer`.

private:
    void InitFields() override;
    void OnRelease() override;
};

}  // namespace lumora
