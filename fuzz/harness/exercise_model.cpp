#include "fuzz/harness/exercise_model.h"

#include <cstdlib>
#include <vector>

#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/texture/texture.h"
#include "engine/loaders/native/3ds_reader.h"
#include "engine/loaders/native/b3d_reader.h"
#include "engine/loaders/native/md2_reader.h"
#include "engine/loaders/native/x_reader.h"
#include "tests/models/soundness.h"

namespace lumora::test {

using engine::Entity;
using engine::Mesh;

bool IsSound(const Entity& entity) {
    if (const Mesh* const mesh = const_cast<Entity&>(entity).AsMesh()) {
        for (const auto& surface : mesh->EditableSurfaces()) {
            if (surface->StoredVertices() != surface->CountVertices() ||
                surface->StoredTriangles() != surface->CountTriangles()) {
                return false;
            }
            for (int t = 0; t < surface->CountTriangles(); ++t) {
                if (!surface->IsComplete(t)) return false;
            }
        }
    }
    // A registry is walked with a range-based for; it is no standard range.
    // NOLINTNEXTLINE(readability-use-anyofallof)
    for (const Entity* child : entity.child_list) {
        if (!IsSound(*child)) return false;
    }
    return true;
}

namespace {

/// Builds the model with the engine's reader for its format, and frees it again.
void BuildWithEngineReader(std::string_view name, formats::ByteSpan bytes) {
    using Reader = Mesh* (*)(const engine::native::ModelFile&, Entity*);
    Reader reader = nullptr;
    if (name.ends_with(".b3d")) reader = engine::LoadB3DFile;
    if (name.ends_with(".3ds")) reader = engine::Load3DSFile;
    if (name.ends_with(".md2")) reader = engine::LoadMD2File;
    if (name.ends_with(".x")) reader = engine::LoadXFile;
    if (!reader) return;
    // Texture names lead nowhere: the folder does not exist.
    const engine::native::ModelFile model{{bytes.begin(), bytes.end()}, "/nonexistent"};
    Mesh* const mesh = reader(model, nullptr);
    if (mesh && !IsSound(*mesh)) std::abort();
    if (mesh) mesh->FreeEntity();
    // No texture opens, so any that is left was lost.
    if (Entity::store.size() != 0 || engine::Texture::store.size() != 0) std::abort();
}

}  // namespace

void ExerciseModel(std::string_view name, formats::ByteSpan bytes) {
    CheckParsesSoundly(name, bytes);
    BuildWithEngineReader(name, bytes);
}

}  // namespace lumora::test
