#include "engine/loaders/wrapped/images/pixmap_loaders.h"

#include <algorithm>

#include "engine/geometry/texture/rgba_image.h"
#include "engine/loaders/wrapped/images/dds.h"

namespace lumora {

std::shared_ptr<platform::TPixmap> TPixmapLoaderDDS::LoadPixmap(platform::TStream& stream) {
    const std::shared_ptr<TDDS> dds = TDDS::Decode(stream.ReadAll());
    if (!dds) return nullptr;
    const TDDS& picture = dds->Picture();
    dds->pixmap = picture.CutPixmap(0, 0, *picture.width, *picture.height);
    if (!dds->pixmap) dds->FreeDDS();
    return dds->pixmap;
}

std::shared_ptr<platform::TPixmap> TPixmapLoaderB3D::LoadPixmap(platform::TStream& stream) {
    const auto image = engine::RgbaImage::Decode(stream.ReadAll());
    if (!image) return nullptr;
    auto pixmap = CreatePixmap(image->width, image->height, platform::PixelFormat::kRgba8888);
    if (pixmap) std::copy(image->pixels.begin(), image->pixels.end(), pixmap->pixels().begin());
    return pixmap;
}

void RegisterDDSPixmapLoader() { static TPixmapLoaderDDS loader; }

void RegisterPixmapLoaders() {
    RegisterDDSPixmapLoader();
    static TPixmapLoaderB3D others;
    platform::RegisterStandardPixmapLoaders();
}

}  // namespace lumora
