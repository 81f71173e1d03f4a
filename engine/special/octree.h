#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/base/ref.h"
#include "engine/special/terrain.h"

namespace lumora::engine {

class Mesh;

/// Static meshes in a regular tree of boxes, drawn by distance: a node's mesh shows while the
/// camera is farther than its near distance, and the node's children are visited while the camera
/// is nearer than its far distance, so that coarse meshes above give way to finer ones below.
///
/// A mesh joins either as a block, one mesh placed to fill the box of each node it is given to, or
/// as a mesh in its own place, which the octree shows only when its node is reached.
class OcTree : public Terrain {
public:
    static constexpr float kDefaultFarSquared = 1'000'000;
    /// Only meshes with a near distance below this take part in collisions.
    static constexpr float kCollidingNearSquared = 1e-7f;

    struct Node {
        /// All eight or none; the box of child i lies to the +x side for odd i, to the +y side for
        /// i & 2, and to the +z side for i & 4.
        std::array<std::unique_ptr<Node>, 8> children;
        int is_block = 0;
        Vector centre;  ///< In the octree's space, with z into the screen.
        Vector half;    ///< Half the box's width, height and depth.
        float near_sq = 0;
        float far_sq = kDefaultFarSquared;
        Ref<Mesh> mesh;  ///< Not owned.

        bool IsLeaf() const { return !children[0]; }
        /// Whether centre - half <= point < centre + half on every axis.
        bool Contains(const Vector& point) const;
        /// The copy of a subtree; a mesh node's copy has no mesh.
        std::unique_ptr<Node> Copy() const;
    };

    /// The root box spans twice the given sizes around the origin. An octree is only in
    /// `terrain_list`, not in `entity_list`.
    static OcTree* CreateOcTree(float width, float height, float depth, Entity* parent = nullptr);

    /// Makes `mesh` a child of the octree, where it is in the world, and hands its showing to the
    /// node at depth `level` whose box holds (x, y, z). Outside the root box, for a negative level
    /// or a null mesh, it changes nothing. Freeing the octree does not free the mesh: it goes back
    /// to the top level, shown, where it stands.
    void OctreeMesh(Mesh* mesh, int level, float x, float y, float z, float near_distance,
                    float far_distance);
    /// Places `mesh` to fill that node's box; the scene walk no longer reaches the mesh. One mesh
    /// may be the block of any number of nodes.
    void OctreeBlock(Mesh* mesh, int level, float x, float y, float z, float near_distance,
                     float far_distance);

    /// Only sets `Roam_Detail`. Gives 0.
    int TerrainDetail(float detail) override;
    void UpdateNormals() override {}
    void UpdateTerrain() override;
    void TreeCheck(const TreeQuery& query) override;
    /// Frees the nodes and the instances, but no attached mesh (see `OctreeMesh`).
    void FreeEntity() override;

    Node root;
    /// Instances of see-through blocks, one per node drawn; reused from frame to frame. They share
    /// the block's surfaces and own none.
    std::vector<Ref<Mesh>> instances;
    int instances_used = 0;
    /// The meshes that the last query showed, so that its entity loop could test them.
    std::vector<Ref<Mesh>> shown_meshes;

protected:
    Entity* Duplicate() override;

private:
    bool Insert(Mesh* mesh, int level, const Vector& point, float near_distance, float far_distance,
                bool block);
    void InsertNode(Node& node, Mesh& mesh, int level, const Vector& point, float near_distance,
                    float far_distance, bool block);
    void HideShownMeshes();
    /// Moves the meshes attached in their own place that are still children of the octree to the
    /// top level, where they stand in the world, and shows them; no node holds a mesh after.
    void ReleaseMeshes(Node& node);
    /// The bounding radius of a node per unit of its half width.
    float RadiusFactor() const;
    void RenderNode(const Node& node, Camera& camera, const Vector& eye, float factor);
    Mesh& NextInstance(Mesh& block);
    void CollectNodeMeshes(const Node& node, const TreeQuery& query, float factor);
};

}  // namespace lumora::engine
