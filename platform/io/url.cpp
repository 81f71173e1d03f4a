#include "platform/io/url.h"

#include <utility>

#include "platform/io/archive.h"
#include "platform/io/file_stream.h"
#include "platform/io/memory_stream.h"

namespace lumora::platform {
namespace {

constexpr std::string_view kArchivePrefix = "zip::";
constexpr std::string_view kEmbeddedPrefix = "incbin::";

}  // namespace

std::unique_ptr<TStream> ReadStream(const std::string& url) {
    if (url.starts_with(kEmbeddedPrefix)) return nullptr;
    if (!url.starts_with(kArchivePrefix)) return ReadFile(url);

    auto bytes = ReadArchivedFile(url.substr(kArchivePrefix.size()));
    return bytes ? std::make_unique<TMemoryStream>(std::move(*bytes)) : nullptr;
}

std::unique_ptr<TStream> WriteStream(const std::string& url) {
    return IsPackedUrl(url) ? nullptr : WriteFile(url);
}

bool IsPackedUrl(std::string_view url) {
    return url.starts_with(kArchivePrefix) || url.starts_with(kEmbeddedPrefix);
}

}  // namespace lumora::platform
