#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/commands/binding/binding.h"
#include "engine/commands/entries/data/entity_data.h"

namespace lumora {

/// A node of the scene: the base of every entity wrapper. commands.h tells what the operations do.
class TEntity : public ObjectWrapper<TEntity, engine::Entity> {
public:
    /// Chooses the wrapper type by the entity's real class; see entity_kinds.cpp.
    static std::shared_ptr<TEntity> NewWrapper(engine::Entity& entity);

    // ---- Life and family. A null parent is the top level. ----

    /// Copies the subtree too, but wraps only its top.
    std::shared_ptr<TEntity> CopyEntity(Handle<TEntity> new_parent = nullptr) const;
    /// Frees the subtree and so releases all its wrappers. The scene root cannot be freed.
    virtual void FreeEntity();
    /// Releases the wrappers of the subtree; the engine's entities live on.
    void FreeEntityList();
    virtual void Update() {}

    /// With `global` the entity stays where it is in the world.
    void EntityParent(Handle<TEntity> new_parent, int global = 1);
    /// Leaves the world matrices stale until the entity next moves.
    void AddParent(Handle<TEntity> new_parent);
    void SetParent(Handle<TEntity> new_parent) { AddParent(new_parent); }
    /// Appends the parent, the grandparent and so on.
    void ListParents(std::vector<std::shared_ptr<TEntity>>& list) const;

    /// For a `child_list`, the entity's own or the scene root's, these act on `child`, whose
    /// `parent` stays; but removal from the root's takes this entity. For `entity_list` and
    /// `animate_list` they act on this entity.
    void EntityListAdd(const WrapperList& list, Handle<TEntity> child = nullptr);
    void EntityListRemove(const WrapperList& list, Handle<TEntity> child = nullptr);

    // Queries make no wrappers: they give null for an entity that has none.
    std::shared_ptr<TEntity> GetParent() const;
    int CountChildren() const;
    /// Counts from 1.
    std::shared_ptr<TEntity> GetChild(int index) const;
    std::shared_ptr<TEntity> FindChild(const std::string& child_name) const;
    /// `count` plus the number of descendants.
    static int CountAllChildren(Handle<TEntity> entity, int count = 0);
    /// The descendant of `subtree` (or of this entity) at which `counter`, raised by one for each
    /// in depth-first order, reaches `number`.
    std::shared_ptr<TEntity> GetChildFromAll(int number, int& counter,
                                             Handle<TEntity> subtree = nullptr) const;

    void NameEntity(const std::string& new_name);
    std::string EntityName() const { return name.str(); }
    std::string EntityClass() const { return class_name.str(); }

    // ---- Moving ----

    void PositionEntity(float x, float y, float z, int global = 0);
    void MoveEntity(float x, float y, float z);
    void TranslateEntity(float x, float y, float z, int global = 0);
    void ScaleEntity(float x, float y, float z, int global = 0);
    /// A wrapper's pitch is the negative of the engine's.
    void RotateEntity(float pitch, float yaw, float roll, int global = 0);
    void TurnEntity(float pitch, float yaw, float roll, int global = 0);
    void PointEntity(Handle<TEntity> target, float roll = 0);
    void AlignToVector(float x, float y, float z, int axis, float rate = 1);

    // ---- Where it is ----

    float EntityX(int global = 0) const;
    float EntityY(int global = 0) const;
    float EntityZ(int global = 0) const;
    float EntityPitch(int global = 0) const;
    float EntityYaw(int global = 0) const;
    float EntityRoll(int global = 0) const;
    float EntityScaleX(int global = 0) const;
    float EntityScaleY(int global = 0) const;
    float EntityScaleZ(int global = 0) const;
    float EntityDistance(Handle<TEntity> other) const;
    float EntityDistanceSquared(Handle<TEntity> other) const;
    float DeltaYaw(Handle<TEntity> target) const;
    float DeltaPitch(Handle<TEntity> target) const;
    float GetMatElement(int row, int column) const;

    // From one entity's space to another's; null is the world. `TFormedX` ... give the result.
    static void TFormPoint(float x, float y, float z, Handle<TEntity> source,
                           Handle<TEntity> destination);
    static void TFormVector(float x, float y, float z, Handle<TEntity> source,
                            Handle<TEntity> destination);
    static void TFormNormal(float x, float y, float z, Handle<TEntity> source,
                            Handle<TEntity> destination);
    static float TFormedX();
    static float TFormedY();
    static float TFormedZ();

    // ---- The matrices ----

    /// Rebuilds `mat` in the subtree. Call it after writing `px` or the like.
    void MQ_Update();
    void UpdateMat(int load_identity = 0);
    static void UpdateChildren(Handle<TEntity> entity);
    void MQ_GetMatrix(Handle<TMatPtr> result) const;
    void MQ_GetInvMatrix(Handle<TMatPtr> result) const;
    void MQ_GetScaleXYZ(float& x, float& y, float& z) const;
    /// Turns `rotmat` about a unit axis without rebuilding `mat`.
    void MQ_Turn(float angle, float x, float y, float z, int global = 0);

    // ---- Animation ----

    void Animate(int mode = 1, float speed = 1, int sequence = 0, int transition = 0);
    void SetAnimTime(float time, int sequence = 0);
    int Animating() const;
    int AnimSeq() const;
    int AnimLength() const;
    float AnimTime() const;
    int ExtractAnimSeq(int first, int last, int sequence = 0);
    int LoadAnimSeq(const std::string& file);
    int AddAnimSeq(int length);
    void SetAnimKey(float frame, int pos_key = 1, int rot_key = 1, int scale_key = 1);

    // ---- Appearance ----

    void EntityColor(float red, float green, float blue, int recursive = 0);
    void EntityAlpha(float alpha);
    void EntityShininess(float shininess);
    void EntityTexture(Handle<TTexture> texture, int frame = 0, int index = 0);
    void EntityBlend(int blend);
    void EntityFX(int fx);
    void PaintEntity(Handle<TBrush> paint);
    std::shared_ptr<TBrush> GetEntityBrush() const;
    void EntityOrder(int new_order);
    void MeshCullRadius(float radius);
    /// A camera also becomes `TGlobal3D::camera_in_use`.
    virtual void ShowEntity();
    void HideEntity();
    /// 1 when the entity or one of its ancestors is hidden.
    int Hidden() const;

    // ---- Collisions. Impacts count from 1. ----

    void EntityType(int type, int recursive = 0);
    int GetEntityType() const;
    void EntityRadius(float horizontal, float vertical = 0);
    void EntityBox(float x, float y, float z, float width, float height, float depth);
    void ResetEntity();
    std::shared_ptr<TEntity> EntityCollided(int type) const;
    int CountCollisions() const;
    float CollisionX(int index) const;
    float CollisionY(int index) const;
    float CollisionZ(int index) const;
    float CollisionNX(int index) const;
    float CollisionNY(int index) const;
    float CollisionNZ(int index) const;
    float CollisionTime(int index) const;
    std::shared_ptr<TEntity> CollisionEntity(int index) const;
    std::shared_ptr<TSurface> CollisionSurface(int index) const;
    int CollisionTriangle(int index) const;

    // ---- Picking ----

    void EntityPickMode(int mode, int obscures = 1);
    std::shared_ptr<TEntity> EntityPick(float range) const;
    static std::shared_ptr<TEntity> LinePick(float x, float y, float z, float dx, float dy,
                                             float dz, float radius = 0);
    static int EntityVisible(Handle<TEntity> source, Handle<TEntity> destination);

    // ---- Fields. The numbers are member ids. ----

    static constexpr TPtrMap<TEntity> ent_map{};
    static constexpr StaticList<TEntity, EntityListItemEntry, class_id::kEntity, 1> entity_list{};
    static constexpr StaticList<TEntity, EntityListItemEntry, class_id::kEntity, 26> animate_list{};
    static constexpr ListCursor entity_list_id{entity_list};
    static constexpr ListCursor animate_list_id{animate_list};
    /// The entities that have children without a wrapper.
    static constexpr struct ChildListQueue : MirrorList<ChildListQueue, TEntity> {
        bool Visit(const Visitor& visit) const;
    } child_list_queue{};

    static constexpr StaticMember<StaticFloatEntry, class_id::kEntity, 71> tformed_x{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kEntity, 72> tformed_y{};
    static constexpr StaticMember<StaticFloatEntry, class_id::kEntity, 73> tformed_z{};

    MemberList<TEntity, EntityChildCountEntry, EntityChildItemEntry, 2> child_list{this};
    ListCursor<decltype(child_list)> child_list_id{child_list};
    ObjectMember<TEntity, EntityParentPointerEntry, 3, Unwrapped::kSkip> parent{this};
    ObjectMember<TMatPtr, EntityMatrixEntry, 4> mat{this};
    ObjectMember<TMatPtr, EntityMatrixEntry, 5> rotmat{this};
    Member<EntityFloatEntry, 6> px{this};
    Member<EntityFloatEntry, 7> py{this};
    Member<EntityFloatEntry, 8> pz{this};
    Member<EntityFloatEntry, 9> sx{this};
    Member<EntityFloatEntry, 10> sy{this};
    Member<EntityFloatEntry, 11> sz{this};
    Member<EntityFloatEntry, 12> rx{this};
    Member<EntityFloatEntry, 13> ry{this};
    Member<EntityFloatEntry, 14> rz{this};
    Member<EntityFloatEntry, 15> qw{this};
    Member<EntityFloatEntry, 16> qx{this};
    Member<EntityFloatEntry, 17> qy{this};
    Member<EntityFloatEntry, 18> qz{this};

    ObjectMember<TBrush, EntityBrushEntry, 19> brush{this};
    Member<EntityIntEntry, 20> order{this};
    Member<EntityFloatEntry, 21> alpha_order{this};
    Member<EntityIntEntry, 22> hide{this};
    Member<EntityFloatEntry, 23> cull_radius{this};
    TextMember<EntityStringEntry, EntitySetStringEntry, 24> name{this};
    TextMember<EntityStringEntry, EntitySetStringEntry, 25> class_name{this};

    Member<EntityIntEntry, 27> anim{this};
    Member<EntityIntEntry, 28> anim_render{this};
    Member<EntityIntEntry, 29> anim_mode{this};
    Member<EntityFloatEntry, 30> anim_time{this};
    Member<EntityFloatEntry, 31> anim_speed{this};
    Member<EntityIntEntry, 32> anim_seq{this};
    Member<EntityIntEntry, 33> anim_trans{this};
    Member<EntityIntEntry, 34> anim_dir{this};
    Member<EntityIntEntry, 35> anim_seqs_first{this};
    Member<EntityIntEntry, 36> anim_seqs_last{this};
    Member<EntityIntEntry, 37> no_seqs{this};
    Member<EntityIntEntry, 38> anim_update{this};
    Member<EntityIntEntry, 39> anim_list{this};
    int is_anim = 0;  ///< 1 once a bone has been created on this mesh.

    Member<EntityIntEntry, 40> collision_type{this};
    Member<EntityFloatEntry, 41> radius_x{this};
    Member<EntityFloatEntry, 42> radius_y{this};
    Member<EntityFloatEntry, 43> box_x{this};
    Member<EntityFloatEntry, 44> box_y{this};
    Member<EntityFloatEntry, 45> box_z{this};
    Member<EntityFloatEntry, 46> box_w{this};
    Member<EntityFloatEntry, 47> box_h{this};
    Member<EntityFloatEntry, 48> box_d{this};
    Member<EntityIntEntry, 49> no_collisions{this};
    Member<EntityIntEntry, 69> pick_mode{this};
    Member<EntityIntEntry, 70> obscurer{this};

private:
    LifeLog log_{"TEntity"};
};

/// The base of the wrapper type `Self` of the entity class `Engine`, whose copies are `Copy`s.
template <class Self, class Engine, class Base = TEntity, class Copy = Self>
class EntityKind : public Subtype<Self, Engine, Base> {
public:
    std::shared_ptr<Copy> CopyEntity(Handle<TEntity> new_parent = nullptr) const {
        return std::dynamic_pointer_cast<Copy>(TEntity::CopyEntity(new_parent));
    }

protected:
    /// Wraps what `entry(arguments..., parent)` creates. Under a released parent nothing is.
    static std::shared_ptr<Self> CreateUnder(Handle<TEntity> new_parent, auto entry,
                                             const auto&... arguments) {
        if (new_parent.released()) return nullptr;
        return Self::CreateObject(entry(arguments..., new_parent->instance));
    }
};

}  // namespace lumora
