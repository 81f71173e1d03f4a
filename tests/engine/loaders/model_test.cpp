#include "tests/engine/loaders/model_test.h"

#include <algorithm>

#include "tests/models/model_files.h"
#include "tests/support/texture_images.h"

namespace lumora::test {
namespace {

using namespace engine;

template <class Visit>
void ForEachMesh(Entity& entity, const Visit& visit) {
    if (Mesh* const mesh = entity.AsMesh()) visit(*mesh);
    for (Entity* child : entity.child_list) ForEachMesh(*child, visit);
}

}  // namespace

WorldBounds BoundsOf(Entity& root) {
    WorldBounds bounds;
    ForEachMesh(root, [&](Mesh& mesh) {
        for (const auto& surface : mesh.EditableSurfaces()) {
            for (int v = 0; v < surface->CountVertices(); ++v) {
                const Vector world = Entity::TFormPoint(surface->VertexX(v), surface->VertexY(v),
                                                        surface->VertexZ(v), &mesh, nullptr);
                for (int axis = 0; axis < 3; ++axis) {
                    bounds.low[axis] = std::min(bounds.low[axis], world[axis]);
                    bounds.high[axis] = std::max(bounds.high[axis], world[axis]);
                }
            }
        }
    });
    return bounds;
}

ModelCounts CountsOf(Entity& root) {
    ModelCounts counts;
    ForEachMesh(root, [&](Mesh& mesh) {
        ++counts.meshes;
        counts.surfaces += mesh.CountSurfaces();
        for (const auto& surface : mesh.EditableSurfaces()) {
            counts.vertices += surface->CountVertices();
            counts.triangles += surface->CountTriangles();
        }
    });
    return counts;
}

bool IsSound(Entity& root) {
    bool sound = true;
    ForEachMesh(root, [&](Mesh& mesh) {
        for (const auto& surface : mesh.EditableSurfaces()) {
            sound = sound && surface->StoredVertices() == surface->CountVertices() &&
                    surface->StoredTriangles() == surface->CountTriangles() &&
                    surface->CountVertices() <= Surface::kMaxVertices;
            for (int t = 0; t < surface->CountTriangles(); ++t) {
                sound = sound && surface->IsComplete(t);
            }
        }
    });
    return sound;
}

Frame SkinImage() {
    constexpr int kSide = 16;
    return PaintImage(kSide, kSide, [](int x, int y) {
        const bool right = x >= kSide / 2;
        const bool bottom = y >= kSide / 2;
        if (bottom) return right ? Color{255, 0, 255} : kSkinBottomLeft;
        return right ? kSkinTopRight : Color{0, 255, 0};
    });
}

void WriteSampleModels(const TempFolder& folder) {
    for (const ModelFile& file : SampleModelFiles()) folder.Write(file.name, file.bytes);
    SkinImage().SavePng(folder.PathOf("skin.png"));
}

}  // namespace lumora::test
