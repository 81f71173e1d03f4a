#include "engine/loaders/wrapped/images/dds.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/base/flags.h"
#include "engine/core/gl/gl.h"
#include "engine/geometry/dds/dds_interface.h"
#include "engine/geometry/dds/dds_upload.h"
#include "engine/geometry/texture/rgba_image.h"
#include "platform/draw2d/image.h"

namespace lumora {
namespace {

using engine::DDSField;
using platform::TPixmap;

void SwapRedAndBlue(TPixmap& pixmap) {
    for (int y = 0; y < pixmap.height(); ++y) {
        for (int x = 0; x < pixmap.width(); ++x) {
            std::uint8_t* const pixel = pixmap.PixelPtr(x, y);
            std::swap(pixel[0], pixel[2]);
        }
    }
}

}  // namespace

std::shared_ptr<TDDS> TDDS::Decode(std::vector<std::uint8_t> file) {
    if (!std::in_range<int>(file.size())) return nullptr;
    std::shared_ptr<TDDS> dds =
        Own(engine::DDSLoad(nullptr, 0, file.data(), static_cast<int>(file.size())));
    if (!dds) return nullptr;
    dds->tarn_buffer = std::move(file);
    dds_list.push_back(dds);
    return dds;
}

std::shared_ptr<TDDS> TDDS::OfPixmap(const std::shared_ptr<TPixmap>& pixmap) {
    const auto found = std::find_if(dds_list.begin(), dds_list.end(),
                                    [&](const auto& dds) { return dds->pixmap == pixmap; });
    return pixmap && found != dds_list.end() ? *found : nullptr;
}

void TDDS::InitFields() {
    Wrapper::InitFields();
    buffer = engine::DDSPointerField(instance, Bits(DDSField::kBuffer));
    dxt = engine::DDSPointerField(instance, Bits(DDSField::kDxt));
    for (int index = 0;
         auto* part = engine::DDSSubRecord(instance, Bits(DDSField::kMipmaps), index); ++index) {
        mipmaps.push_back(CreateObject(part));
        KeepPart(mipmaps.back());
    }
}

void TDDS::FreeDDS() { FreeObject(instance); }

void TDDS::OnRelease() {
    platform::NextImageTexture() = {};
    buffer = dxt = nullptr;
    mipmaps.clear();
    pixmap = nullptr;
    tarn_buffer = std::vector<std::uint8_t>();
    std::erase_if(dds_list, [this](const auto& dds) { return dds.get() == this; });
}

std::string TDDS::StringPtr(const void* text) { return text ? static_cast<const char*>(text) : ""; }

int TDDS::GetPitch(int width, int format, int components) {
    return static_cast<int>(engine::PixelFormat{format, components}.Layout().Pitch(width));
}

int TDDS::IsCompressed() const { return instance && instance->IsCompressed(); }

TDDS& TDDS::Picture() { return dxt || mipmaps.empty() ? *this : *mipmaps.front(); }

std::shared_ptr<TPixmap> TDDS::CutPixmap(int x, int y, int cut_width, int cut_height) const {
    const engine::PixelRect rect{x, y, cut_width, cut_height};
    if (!rect.LiesInside(*width, *height)) return nullptr;
    constexpr int kUnpaddedRows = 1;
    const auto layout = *components == engine::kRgbaBytes ? platform::PixelFormat::kRgba8888
                                                          : platform::PixelFormat::kRgb888;
    std::shared_ptr<TPixmap> cut = CreatePixmap(cut_width, cut_height, layout, kUnpaddedRows);
    if (!cut) return nullptr;
    cut->ReserveBytes(instance->pixel_format().Layout().ImageSize(cut_width, cut_height));
    engine::CopyRect(instance->view(), rect, cut->pixels(), false);
    if (*format == GL_BGR || *format == GL_BGRA) SwapRedAndBlue(*cut);
    return cut;
}

void TDDS::ImageParameters(int flags) {
    const bool filtered = flags & platform::kFilteredImage;
    const GLint one_level = filtered ? GL_LINEAR : GL_NEAREST;
    const GLint all_levels = filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, one_level);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    flags & platform::kMipmappedImage ? all_levels : one_level);
}

void TDDS::TextureParameters(int flags) const {
    if (instance) engine::TextureParameters(*target, flags);
}

void TDDS::UploadTexture2D(int with_mipmaps) const {
    if (instance) engine::UploadTexture2D(*instance, with_mipmaps != 0);
}

void TDDS::UploadTextureCubeMap() const {
    if (instance) engine::UploadTextureCubeMap(*instance);
}

void TDDS::UploadTextureSubImage2D(int x, int y, int cut_width, int cut_height, void* /*scratch*/,
                                   int with_mipmaps, int image_target, int flip) const {
    if (!instance) return;
    engine::UploadTextureSubImage2D(*instance, {x, y, cut_width, cut_height}, with_mipmaps != 0,
                                    image_target, flip != 0);
}

}  // namespace lumora
