#include "engine/loaders/wrapped/meshes/model_folder.h"

#include "platform/io/path.h"
#include "platform/io/url.h"

namespace lumora {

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
    if (platform::ReadStream(path)) return path;
    return platform::FindInFolderIgnoringCase(folder, platform::StripDir(name)).value_or(path);
}

}  // namespace lumora
