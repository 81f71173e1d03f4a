#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/base/ref.h"
#include "engine/core/math/matrix.h"
#include "engine/core/math/vector.h"
#include "engine/core/scene/brush.h"
#include "engine/core/scene/entity.h"
#include "engine/geometry/mesh/surface.h"

namespace lumora::engine {

class Bone;
class MeshCollider;
class Shader;
struct BakedFrames;

/// The values of `Mesh::shared_surf` and `Mesh::shared_anim_surf`. They only inform: surfaces
/// live as long as any mesh lists them.
enum class Sharing { kOwn = 0, kBorrowed = 1, kLent = 2 };

/// An entity that carries geometry, as a list of surfaces.
///
/// `CopyEntity` gives a mesh that shares these surfaces, so an edit of either shows in both.
class Mesh : public Entity {
public:
    /// The `no_surfs` of a repeat, which draws the surfaces of another mesh but edits none.
    static constexpr int kRepeat = -1;
    static constexpr int kMinSegments = 3;
    static constexpr int kMaxSegments = 100;

    // ---- Creation ----

    /// A mesh outside the scene: no parent, no class name, in no list. See `EnterScene`.
    static Mesh* NewMesh() { return store.Make<Mesh>(); }
    static Mesh* CreateMesh(Entity* parent = nullptr) { return Spawn<Mesh>("Mesh", parent); }

    // Shapes from -1 to 1. The round ones stand along y and give null for a number of segments
    // outside the limits; their ends are closed when `solid` is exactly 1.
    static Mesh* CreateQuad(Entity* parent = nullptr);
    static Mesh* CreateCube(Entity* parent = nullptr);
    static Mesh* CreateSphere(int segments = 8, Entity* parent = nullptr);
    static Mesh* CreateCylinder(int segments = 8, int solid = 1, Entity* parent = nullptr);
    static Mesh* CreateCone(int segments = 8, int solid = 1, Entity* parent = nullptr);
    /// A level square 100,000 wide. It is two triangles, whatever `divisions`.
    static Mesh* CreatePlane(int divisions = 1, Entity* parent = nullptr);

    // Model files. The reader is chosen by the name's ending, in any case: ".3ds", ".md2", for a
    // still mesh also ".x", and B3D for any other. Null, after the reader's error line, when the
    // file cannot be loaded; the world is then as it was.

    /// One still mesh under `parent`, however many nodes the file holds.
    static Mesh* LoadMesh(const std::string& file, Entity* parent = nullptr);
    /// The file's hierarchy under `parent`, with its bones and animation; gives the root.
    static Mesh* LoadAnimMesh(const std::string& file, Entity* parent = nullptr);

    /// Like `CopyEntity`, but the copy and the meshes that descend from it through meshes get
    /// surfaces of their own.
    Mesh* CopyMesh(Entity* new_parent = nullptr);
    /// The lightest instance: it shares all geometry, has no children and starts at the origin.
    /// An animation is baked first: from then on this mesh, too, shows whole frames only.
    Mesh* RepeatMesh(Entity* new_parent = nullptr);

    // ---- Surfaces ----

    /// Appends a surface, painted with `paint` if there is one.
    Surface* CreateSurface(const Brush* paint = nullptr);
    /// `surface` while its triangles could name `vertices` more, else a new one that looks alike.
    /// Ask before each piece of geometry that may outgrow a surface.
    Surface& SurfaceWithRoom(Surface& surface, int vertices);
    int CountSurfaces() const { return no_surfs; }
    /// Counts from 1.
    Surface* GetSurface(int index) const;
    /// The first `no_surfs` surfaces: those that edits work on.
    std::span<const std::shared_ptr<Surface>> EditableSurfaces() const;

    // ---- Bounds ----

    /// Call after moving vertices directly: bounds and collision tree are rebuilt when next needed.
    void MarkShapeChanged() { reset_bounds = reset_col_tree = 1; }
    /// Also sets `cull_radius`, unless the caller has fixed it. A mesh without vertices gets a
    /// huge one, so that it is not culled when it is filled later.
    void ComputeBounds();
    void GetBounds() {
        if (reset_bounds == 1) ComputeBounds();
    }
    float MeshWidth() { return Extent().x; }
    float MeshHeight() { return Extent().y; }
    float MeshDepth() { return Extent().z; }
    /// Brings `col_tree` up to date. A repeat keeps the tree that it was made with.
    void TreeCheck();
    const MeshCollider* CollisionTree(const TreeQuery& query) override;

    // ---- Editing the vertices; the entity's transform stays. ----

    /// Appends this mesh's geometry to `destination`, merging surfaces with equal brushes.
    void AddMesh(Mesh& destination);
    /// Appends every mesh below `entity` to `target`, in world space. Meshes that share nothing
    /// are transformed in place on the way, so free them afterwards.
    static Mesh* CollapseChildren(Entity& entity, Mesh& target);
    /// `CollapseChildren` with this mesh's own geometry first. A null `target` means a `NewMesh`.
    Mesh* CollapseAnimMesh(Mesh* target = nullptr);
    /// Turns the mesh inside out.
    void FlipMesh();
    /// Fills the box that starts at (x, y, z). With a `uniform` of exactly 1 the mesh keeps its
    /// proportions and is centred in the box. Normals are not brought back to length 1.
    void FitMesh(float x, float y, float z, float width, float height, float depth,
                 int uniform = 0);
    /// Leaves the normals alone.
    void ScaleMesh(float x, float y, float z);
    void RotateMesh(float pitch, float yaw, float roll);
    void PositionMesh(float x, float y, float z);
    /// Normals are not brought back to length 1.
    void TransformMesh(const Matrix& transform);
    void UpdateNormals();

    // ---- Solids ----

    /// `CSG::MeshCSG`: 0 gives `a` minus `b`, 1 the two united, 2 what they have in common.
    static Mesh* MeshCSG(Mesh& a, Mesh& b, int method);
    /// 1 when a triangle of this mesh touches or crosses one of `other`, both placed in the
    /// world. A mesh wholly inside the other does not meet it. Triangles without area take no part.
    int MeshesIntersect(const Mesh& other) const;

    // ---- Colouring. Colours run from 0 to 255, alpha from 0 to 1. ----

    void PaintMesh(const Brush& paint);
    /// Null removes the shader.
    void ShadeMesh(const Ref<Shader>& shader);
    void MeshColor(float red, float green, float blue, float alpha);
    void MeshRGB(float red, float green, float blue);
    void MeshRed(float red);
    void MeshGreen(float green);
    void MeshBlue(float blue);
    void MeshAlpha(float alpha);
    /// Adds to the vertex colours, without clamping, a point light at (x, y, z) in the mesh's own
    /// space, or with a `range` of 0 an ambient light.
    void LightMesh(float red, float green, float blue, float range = 0, float x = 0, float y = 0,
                   float z = 0);

    // ---- The skeleton ----

    /// Appends a bone to `bones`. The first one makes a still mesh bone-animated, so build the
    /// surfaces before it.
    Bone* CreateBone(Entity* new_parent = nullptr);
    /// Ties a vertex to up to four bones, counted from 1; a bone of 0 ends the list. Weights are
    /// used as they are. A `surface` out of range means the last one.
    void SkinMesh(int surface, int vertex, int bone1, float weight1 = 1, int bone2 = 0,
                  float weight2 = 0, int bone3 = 0, float weight3 = 0, int bone4 = 0,
                  float weight4 = 0);

    /// Calls `visit(Surface& base, Surface& pose)` for each surface that has an animation surface.
    template <class Visitor>
    void ForEachPose(const Visitor& visit) const {
        for (std::size_t i = 0; i < std::min(surf_list.size(), anim_surf_list.size()); ++i) {
            visit(*surf_list[i], *anim_surf_list[i]);
        }
    }

    // ---- Drawing ----

    /// Sets `alpha_enable` from the first see-through surface on, or on all of them when the
    /// entity's brush is see-through. 1 when anything is.
    int Alpha();

    /// Draws every surface under the view that GL holds.
    void Render() override;
    /// Draws the bare triangles in whatever state GL is in, for shadow volumes and stencils.
    void UpdateShadow();
    Mesh* EnterCameraPass(Camera& camera) override;
    CullSphere WorldSphere() const override;

    Mesh* AsMesh() final { return this; }

    // ---- Fields ----

    int no_surfs = 0;  ///< The length of `surf_list`, or `kRepeat`.
    SurfaceList surf_list;
    SurfaceList anim_surf_list;  ///< The positions of each surface in the present pose.
    std::shared_ptr<const BakedFrames> baked_frames;  ///< Shared with repeats and copies.
    /// Parents before their children. A freed bone leaves a null, so that the numbers stay.
    std::vector<Ref<Bone>> bones;
    Matrix mat_sp;                           ///< What a sprite is drawn with in place of `mat`.
    std::shared_ptr<MeshCollider> col_tree;  ///< Built on demand; repeats share it.
    int reset_col_tree = 0;
    int reset_bounds = 1;
    float min_x = 0, min_y = 0, min_z = 0, max_x = 0, max_y = 0, max_z = 0;
    int shared_surf = 0;       ///< A `Sharing`.
    int shared_anim_surf = 0;  ///< A `Sharing`.

protected:
    /// The middle of the bounds, in GL's world coordinates.
    Vector WorldCenter() const;
    /// The most that the world transform stretches an axis.
    float LargestScale() const;

    /// Gives a plain mesh, also for a derived class that does not override it.
    Entity* Duplicate() override;
    void FinishCopy(const Entity& source, const Copies& descendants) override;

private:
    friend class Entity;  // Chooses between `Duplicate` and `DuplicateWithOwnSurfaces`.

    Mesh* DuplicateWithOwnSurfaces() const;
    Mesh* DuplicateWithoutSurfaces() const;
    void TakeMeshState(const Mesh& source);
    void BorrowSurfaces(Mesh& source);
    void BakeAnimation();
    /// The size of the bounds; 0 without vertices.
    Vector Extent();
};

}  // namespace lumora::engine
