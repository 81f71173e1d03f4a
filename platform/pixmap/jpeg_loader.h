#pragma once

#include <memory>

#include "platform/pixmap/pixmap_loader.h"

namespace lumora::platform {

/// Reads baseline and progressive JPEG, as grey or RGB.
class TPixmapLoaderJPG final : public TPixmapLoader {
public:
    std::shared_ptr<TPixmap> LoadPixmap(TStream& stream) override;
};

}  // namespace lumora::platform
