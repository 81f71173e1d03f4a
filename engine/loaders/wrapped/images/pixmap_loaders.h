#pragma once

#include <memory>

#include "platform/pixmap/pixmap_loader.h"

namespace lumora {

/// Reads DDS files, and leaves each in `TDDS::dds_list`. The pixmap of a compressed image holds its
/// raw blocks, and that of a cube map its first face.
class TPixmapLoaderDDS : public platform::TPixmapLoader {
public:
    std::shared_ptr<platform::TPixmap> LoadPixmap(platform::TStream& stream) override;
};

/// Reads the formats that models come with, such as BMP and TGA, always as RGBA.
class TPixmapLoaderB3D : public platform::TPixmapLoader {
public:
    std::shared_ptr<platform::TPixmap> LoadPixmap(platform::TStream& stream) override;
};

/// Links the DDS loader alone into the chain, once.
void RegisterDDSPixmapLoader();

/// Links all loaders into the chain, once, so that it tries PNG, JPEG, `TPixmapLoaderB3D` and DDS.
void RegisterPixmapLoaders();

}  // namespace lumora
