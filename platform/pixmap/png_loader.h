#pragma once

#include <memory>

#include "platform/pixmap/pixmap_loader.h"

namespace lumora::platform {

/// Reads every kind of PNG: as RGBA when it has any transparency, otherwise as grey or RGB.
class TPixmapLoaderPNG final : public TPixmapLoader {
public:
    std::shared_ptr<TPixmap> LoadPixmap(TStream& stream) override;
};

}  // namespace lumora::platform
