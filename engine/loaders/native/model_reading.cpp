#include "engine/loaders/native/model_reading.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/io/file.h"
#include "engine/geometry/texture/texture.h"
#include "platform/io/url.h"

namespace lumora::engine::native {
namespace {

bool IsReadable(const std::string& name) {
    return !name.empty() && File::ReadFile(name) != nullptr;
}

/// The path of the texture, or empty when no file answers to the name.
std::string FindTexture(const ModelFile& model, std::string name) {
    std::ranges::replace(name, '\\', '/');
    if (IsReadable(name)) return name;
    const std::string last_part = name.substr(name.rfind('/') + 1);
    if (last_part.empty()) return {};
    const std::optional<std::string> found =
        platform::FindInFolderIgnoringCase(model.folder, last_part);
    return found && IsReadable(*found) ? *found : std::string();
}

}  // namespace

std::optional<ModelFile> ReadModelFile(std::string name) {
    const std::unique_ptr<File> file = File::ReadResourceFile(name);
    if (!file) return std::nullopt;
    const std::size_t slash = name.rfind('/');
    return ModelFile{file->ReadAll(), slash == std::string::npos ? "" : name.substr(0, slash)};
}

Texture* LoadModelTexture(const ModelFile& model, const std::string& name, int flags,
                          Texture* record) {
    const std::string found = FindTexture(model, name);
    // The engine's own look-up then reports the texture as missing.
    Texture* const texture = Texture::LoadTexture(found.empty() ? name : found, flags, record);
    if (!texture && record) Texture::store.Free(*record);
    return texture;
}

}  // namespace lumora::engine::native
