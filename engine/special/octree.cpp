#include "engine/special/octree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/base/flags.h"
#include "engine/core/collision/tree/tree_query.h"
#include "engine/core/render/draw_scope.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/shader/shader.h"

namespace lumora::engine {
namespace {

/// The box of child `index` of a box.
OcTree::Node ChildOf(const OcTree::Node& parent, int index) {
    OcTree::Node child;
    child.half = parent.half * 0.5f;
    child.centre = parent.centre + Vector{(index & 1) ? child.half.x : -child.half.x,
                                          (index & 2) ? child.half.y : -child.half.y,
                                          (index & 4) ? child.half.z : -child.half.z};
    return child;
}

/// Scales the unit cube around the origin onto the box, in GL's coordinates.
Matrix BoxMatrix(const OcTree::Node& node) {
    return Matrix::FromAxes({node.half.x, 0, 0}, {0, node.half.y, 0}, {0, 0, node.half.z},
                            FlipZ(node.centre));
}

}  // namespace

bool OcTree::Node::Contains(const Vector& point) const {
    const auto inside = [](float value, float middle, float extent) {
        return middle - extent <= value && value < middle + extent;
    };
    return inside(point.x, centre.x, half.x) && inside(point.y, centre.y, half.y) &&
           inside(point.z, centre.z, half.z);
}

std::unique_ptr<OcTree::Node> OcTree::Node::Copy() const {
    auto copy = std::make_unique<Node>();
    copy->is_block = is_block;
    copy->centre = centre;
    copy->half = half;
    copy->near_sq = near_sq;
    copy->far_sq = far_sq;
    if (is_block) copy->mesh = mesh.get();
    if (!IsLeaf()) {
        for (std::size_t i = 0; i < children.size(); ++i) copy->children[i] = children[i]->Copy();
    }
    return copy;
}

// ---- Creation and insertion ----

OcTree* OcTree::CreateOcTree(float width, float height, float depth, Entity* parent) {
    OcTree* const tree = store.Make<OcTree>();
    tree->root.half = {width, height, depth};
    tree->Register(parent, /*in_entity_list=*/false);
    return tree;
}

Entity* OcTree::Duplicate() {
    OcTree* const copy = store.Make<OcTree>();
    std::unique_ptr<Node> root_copy = root.Copy();
    copy->root = std::move(*root_copy);
    copy->brush = brush;
    return copy;
}

void OcTree::FreeEntity() {
    if (!store.Owns(*this)) return;
    for (Mesh* instance : instances) {
        if (instance) instance->FreeEntity();
    }
    instances.clear();
    shown_meshes.clear();
    ReleaseMeshes(root);
    Terrain::FreeEntity();
}

void OcTree::ReleaseMeshes(Node& node) {
    if (Mesh* const mesh = node.mesh; mesh && !node.is_block && mesh->GetParent() == this) {
        mesh->EntityParent(nullptr, 1);
        mesh->ShowEntity();
    }
    // A draw or a query that freed the octree from a callback goes on without them.
    node.mesh = nullptr;
    if (node.IsLeaf()) return;
    for (const auto& child : node.children) ReleaseMeshes(*child);
}

int OcTree::TerrainDetail(float detail) {
    SetRoamDetail(detail);
    return 0;
}

bool OcTree::Insert(Mesh* mesh, int level, const Vector& point, float near_distance,
                    float far_distance, bool block) {
    if (!mesh || level < 0 || !root.Contains(point)) return false;
    if (block) {
        InsertNode(root, *mesh, level, point, near_distance, far_distance, block);
    } else {
        mesh->EntityParent(this, 1);
        mesh->HideEntity();
        InsertNode(root, *mesh, level, point, near_distance, far_distance, block);
    }
    return true;
}

void OcTree::OctreeMesh(Mesh* mesh, int level, float x, float y, float z, float near_distance,
                        float far_distance) {
    Insert(mesh, level, {x, y, z}, near_distance, far_distance, /*block=*/false);
}

void OcTree::OctreeBlock(Mesh* mesh, int level, float x, float y, float z, float near_distance,
                         float far_distance) {
    Insert(mesh, level, {x, y, z}, near_distance, far_distance, /*block=*/true);
}

void OcTree::InsertNode(Node& node, Mesh& mesh, int level, const Vector& point, float near_distance,
                        float far_distance, bool block) {
    if (!node.Contains(point)) return;
    if (level == 0) {
        node.mesh = &mesh;
        if (block) {
            // The scene walk must no longer reach it.
            (mesh.parent ? mesh.parent->child_list : Global3D::root_ent->child_list).Remove(mesh);
        } else {
            mesh.hide = 1;
        }
        mesh.Alpha();
        node.is_block = block;
        node.near_sq = near_distance * near_distance;
        node.far_sq = far_distance * far_distance;
        return;
    }
    const bool had_children = !node.IsLeaf();
    for (int index = 0; index < 8; ++index) {
        if (!had_children) node.children[index] = std::make_unique<Node>(ChildOf(node, index));
        InsertNode(*node.children[index], mesh, level - 1, point, near_distance, far_distance,
                   block);
    }
}

// ---- Drawing ----

float OcTree::RadiusFactor() const {
    if (root.half.x == 0) return 0;
    const float largest =
        LargestWorldScale() *
        std::max({std::abs(root.half.x), std::abs(root.half.y), std::abs(root.half.z)});
    return std::sqrt(3 * largest * largest) / std::abs(root.half.x);
}

void OcTree::HideShownMeshes() {
    for (Mesh* mesh : shown_meshes) {
        if (mesh) mesh->hide = 1;
    }
    shown_meshes.clear();
}

void OcTree::UpdateTerrain() {
    HideShownMeshes();
    instances_used = 0;
    Camera* const camera = eyepoint;
    if (!camera) return;
    const Vector world = camera->WorldPosition();
    const Vector eye = TFormPoint(world.x, world.y, world.z, nullptr, this);
    const DrawScope scope;
    RenderNode(root, *camera, eye, RadiusFactor());
}

Mesh& OcTree::NextInstance(Mesh& block) {
    if (instances_used == static_cast<int>(instances.size()) || !instances[instances_used]) {
        Mesh* const made = Mesh::NewMesh();
        if (instances_used == static_cast<int>(instances.size())) {
            instances.emplace_back(made);
        } else {
            instances[instances_used] = made;
        }
    }
    Mesh& instance = *instances[instances_used++];
    instance.surf_list = block.surf_list;
    instance.anim_surf_list = block.anim_surf_list;
    instance.no_surfs = Mesh::kRepeat;
    instance.shared_surf = Bits(Sharing::kBorrowed);
    instance.shared_anim_surf = Bits(Sharing::kBorrowed);
    instance.anim = block.anim;
    instance.anim_render = block.anim_render;
    instance.brush = block.brush;
    instance.order = block.order;
    return instance;
}

void OcTree::RenderNode(const Node& node, Camera& camera, const Vector& eye, float factor) {
    const Vector centre = FlipZ(node.centre);
    if (!SphereInView(camera, centre, factor * node.half.x)) return;
    const float distance_sq = (node.centre - eye).SquaredLength();

    if (Mesh* const mesh = node.mesh; mesh && (node.near_sq == 0 || node.near_sq < distance_sq)) {
        if (node.is_block) {
            const Matrix placed = BoxMatrix(node) * mat;
            if (mesh->Alpha()) {
                Mesh& instance = NextInstance(*mesh);
                instance.mat = placed;
                instance.alpha_order =
                    (FlipZ(placed.Translation()) - camera.WorldPosition()).SquaredLength();
                Camera::RenderListAdd(instance);
            } else {
                mesh->mat = placed;
                mesh->Render();
            }
        } else {
            mesh->alpha_order = mesh->Alpha() ? mesh->EntityDistanceSquared(camera) : 0;
            Camera::RenderListAdd(*mesh);
            mesh->hide = 1;
        }
    }
    if (!node.IsLeaf() && distance_sq < node.far_sq) {
        for (const auto& child : node.children) RenderNode(*child, camera, eye, factor);
    }
}

// ---- Collisions ----

void OcTree::TreeCheck(const TreeQuery& query) {
    HideShownMeshes();
    tree_info.Clear();
    CollectNodeMeshes(root, query, RadiusFactor());
    col_tree->Rebuild(tree_info);
}

void OcTree::CollectNodeMeshes(const Node& node, const TreeQuery& query, float factor) {
    if (!SphereNearQuery(query, FlipZ(node.centre), factor * node.half.x)) return;
    if (Mesh* const mesh = node.mesh; mesh && node.near_sq < kCollidingNearSquared) {
        if (node.is_block) {
            const Transform placement{
                {{node.half.x, 0, 0}, {0, node.half.y, 0}, {0, 0, node.half.z}}, node.centre};
            for (const auto& surface : mesh->surf_list)
                tree_info.AddSurface(*surface, 0, placement);
        } else {
            mesh->hide = 0;
            shown_meshes.emplace_back(mesh);
        }
    }
    if (node.IsLeaf()) return;
    for (const auto& child : node.children) CollectNodeMeshes(*child, query, factor);
}

}  // namespace lumora::engine
