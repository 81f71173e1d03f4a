#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/animation/frame_range.h"
#include "engine/core/base/object.h"
#include "engine/core/base/ref.h"
#include "engine/core/base/registry.h"
#include "engine/core/base/store.h"
#include "engine/core/collision/impact.h"
#include "engine/core/math/angles.h"
#include "engine/core/math/matrix.h"
#include "engine/core/math/vector.h"
#include "engine/core/scene/brush.h"

namespace lumora::engine {

class Action;
class Bone;
class Camera;
class Mesh;
class MeshCollider;
class Sprite;
class Texture;
struct TreeQuery;

/// A sphere around an entity, in GL's world coordinates.
struct CullSphere {
    Vector center;
    float radius = 0;
};

/// A node of the scene tree: a transform, a material, and the state of animation, collision and
/// picking.
///
/// Operations take and give positions with z pointing into the screen and angles in degrees.
/// Matrices and vertex arrays are kept as GL wants them, with z negated (see `FlipZ`).
class Entity : public Object {
public:
    static constexpr int kCollisionTypes = 100;

    /// Owns every entity but the scene root. Free one with `FreeEntity`, which frees its subtree.
    static Store<Entity> store;

    static inline Registry<Entity> entity_list;   ///< Those in the scene, oldest first.
    static inline Registry<Entity> animate_list;  ///< Those being animated.
    static inline Registry<Entity> pick_list;     ///< Those with a `pick_mode`.
    static inline std::array<Registry<Entity>, kCollisionTypes> collision_type_list;

    ~Entity() override;

    /// Copies the entity and its subtree under `new_parent`, which may lie inside that subtree.
    /// The copies are shown. Null when this entity cannot be copied; a descendant that cannot is
    /// left out with everything below it.
    Entity* CopyEntity(Entity* new_parent = nullptr);
    /// Destroys the entity and its subtree. Does nothing to the scene root.
    virtual void FreeEntity();
    virtual void Update() {}
    virtual void Render() {}
    /// Called by the camera's walk on every shown entity whose alpha is not 0. Gives the mesh to
    /// put on the render list, if any; an entity may instead draw itself at once.
    virtual Mesh* EnterCameraPass(Camera& /*camera*/) { return nullptr; }
    /// What a camera tests against its view.
    virtual CullSphere WorldSphere() const { return {mat.Translation(), std::abs(cull_radius)}; }
    /// Asked before every collision test and pick of the entity: its triangles, in its own space,
    /// or null. The tree need hold only those near the query, and last only until the next call.
    virtual const MeshCollider* CollisionTree(const TreeQuery& /*query*/) { return nullptr; }

    /// Null for an entity of another class; cheap enough for the scene walk.
    virtual Bone* AsBone() { return nullptr; }
    virtual Mesh* AsMesh() { return nullptr; }
    virtual Sprite* AsSprite() { return nullptr; }

    // ---- The tree. A null parent means the top level. ----

    /// Gives a new entity its class name, its parent, its world matrix and a place in
    /// `entity_list`.
    void EnterScene(std::string_view new_class_name, Entity* new_parent);
    /// Moves the entity to the end of the parent's children; its `mat` becomes the parent's until
    /// the next rebuild. Refuses to make an entity its own ancestor.
    void AddParent(Entity* new_parent);
    /// Like `AddParent`, but leaves every world matrix current. With `global` the entity stays
    /// where it is in the world: its whole scale moves into `rotmat` and the local scale is 1.
    void EntityParent(Entity* new_parent, int global = 1);

    Entity* GetParent() const { return parent; }
    int CountChildren() const { return child_list.size(); }
    /// Counts from 1.
    Entity* GetChild(int n) const { return n < 1 ? nullptr : child_list.at(n - 1); }
    /// The first descendant of that name, depth first.
    Entity* FindChild(std::string_view child_name) const;
    /// `count` plus the number of descendants.
    int CountAllChildren(int count = 0) const;
    /// The descendant of `subtree` (or of this entity) at which `counter`, raised by one for each
    /// in depth-first order, reaches `n`.
    Entity* GetChildFromAll(int n, int& counter, const Entity* subtree = nullptr) const;

    /// Calls `visit(Entity&)`, depth first, for every descendant whose ancestors are all shown,
    /// be it hidden itself or not. `visit` may add and free entities. Given a stamp
    /// (`RegistryBase::Stamp()`), the walk passes over the entities that caller's code placed in
    /// the tree after it, so that a visit that runs such code, which may add an entity each time,
    /// ends.
    template <class Visitor>
    void ForEachVisibleDescendant(Visitor&& visit,
                                  std::uint64_t stamp = RegistryBase::kEveryEntry) {
        if (!Hidden()) VisitBelow(visit, stamp);
    }

    /// 1 when the entity or one of its ancestors is hidden.
    int Hidden() const;
    void ShowEntity() { hide = 0; }
    void HideEntity() { hide = 1; }
    void NameEntity(std::string new_name) { name = std::move(new_name); }
    std::string EntityName() const { return name; }
    std::string EntityClass() const { return class_name; }

    // ---- Moving, turning and scaling. Each leaves `mat` current in the whole subtree. ----

    /// In the world when `global` is exactly 1, else in the parent's space.
    void PositionEntity(float x, float y, float z, int global = 0);
    /// Along the entity's own axes, ignoring its local scale.
    void MoveEntity(float x, float y, float z);
    /// Along the parent's axes.
    void TranslateEntity(float x, float y, float z);
    void RotateEntity(float pitch, float yaw, float roll, int global = 0);
    /// About the entity's own axes, or with `global` about the *parent's*.
    void TurnEntity(float pitch, float yaw, float roll, int global = 0);
    void ScaleEntity(float x, float y, float z, int global = 0);
    /// Turns the z axis towards `target`.
    void PointEntity(const Entity& target, float roll = 0);
    /// Turns `axis` (1 is x, 2 is y, 3 is z) towards a world direction, by the fraction `rate` of
    /// the angle between them.
    void AlignToVector(float x, float y, float z, int axis, float rate = 1);

    // ---- The matrices behind them ----

    /// Rebuilds `mat` in the whole subtree. Call it after writing a local field directly.
    void MQ_Update();
    /// The same as `MQ_Update`, whatever the flag.
    void UpdateMat(bool /*load_identity*/ = false) { MQ_Update(); }
    static void UpdateChildren(Entity& entity);
    /// The world matrix, afresh from the local fields and the parent's `mat`.
    Matrix MQ_GetMatrix() const;
    /// Its inverse, from the local fields of the entity and its ancestors. A scale of 0 on any
    /// axis makes that entity count as unscaled.
    Matrix MQ_GetInvMatrix() const;
    /// The lengths of the axes of `MQ_GetMatrix`.
    Vector MQ_GetScaleXYZ() const;
    /// Sets `mat` and the position to match; rotation, scale and descendants stay as they are.
    void MQ_SetMatrix(const Matrix& world);
    /// Turns `rotmat` about a unit axis, as `TurnEntity` does, without rebuilding `mat`.
    void MQ_Turn(float angle, float x, float y, float z, int global = 0);

    // ---- From one entity's space to another's; null is the world. ----
    // The result is also left in `tformed_x`, `tformed_y` and `tformed_z`.

    static Vector TFormPoint(float x, float y, float z, const Entity* source,
                             const Entity* destination);
    static Vector TFormVector(float x, float y, float z, const Entity* source,
                              const Entity* destination);
    /// `TFormVector` at length 1, which is not at right angles to an unevenly scaled surface.
    static Vector TFormNormal(float x, float y, float z, const Entity* source,
                              const Entity* destination);
    static float TFormedX() { return tformed_x; }
    static float TFormedY() { return tformed_y; }
    static float TFormedZ() { return tformed_z; }
    static inline float tformed_x = 0, tformed_y = 0, tformed_z = 0;

    // ---- Queries. Angles and scales are the world's only when `global` is exactly 1. ----

    Vector LocalPosition() const { return {px, py, pz}; }
    Vector WorldPosition() const { return FlipZ(mat.Translation()); }
    float EntityX(int global = 0) const { return global ? WorldPosition().x : px; }
    float EntityY(int global = 0) const { return global ? WorldPosition().y : py; }
    float EntityZ(int global = 0) const { return global ? WorldPosition().z : pz; }
    float EntityPitch(int global = 0) const;
    float EntityYaw(int global = 0) const;
    float EntityRoll(int global = 0) const;
    /// The product of the scale fields of the entity and its ancestors, whatever their rotations.
    Vector WorldScale() const;
    float EntityScaleX(int global = 0) const { return global == 1 ? WorldScale().x : sx; }
    float EntityScaleY(int global = 0) const { return global == 1 ? WorldScale().y : sy; }
    float EntityScaleZ(int global = 0) const { return global == 1 ? WorldScale().z : sz; }
    float EntityDistance(const Entity& other) const;
    float EntityDistanceSquared(const Entity& other) const;
    /// The turn that would face `target`; not folded into -180 to 180.
    float DeltaYaw(const Entity& target) const;
    float DeltaPitch(const Entity& target) const;
    Matrix& GetMatrixAddress() { return mat; }

    // ---- Appearance. Colours run from 0 to 255; a `recursive` of exactly 1 means the subtree.

    void EntityColor(float red, float green, float blue, int recursive = 0);
    void EntityRed(float red, int recursive = 0);
    void EntityGreen(float green, int recursive = 0);
    void EntityBlue(float blue, int recursive = 0);
    void EntityAlpha(float alpha, int recursive = 0);
    void EntityShininess(float shine, int recursive = 0);
    /// Also writes the surfaces of a mesh other than a sprite, which its copies share.
    void EntityBlend(int blend, int recursive = 0);
    void EntityFX(int fx, int recursive = 0);
    void EntityTexture(Texture& texture, int frame = 0, int index = 0, int recursive = 0);
    void EntityOrder(int new_order, int recursive = 0);
    /// The entity keeps its own blend factor pair.
    void PaintEntity(const Brush& paint) { brush.AssignKeepingBlendFactors(paint); }
    /// A free-standing copy, for the caller to free.
    Brush* GetEntityBrush() const { return brush.Copy(); }

    /// Calls `apply(Entity&)` for the entity and, when `recursive` is exactly 1, its descendants.
    template <class Operation>
    void ApplyTo(int recursive, const Operation& apply) {
        apply(*this);
        if (recursive != 1) return;
        for (Entity* child : child_list) child->ApplyTo(recursive, apply);
    }

    // ---- Animation. A sequence that does not exist changes nothing and yields 0. ----

    /// Plays a sequence from the next world update on, `speed` frames at a time, in an `AnimMode`.
    /// The first `transition` updates blend the present pose into its first frame.
    void Animate(int mode = 1, float speed = 1, int sequence = 0, int transition = 0);
    /// Holds the pose at `time`, counted from the sequence's first frame and wrapped into it.
    void SetAnimTime(float time, int sequence = 0);
    int AnimLength() const;
    /// Within the sequence; 0 while stopped and during a transition.
    float AnimTime() const;
    std::optional<FrameRange> Sequence(int sequence) const;

    // These three give the number of the new sequence.
    /// Names the frames `first` to `last`, counted from the start of `sequence`.
    int ExtractAnimSeq(int first, int last, int sequence = 0);
    /// Lengthens a mesh's timeline; the new sequence starts on the old last frame. A still mesh
    /// instead becomes vertex-animated, with sequence 0 of that length. A timeline ends by frame
    /// 1,000,000: a length that would take it further changes nothing and gives 0.
    int AddAnimSeq(int length);
    /// Lengthens the timeline by that of another hierarchy, whose bones lend their keys to the
    /// bones of the same name. 0 unless both are animated, or past the bound of `AddAnimSeq`.
    int AppendAnimSeq(const Entity& model);
    /// `AppendAnimSeq` with the hierarchy of a B3D file, which is freed again.
    int LoadAnimSeq(const std::string& file);

    /// Records the bones' poses as keys. A vertex-animated mesh instead gains a key: its first one,
    /// moved, then scaled, then turned as the entity is.
    void SetAnimKey(float frame, int pos_key = 1, int rot_key = 1, int scale_key = 1);
    /// Appends every bone among the descendants, depth first.
    void CopyBonesList(std::vector<Ref<Bone>>& bones) const;

    // ---- Collisions and picking ----

    /// Type 0 takes no part. A negative type also marks this entity, for good, as a target that
    /// moves and pushes others. Ignores a type beyond `kCollisionTypes`.
    void EntityType(int type, int recursive = 0);
    int GetEntityType() const { return collision_type; }
    /// A `vertical` of 0 makes a sphere.
    void EntityRadius(float horizontal, float vertical = 0);
    /// The box moves and turns with the entity, but does not follow its scale.
    void EntityBox(float x, float y, float z, float width, float height, float depth);
    /// `mode` is a `CollisionMethod`, or 0 for an entity that cannot be picked.
    void EntityPickMode(int mode, int new_obscurer = 1);

    /// Forgets the impacts and the way here, so that the entity can jump through walls.
    void ResetEntity();
    void ForgetImpacts();
    /// Makes the present world matrix the start of the next collision sweep.
    void RememberPosition() {
        prev_mat = mat;
        SetPreviousPosition(WorldPosition());
    }
    Vector PreviousPosition() const { return {prev_x, prev_y, prev_z}; }
    void SetPreviousPosition(const Vector& position) {
        prev_x = position.x;
        prev_y = position.y;
        prev_z = position.z;
    }

    /// An entity of that type that this one has hit, or else one that has hit this one.
    Entity* EntityCollided(int type) const;
    int CountCollisions() const { return no_collisions; }
    /// Counts from 1: the latest hit first, pushes by moving targets last. Blank out of range.
    const Impact& ImpactAt(int index) const;
    float CollisionX(int index) const { return ImpactAt(index).x; }
    float CollisionY(int index) const { return ImpactAt(index).y; }
    float CollisionZ(int index) const { return ImpactAt(index).z; }
    float CollisionNX(int index) const { return ImpactAt(index).nx; }
    float CollisionNY(int index) const { return ImpactAt(index).ny; }
    float CollisionNZ(int index) const { return ImpactAt(index).nz; }
    float CollisionTime(int index) const { return ImpactAt(index).time; }
    int CollisionTriangle(int index) const { return ImpactAt(index).triangle; }
    // Both are null once the entity that was hit has been freed.
    Entity* CollisionEntity(int index) const;
    Surface* CollisionSurface(int index) const;

    // ---- Fields ----

    // What an entity that moves at every update touches comes first. Thousands of them, as
    // particles, are bound by memory: the translation of `mat`, just before `px`, `py` and `pz`,
    // starts on 16 bytes, so that the four share one cache line for most entities and two at
    // worst. A turn reads and writes the parent, both matrices, the local fields and the child
    // list, which lie together.

    Ref<Entity> parent;  ///< At the top level null, or for some classes the scene root.
    int hide = 0;
    int order = 0;  ///< Above 0: drawn before the rest of the scene. Below 0: after it.

    /// To the world: scale, then `rotmat`, then position, then the parent's `mat`.
    alignas(16) Matrix mat;
    float px = 0, py = 0, pz = 0;
    float sx = 1, sy = 1, sz = 1;
    Matrix rotmat;                         ///< The rotation within the parent's space.
    Registry<Entity> child_list;           ///< Beside the matrices, as every move walks it.
    float rx = 0, ry = 0, rz = 0;          ///< Kept for the caller; the transform ignores them,
    float qw = 1, qx = 0, qy = 0, qz = 0;  ///< and these too.

    Brush brush;
    float alpha_order = 0;  ///< What transparent meshes are sorted by.
    float cull_radius = 0;  ///< Stored negated when the caller has fixed it.

    std::string name;
    std::string class_name;

    int anim = 0;         ///< An `AnimKind`.
    int anim_render = 0;  ///< 1 once a mesh is drawn from its animation surfaces.
    int anim_mode = 0;    ///< An `AnimMode`.
    float anim_time = 0;  ///< The frame, or during a transition the blend factor.
    float anim_speed = 0;
    int anim_seq = 0;
    int anim_trans = 0;  ///< Updates of the transition still to run.
    int anim_dir = 1;
    std::vector<int> anim_seqs_first = {0};  ///< Sequence 0 is the whole animation.
    std::vector<int> anim_seqs_last = {0};
    int no_seqs = 0;  ///< Not counting sequence 0.
    int anim_update = 0;
    int anim_list = 0;  ///< 1 once the entity has been put on `animate_list`.

    Registry<Action> actions;  ///< Those that move it or follow it; they end with it.

    int collision_type = 0;
    float radius_x = 1, radius_y = 1;
    float box_x = -1, box_y = -1, box_z = -1, box_w = 2, box_h = 2, box_d = 2;
    int no_collisions = 0;
    std::vector<Impact> impacts;
    float prev_x = 0, prev_y = 0, prev_z = 0;  ///< Where the next collision sweep starts.
    float resp_x = 0, resp_y = 0, resp_z = 0;  ///< Where the last collision update left it.
    Matrix prev_mat;
    int collision_moving = 0;

    int pick_mode = 0;
    int obscurer = 0;

protected:
    /// Whether the copies of meshes get surfaces of their own.
    enum class Geometry { kShared, kOwn };

    /// The descendants copied so far in one copy operation.
    struct Copies {
        /// Null for an entity that has not been copied.
        Entity* Of(const Entity* source) const;

        std::vector<std::pair<const Entity*, Entity*>> pairs;
    };

    /// A new entity of class `Kind` in the scene; what every creator starts with.
    template <class Kind>
    static Kind* Spawn(std::string_view new_class_name, Entity* new_parent) {
        Kind* const made = store.Make<Kind>();
        made->EnterScene(new_class_name, new_parent);
        return made;
    }

    /// The first step of a copy: a new entity from `store` with the fields that the class adds,
    /// or null when there can be none. Runs before the children are copied.
    virtual Entity* Duplicate() = 0;
    /// The last step, called on the copy once its children are copied and it has its parent. No
    /// world matrix has been built yet.
    virtual void FinishCopy(const Entity& /*source*/, const Copies& /*descendants*/) {}
    /// Called on a copy: takes the cull radius and the collision and pick settings, and joins the
    /// lists that they call for.
    virtual void TakeContactSettings(const Entity& source);
    /// True for the classes that are created and copied with the scene root for a null parent.
    virtual bool NamesRootAsParent() const { return false; }

    Entity* CopySubtree(Entity* new_parent, Geometry geometry);
    void SetLocalPosition(const Vector& position);

private:
    template <class Visitor>
    void VisitBelow(Visitor& visit, std::uint64_t stamp) {
        for (Entity* child : child_list.Snapshot(stamp)) {
            // A reference notices when the visit frees the child. A leaf needs none.
            const Ref<Entity> branch = child->child_list.empty() ? nullptr : child;
            visit(*child);
            if (branch && branch->hide != 1) branch->VisitBelow(visit, stamp);
        }
    }

    bool AcceptsParent(const Entity* new_parent) const;
    void Attach(Entity* new_parent);
    Entity* ParentOrDefault(Entity* new_parent) const;
    Entity* CopyBranch(Entity* new_parent, Geometry geometry, Copies& copies);
    void TakePlacement(const Entity& source);
    void SetWorldPosition(const Vector& position);
    Matrix LocalMatrix() const;
    Matrix InverseLocalMatrix() const;
    Matrix Orientation(int global) const;
    /// The world pitch and yaw at which the entity would face `target`.
    EulerAngles BearingOf(const Entity& target) const;
};

inline Store<Entity> Entity::store;

}  // namespace lumora::engine
