#include "engine/loaders/wrapped/meshes/model_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/io/path.h"
#include "platform/io/url.h"

namespace lumora {
namespace {

bool SameButCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::string ModelFolder(const std::string& url) {
    const std::string path = platform::WithForwardSlashes(url);
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

std::string FindModelFile(const std::string& folder, const std::string& name) {
    std::string path = InFolder(folder, name);
    if (platform::ReadStream(path) || platform::IsPackedUrl(path)) return path;
    const std::string last = platform::StripDir(name);
    std::error_code error;
    const std::filesystem::path where(folder.empty() ? "." : folder);
    for (std::filesystem::directory_iterator entry(where, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string candidate = entry->path().filename().string();
        if (SameButCase(candidate, last) && entry->is_regular_file(error))
            return InFolder(folder, candidate);
    }
    return path;
}

}  // namespace lumora
