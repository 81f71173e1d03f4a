#pragma once

#include <memory>
#include <string>

#include "platform/io/debug_log.h"
#include "platform/io/stream.h"
#include "platform/io/url.h"

namespace lumora {

class TMesh;

/// Opens `url` and hands its stream to `read`, which builds the model. A URL that does not open
/// logs " Invalid `format` stream: " and the URL; a stream that ends too soon gives null, since a
/// reader makes nothing before its file has been read whole.
template <class Read>
std::shared_ptr<TMesh> ReadModelStream(const std::string& url, const char* format, Read read) {
    const std::unique_ptr<platform::TStream> stream = platform::ReadStream(url);
    if (!stream) {
        platform::DebugLog(std::string(" Invalid ") + format + " stream: " + url);
        return nullptr;
    }
    std::shared_ptr<TMesh> mesh;
    try {
        mesh = read(*stream);
    } catch (const platform::TStreamException&) {
        // Cut short: nothing was made.
    }
    stream->Close();
    return mesh;
}

}  // namespace lumora
