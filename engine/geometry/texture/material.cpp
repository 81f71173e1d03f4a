#include "engine/geometry/texture/material.h"

#include "engine/core/io/file.h"

namespace lumora::engine {

Material* Material::LoadMaterial(const std::string& file, int flags, int slice_width,
                                 int slice_height, int /*first*/, int slice_count) {
    const TextureCut cut = TextureCut::Slices(slice_width, slice_height, slice_count);
    Material* const material = store.Make<Material>();
    if (LoadAnew(File::ResourceFilePath(file), flags, cut, material)) return material;
    store.Free(*material);
    return nullptr;
}

}  // namespace lumora::engine
