#include "tests/commands/loaders/loaded_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace lumora::test {
namespace {

std::vector<std::shared_ptr<TMesh>> MeshesOf(Handle<TMesh> root) {
    std::vector<std::shared_ptr<TMesh>> meshes;
    if (!root) return meshes;
    meshes.push_back(std::dynamic_pointer_cast<TMesh>(TEntity::CreateObject(root->instance)));
    for (int i = 1, counter = 0; i <= TEntity::CountAllChildren(root); ++i, counter = 0) {
        if (auto mesh = std::dynamic_pointer_cast<TMesh>(root->GetChildFromAll(i, counter)))
            meshes.push_back(std::move(mesh));
    }
    return meshes;
}

}  // namespace

std::shared_ptr<TMesh> Load(LoadCommand command, const std::string& url) {
    return command == LoadCommand::kLoadMesh ? LoadMesh(url) : LoadAnimMesh(url);
}

ModelSummary Summarise(Handle<TMesh> root) {
    ModelSummary summary;
    constexpr float kHuge = std::numeric_limits<float>::max();
    summary.min = {kHuge, kHuge, kHuge};
    summary.max = {-kHuge, -kHuge, -kHuge};
    for (const auto& mesh : MeshesOf(root)) {
        ++summary.meshes;
        for (int s = 1; s <= CountSurfaces(mesh); ++s) {
            const auto surface = GetSurface(mesh, s);
            ++summary.surfaces;
            const int vertices = CountVertices(surface);
            summary.vertices += vertices;
            summary.triangles += CountTriangles(surface);
            summary.surface_triangles.push_back(CountTriangles(surface));
            for (int t = 0; t < CountTriangles(surface); ++t) {
                for (int corner = 0; corner < 3; ++corner) {
                    const int vertex = TriangleVertex(surface, t, corner);
                    summary.sound = summary.sound && vertex >= 0 && vertex < vertices;
                }
            }
            for (int v = 0; v < vertices; ++v) {
                TFormPoint(VertexX(surface, v), VertexY(surface, v), VertexZ(surface, v), mesh,
                           nullptr);
                const std::array<float, 3> p = {TFormedX(), TFormedY(), TFormedZ()};
                for (int axis = 0; axis < 3; ++axis) {
                    summary.sound = summary.sound && std::isfinite(p[axis]);
                    summary.min[axis] = std::min(summary.min[axis], p[axis]);
                    summary.max[axis] = std::max(summary.max[axis], p[axis]);
                }
            }
        }
    }
    std::ranges::sort(summary.surface_triangles);
    return summary;
}

WorldCensus WorldCensus::Take() {
    return {TEntity::CountAllChildren(TGlobal3D::root_ent), TBrush::brush_list.Snapshot().size(),
            TEntity::ent_map.size()};
}

std::vector<std::shared_ptr<TSurface>> SurfacesOfColor(Handle<TMesh> root, float red, float green,
                                                       float blue) {
    std::vector<std::shared_ptr<TSurface>> found;
    for (const auto& mesh : MeshesOf(root)) {
        for (int s = 1; s <= CountSurfaces(mesh); ++s) {
            const auto surface = GetSurface(mesh, s);
            const auto brush = GetSurfaceBrush(surface);
            const bool match = std::abs(*brush->red * 255 - red) < 1 &&
                               std::abs(*brush->green * 255 - green) < 1 &&
                               std::abs(*brush->blue * 255 - blue) < 1;
            FreeBrush(brush);
            if (match) found.push_back(surface);
        }
    }
    return found;
}

int CountTriangles(const std::vector<std::shared_ptr<TSurface>>& surfaces) {
    int count = 0;
    for (const auto& surface : surfaces) count += lumora::CountTriangles(surface);
    return count;
}

}  // namespace lumora::test
