#include "engine/commands/wrappers/mesh/mesh.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/commands/binding/immortal.h"
#include "engine/commands/wrappers/material/brush.h"
#include "engine/commands/wrappers/material/texture.h"
#include "engine/commands/wrappers/mesh/surface.h"
#include "engine/commands/wrappers/world/global3d.h"

namespace lumora {
namespace {

constexpr int kMaxDivisions = 64;
/// How far a plane reaches to each side, as a multiple of what the camera can see.
constexpr float kReach = 1.5f;

/// The planes, with those released since the last call taken out.
std::vector<std::shared_ptr<TMesh>>& Planes() {
    static Immortal<std::vector<std::shared_ptr<TMesh>>> planes;
    std::erase_if(planes.value, [](const auto& plane) { return !plane->instance; });
    return planes.value;
}

/// A level grid of `divisions` squared cells. One texture repeat is one unit of length.
void FillGrid(Handle<TSurface> grid, int divisions, float cell_size) {
    const int middle = divisions / 2;
    const int stride = divisions + 1;
    grid->ClearSurface();
    for (int row = 0; row <= divisions; ++row) {
        for (int column = 0; column <= divisions; ++column) {
            const float x = static_cast<float>(column - middle) * cell_size;
            const float z = static_cast<float>(row - middle) * cell_size;
            grid->VertexNormal(grid->AddVertex(x, 0, z, x, -z), 0, 1, 0);
        }
    }
    for (int row = 0; row < divisions; ++row) {
        for (int column = 0; column < divisions; ++column) {
            const int front = row * stride + column;
            const int back = front + stride;
            grid->AddTriangle(front, back, back + 1);
            grid->AddTriangle(back + 1, front + 1, front);
        }
    }
}

}  // namespace

// A member, as MirrorList reads every list through its instance.
// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
bool TMesh::PlaneList::Visit(const Visitor& visit) const {
    const auto& planes = Planes();
    return std::all_of(planes.begin(), planes.end(), visit);
}

std::shared_ptr<TMesh> TMesh::CreatePlane(int divisions, Handle<TEntity> new_parent) {
    std::shared_ptr<TMesh> plane = CreateMesh(new_parent);
    if (!plane) return nullptr;
    plane->CreateSurface();
    plane->plane_divisions = divisions;
    Planes().push_back(plane);
    return plane;
}

void TMesh::UpdatePlane(Handle<TMesh> plane) {
    const std::shared_ptr<TCamera> camera = TGlobal3D::camera_in_use;
    const std::shared_ptr<TSurface> grid = plane->GetSurface(1);
    if (!camera || !grid) return;

    const int divisions = std::clamp(plane->plane_divisions, 1, kMaxDivisions);
    const auto outline = [&] {
        return std::pair(grid->CountVertices(), grid->VertexX(1) - grid->VertexX(0));
    };
    const auto old_outline = outline();
    FillGrid(grid, divisions, kReach * *camera->range_far / static_cast<float>(divisions) * 2);
    if (outline() != old_outline) plane->MarkShapeChanged();

    // The plane moves with the camera and its texture the other way, so it seems to stand still.
    const float x = camera->EntityX(1);
    const float z = camera->EntityZ(1);
    if (const std::shared_ptr<TTexture> texture = plane->brush->tex[0]) {
        texture->PositionTexture(-(x * *texture->u_scale), z * *texture->v_scale);
    }
    plane->PositionEntity(x, 0, z);
}

}  // namespace lumora
