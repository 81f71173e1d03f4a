#include "platform/io/url.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/io/archive.h"
#include "platform/io/file_stream.h"
#include "platform/io/letter_case.h"
#include "platform/io/memory_stream.h"

namespace lumora::platform {
namespace {

constexpr std::string_view kArchivePrefix = "zip::";
constexpr std::string_view kEmbeddedPrefix = "incbin::";

std::filesystem::path PathFromUtf8(std::string_view name) {
    return std::u8string(name.begin(), name.end());
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

/// The names of the files in a folder on disk.
std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator
             entry(PathFromUtf8(folder.empty() ? "." : folder), error),
         end;
         !error && entry != end; entry.increment(error)) {
        std::error_code kind_error;
        if (entry->is_regular_file(kind_error))
            names.push_back(Utf8FromPath(entry->path().filename()));
    }
    return names;
}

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

std::optional<std::string> FindInFolderIgnoringCase(const std::string& folder_url,
                                                    std::string_view name) {
    if (name.empty() || folder_url.starts_with(kEmbeddedPrefix)) return std::nullopt;
    const auto in_folder = [&folder_url](std::string_view file) {
        return folder_url.empty() ? std::string(file) : folder_url + "/" + std::string(file);
    };
    if (std::string exact = in_folder(name); ReadStream(exact)) return exact;
    const std::vector<std::string> names =
        folder_url.starts_with(kArchivePrefix)
            ? ListArchivedFolder(folder_url.substr(kArchivePrefix.size()))
            : ListFolder(folder_url);
    for (const std::string& candidate : names) {
        if (SameIgnoringCase(candidate, name)) return in_folder(candidate);
    }
    return std::nullopt;
}

}  // namespace lumora::platform
