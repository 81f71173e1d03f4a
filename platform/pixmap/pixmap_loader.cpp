#include "platform/pixmap/pixmap_loader.h"

#include <cstdint>
#include <utility>

#include "platform/io/url.h"
#include "platform/pixmap/jpeg_loader.h"
#include "platform/pixmap/png_loader.h"

namespace lumora::platform {
namespace {

TPixmapLoader* first_loader = nullptr;

std::shared_ptr<TPixmap> TryLoader(TPixmapLoader& loader, TStream& stream) {
    try {
        return loader.LoadPixmap(stream);
    } catch (const TStreamException&) {
        return nullptr;
    }
}

}  // namespace

TPixmapLoader::TPixmapLoader() : next_(std::exchange(first_loader, this)) {}

TPixmapLoader::~TPixmapLoader() {
    TPixmapLoader** link = &first_loader;
    while (*link != this) link = &(*link)->next_;
    *link = next_;
}

void RegisterStandardPixmapLoaders() {
    static TPixmapLoaderJPG jpeg;
    static TPixmapLoaderPNG png;
}

std::shared_ptr<TPixmap> LoadPixmap(TStream& stream) {
    RegisterStandardPixmapLoaders();
    const std::int64_t start = stream.Pos();
    if (start == TStream::kNoPosition) return nullptr;
    for (TPixmapLoader* loader = first_loader; loader; loader = loader->next_) {
        stream.Seek(start);
        if (auto pixmap = TryLoader(*loader, stream)) return pixmap;
    }
    return nullptr;
}

std::shared_ptr<TPixmap> LoadPixmap(const std::string& url) {
    const auto stream = ReadStream(url);
    return stream ? LoadPixmap(*stream) : nullptr;
}

}  // namespace lumora::platform
