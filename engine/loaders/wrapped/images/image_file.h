#pragma once

#include <memory>
#include <string>

#include "engine/loaders/wrapped/images/dds.h"
#include "engine/loaders/wrapped/images/pixmap_loaders.h"

namespace lumora {

/// One run of the pixmap loaders. It frees the DDS image that the run may leave behind.
struct ImageFile {
    explicit ImageFile(const std::string& url) {
        RegisterPixmapLoaders();
        pixmap = platform::LoadPixmap(url);
        dds = TDDS::OfPixmap(pixmap);
    }
    ~ImageFile() {
        if (dds) dds->FreeDDS();
    }
    ImageFile(const ImageFile&) = delete;
    ImageFile& operator=(const ImageFile&) = delete;

    std::shared_ptr<platform::TPixmap> pixmap;  ///< Null when no loader reads the file.
    std::shared_ptr<TDDS> dds;  ///< Null unless its content is DDS, whatever its name.
};

}  // namespace lumora
