#pragma once

#include <memory>
#include <string>

#include "engine/commands/entries/data/mesh_data.h"
#include "engine/commands/wrappers/animation/bone.h"
#include "engine/commands/wrappers/scene/entity.h"

namespace lumora {

/// An entity that carries geometry, as a list of surfaces. commands.h tells what the operations do.
class TMesh : public EntityKind<TMesh, engine::Mesh> {
public:
    // ---- Making ----

    /// A mesh outside the scene: it has no parent and is in no list.
    static std::shared_ptr<TMesh> NewMesh();
    static std::shared_ptr<TMesh> Create() { return NewMesh(); }
    static std::shared_ptr<TMesh> CreateMesh(Handle<TEntity> new_parent = nullptr);
    static std::shared_ptr<TMesh> CreateQuad(Handle<TEntity> new_parent = nullptr);
    static std::shared_ptr<TMesh> CreateCube(Handle<TEntity> new_parent = nullptr);
    static std::shared_ptr<TMesh> CreateSphere(int segments = 8,
                                               Handle<TEntity> new_parent = nullptr);
    static std::shared_ptr<TMesh> CreateCylinder(int segments = 8, int solid = 1,
                                                 Handle<TEntity> new_parent = nullptr);
    static std::shared_ptr<TMesh> CreateCone(int segments = 8, int solid = 1,
                                             Handle<TEntity> new_parent = nullptr);
    static std::shared_ptr<TMesh> CreatePlane(int divisions = 2,
                                              Handle<TEntity> new_parent = nullptr);
    /// Rebuilds a plane under `TGlobal3D::camera_in_use`, if there is one. `RenderWorld` does this
    /// for all of `plane_list` after it has drawn.
    static void UpdatePlane(Handle<TMesh> plane);
    // Model files, through the engine's own readers, which the mesh-loader chain calls when
    // `TGlobal3D::Mesh_Loader` admits them. `flags` is not theirs.
    static std::shared_ptr<TMesh> LoadMesh(const std::string& url,
                                           Handle<TEntity> new_parent = nullptr, int flags = -1);
    /// Every entity of the hierarchy gets its wrapper.
    static std::shared_ptr<TMesh> LoadAnimMesh(const std::string& url,
                                               Handle<TEntity> new_parent = nullptr,
                                               int flags = -1);
    std::shared_ptr<TMesh> CopyMesh(Handle<TEntity> new_parent = nullptr) const;
    std::shared_ptr<TMesh> RepeatMesh(Handle<TEntity> new_parent = nullptr) const;

    // ---- Surfaces ----

    std::shared_ptr<TSurface> CreateSurface(Handle<TBrush> paint = nullptr);
    int CountSurfaces() const;
    /// Counts from 1.
    std::shared_ptr<TSurface> GetSurface(int index) const;
    std::shared_ptr<TSurface> FindSurface(Handle<TBrush> paint) const;
    int CountVertices() const;
    int CountTriangles() const;
    /// For `surf_list` and `anim_surf_list`. Both leave `no_surfs` to the caller.
    void MeshListAdd(const WrapperList& list, Handle<TSurface> surface);
    void MeshListRemove(const WrapperList& list, Handle<TSurface> surface);

    // ---- Bones ----

    using BoneList = MemberList<TBone, MeshListCountEntry, MeshBoneItemEntry, 4, Unwrapped::kWrap>;

    std::shared_ptr<TBone> CreateBone(Handle<TEntity> new_parent = nullptr);
    void SkinMesh(int surface, int vertex, int bone1, float weight1 = 1, int bone2 = 0,
                  float weight2 = 0, int bone3 = 0, float weight3 = 0, int bone4 = 0,
                  float weight4 = 0);
    /// Fills the mesh's `bones` anew with the bones among its descendants, depth first.
    static void CopyBonesList(Handle<TEntity> mesh);
    void MeshListAdd(const BoneList& list, Handle<TBone> bone);
    /// The later bones move up, and so change their numbers.
    void MeshListRemove(const BoneList& list, Handle<TBone> bone);
    // `list` is the member id of `bones`; `index` counts from 0. New places are empty.
    void MeshArraySet(int list, int index, Handle<TBone> bone);
    void MeshArrayResize(int list, int size);

    // ---- Size ----

    float MeshWidth() const;
    float MeshHeight() const;
    float MeshDepth() const;
    /// Brings `min_x` to `max_z` up to date.
    void GetBounds();
    /// Builds the collision tree now, which the first pick or collision would otherwise do.
    void TreeCheck();

    // ---- Editing the vertices ----

    void PositionMesh(float x, float y, float z);
    void ScaleMesh(float x, float y, float z);
    void RotateMesh(float pitch, float yaw, float roll);
    void FitMesh(float x, float y, float z, float width, float height, float depth,
                 int uniform = 0);
    void FlipMesh();
    void UpdateNormals();
    void AddMesh(Handle<TMesh> destination);
    void TransformMesh(Handle<TMatPtr> matrix);
    /// Puts each position, as it is stored, through `TMatPtr::TransformVec`; normals stay.
    void TransformVertices(Handle<TMatPtr> matrix);
    /// Gives each vertex the average of its triangles' normals in *world* space, not brought back
    /// to length 1. Triangles without area take no part. Gives 1, or 0 without a surface.
    int UpdateVerticesNormals(Handle<TSurface> surface);

    // ---- The whole subtree, wrapped or not ----

    /// Wraps every descendant, so that `GetChild` and `FindChild` find them.
    void CreateAllChildren();
    void PositionAnimMesh(float x, float y, float z);
    void ScaleAnimMesh(float x, float y, float z);
    void RotateAnimMesh(float pitch, float yaw, float roll);
    /// A `NewMesh` with a copy of every surface of the subtree, in world space.
    std::shared_ptr<TMesh> CollapseAnimMesh() const;
    /// Appends the meshes below `entity` to `target` and gives that. They are moved into world
    /// space on the way, so free them afterwards.
    std::shared_ptr<TMesh> CollapseChildren(Handle<TEntity> entity, Handle<TMesh> target) const;

    // ---- Solids ----

    /// 0 gives `mesh` minus `other`, 1 the two united, 2 what they have in common, as a new mesh
    /// at the origin whose vertices lie in the world. Null for any other method.
    static std::shared_ptr<TMesh> MeshCSG(Handle<TMesh> mesh, Handle<TMesh> other, int method);
    /// 1 when a triangle of this mesh touches or crosses one of `other`, both in the world.
    int MeshesIntersect(Handle<TMesh> other) const;

    // ---- Colouring ----

    void PaintMesh(Handle<TBrush> paint);
    void LightMesh(float red, float green, float blue, float range = 0, float x = 0, float y = 0,
                   float z = 0);
    /// The colour of every vertex.
    void MeshColor(float red, float green, float blue, float alpha = 1);
    void MeshRed(float red);
    void MeshGreen(float green);
    void MeshBlue(float blue);
    void MeshAlpha(float alpha);

    // ---- Drawing ----

    /// 1 when the mesh is drawn as see-through.
    int Alpha();
    /// Draws at once, under the view that GL holds.
    void Render();
    void Update() override { Render(); }
    /// Draws the bare triangles in whatever state GL is in.
    void UpdateShadow();

    // ---- Fields. The numbers are member ids. ----

    /// The live meshes that `CreatePlane` has made, oldest first.
    static constexpr struct PlaneList : MirrorList<PlaneList, TMesh> {
        bool Visit(const Visitor& visit) const;
    } plane_list{};
    int plane_divisions = 1;

    template <int kId>
    using SurfaceList =
        MemberList<TSurface, MeshListCountEntry, MeshListItemEntry, kId, Unwrapped::kWrap>;

    Member<MeshIntEntry, 1> no_surfs{this};
    SurfaceList<2> surf_list{this};
    SurfaceList<3> anim_surf_list{this};
    ListCursor<SurfaceList<2>> surf_list_id{surf_list};
    ListCursor<SurfaceList<3>> anim_surf_list_id{anim_surf_list};
    BoneList bones{this};
    ListCursor<BoneList> bones_id{bones};
    ObjectMember<TMatPtr, MeshMatrixEntry, 5> mat_sp{this};
    Member<MeshIntEntry, 7> reset_col_tree{this};
    Member<MeshIntEntry, 8> reset_bounds{this};
    Member<MeshFloatEntry, 9> min_x{this};
    Member<MeshFloatEntry, 10> min_y{this};
    Member<MeshFloatEntry, 11> min_z{this};
    Member<MeshFloatEntry, 12> max_x{this};
    Member<MeshFloatEntry, 13> max_y{this};
    Member<MeshFloatEntry, 14> max_z{this};
    Member<MeshIntEntry, 15> shared_surf{this};
    Member<MeshIntEntry, 16> shared_anim_surf{this};

protected:
    void InitFields() override;

private:
    /// Lists the surface and counts it.
    void AppendSurface(Handle<TSurface> surface);
    void MarkShapeChanged() { *reset_bounds = *reset_col_tree = 1; }

    LifeLog log_{"TMesh"};
};

}  // namespace lumora
