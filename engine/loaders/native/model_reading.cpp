#include "engine/loaders/native/model_reading.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/io/file.h"
#include "engine/geometry/texture/texture.h"

namespace lumora::engine::native {
namespace {

std::filesystem::path PathFromUtf8(const std::string& name) {
    return std::u8string(name.begin(), name.end());
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

bool IsReadable(const std::string& name) {
    return !name.empty() && File::ReadFile(name) != nullptr;
}

std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + '/' + name;
}

/// The path of the texture, or empty when no file answers to the name.
std::string FindTexture(const ModelFile& model, std::string name) {
    std::ranges::replace(name, '\\', '/');
    if (IsReadable(name)) return name;
    const std::string last_part = name.substr(name.rfind('/') + 1);
    if (last_part.empty()) return {};
    if (std::string beside = InFolder(model.folder, last_part); IsReadable(beside)) {
        return beside;
    }
    std::error_code error;
    const std::filesystem::path folder = PathFromUtf8(model.folder.empty() ? "." : model.folder);
    const std::string wanted = LowerCase(last_part);
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string found = Utf8FromPath(entry->path().filename());
        if (LowerCase(found) == wanted && IsReadable(InFolder(model.folder, found))) {
            return InFolder(model.folder, found);
        }
    }
    return {};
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
