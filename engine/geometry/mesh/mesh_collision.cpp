#include <memory>

#include "engine/core/collision/tree/mesh_collider.h"
#include "engine/core/collision/tree/mesh_info.h"
#include "engine/core/collision/tree/tree_query.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {

void Mesh::TreeCheck() {
    if (reset_col_tree == 1) {
        reset_col_tree = 0;
    } else if (col_tree) {
        return;
    }
    MeshInfo info;
    int number = 0;
    for (const auto& surface : surf_list) info.AddSurface(*surface, ++number);
    col_tree = CreateMeshCollider(info);
}

const MeshCollider* Mesh::CollisionTree(const TreeQuery& query) {
    if (!query.wants_polygons) return nullptr;
    TreeCheck();
    return col_tree.get();
}

}  // namespace lumora::engine
