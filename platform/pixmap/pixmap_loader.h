#pragma once

#include <memory>
#include <string>

#include "platform/io/stream.h"
#include "platform/pixmap/pixmap.h"

namespace lumora::platform {

/// One link of the loader chain. A new loader is tried before all older ones, until it is
/// destroyed.
class TPixmapLoader {
public:
    TPixmapLoader();
    TPixmapLoader(const TPixmapLoader&) = delete;
    TPixmapLoader& operator=(const TPixmapLoader&) = delete;
    virtual ~TPixmapLoader();

    /// Null, or a TStreamException, passes the stream on to the next loader.
    virtual std::shared_ptr<TPixmap> LoadPixmap(TStream& stream) = 0;

private:
    friend std::shared_ptr<TPixmap> LoadPixmap(TStream& stream);

    TPixmapLoader* next_;
};

/// Links the JPEG and then the PNG loader into the chain, once. The first load does so at the
/// latest.
void RegisterStandardPixmapLoaders();

/// Offers the stream, from its present position, to each loader in turn; null when none reads it.
std::shared_ptr<TPixmap> LoadPixmap(TStream& stream);
std::shared_ptr<TPixmap> LoadPixmap(const std::string& url);

}  // namespace lumora::platform
