#include <gmock/gmock.h>

#include <string>

#include "engine/core/scene/entity.h"
#include "engine/core/world/global3d.h"
#include "tests/commands/random_run/random_run.h"

namespace lumora::test {
namespace {

void Copy(RandomRun& run) {
    if (RandomRun::HasRoom()) run.Keep(CopyEntity(run.Pick(), run.Parent()));
}

void Free(RandomRun& run) {
    const auto entity = run.Pick();
    FreeEntity(entity);
    EXPECT_TRUE(!entity || !entity->exists || TGlobal3D::root_ent == entity);
}

void Transform(RandomRun& run) {
    const auto entity = run.Pick();
    const float x = run.Float(), y = run.Float(), z = run.Float();
    switch (run.Int(0, 7)) {
        case 0: return PositionEntity(entity, x, y, z, run.Small());
        case 1: return MoveEntity(entity, x, y, z);
        case 2: return TranslateEntity(entity, x, y, z, run.Small());
        case 3: return ScaleEntity(entity, x / 5, y / 5, z / 5, run.Small());
        case 4: return RotateEntity(entity, x * 30, y * 30, z * 30, run.Small());
        case 5: return TurnEntity(entity, x, y, z, run.Small());
        case 6: return PointEntity(entity, run.Pick(), x);
        default: return AlignToVector(entity, x, y, z, run.Small(), 0.5f);
    }
}

void Dress(RandomRun& run) {
    const auto entity = run.Pick();
    switch (run.Int(0, 9)) {
        case 0: return EntityColor(entity, run.Float(300), 128, 255, run.Small());
        case 1: return EntityAlpha(entity, run.Float(1));
        case 2: return EntityBlend(entity, run.Small());
        case 3: return EntityFX(entity, run.Int(0, 63));
        case 4: return EntityOrder(entity, run.Int(-2, 2));
        case 5: return EntityTexture(entity, run.Pick<TTexture>(), run.Small(), run.Small());
        case 6: return PaintEntity(entity, run.Pick<TBrush>());
        case 7: return MeshCullRadius(entity, run.Float());
        case 8: return run.OneIn(2) ? HideEntity(entity) : EntityShininess(entity, run.Float(2));
        default: return ShowEntity(entity);
    }
}

void Ask(RandomRun& run) {
    const auto entity = run.Pick(), other = run.Pick();
    NameEntity(other, std::string(static_cast<std::size_t>(run.Int(0, 2)) * 20, 'n'));
    run.Keep(FindChild(entity, EntityName(other)));
    run.Keep(GetChild(entity, run.Small()));
    run.Keep(GetParent(entity));
    switch (run.Int(0, 2)) {
        case 0: TFormNormal(1, 2, 3, entity, other); break;
        case 1: TFormVector(1, 2, 3, entity, other); break;
        default:
            TFormPoint(1, 2, 3, entity, other);
            // Null is the world on both sides.
            if (!entity && !other) {
                EXPECT_EQ(TFormedX() + TFormedY() * 10 + TFormedZ() * 100, 321);
            }
    }
    const float sum = EntityX(entity, 1) + EntityPitch(entity, 1) + EntityYaw(entity) +
                      EntityRoll(entity, 1) + EntityScaleX(entity) + EntityScaleY(entity, 1) +
                      EntityScaleZ(entity, 1) + DeltaYaw(entity, other) +
                      DeltaPitch(entity, other) + EntityDistance(entity, other) +
                      GetMatElement(entity, run.Small(), run.Small());
    EXPECT_TRUE(Handle<TEntity>(entity) || sum == 0);
    EXPECT_TRUE(Handle<TEntity>(entity) || EntityClass(entity).empty());
    const float* const matrix = GetEntityMatrix(entity);
    EXPECT_EQ(matrix != nullptr, static_cast<bool>(Handle<TEntity>(entity)));
    if (matrix) {
        EXPECT_THAT(matrix[12], testing::NanSensitiveFloatEq(EntityX(entity, 1)));
    }
}

void UseFields(RandomRun& run) {
    const auto entity = run.Pick();
    if (!entity) return;
    *entity->px = run.Float();
    const std::string name(static_cast<std::size_t>(run.Int(0, 2)) * 20, 's');
    SetString(entity, entity->name, name);
    EXPECT_EQ(GetString(entity, entity->name), entity->instance ? name : "");
    const Handle<TBrush> brush = run.Pick<TBrush>();
    EXPECT_EQ(GetString(entity, brush->name), "");
    EXPECT_FALSE(PointerString(entity->instance).empty());
    run.Keep(entity->mat);
    run.Keep(entity->brush);
    if (run.OneIn(4)) FreeEntity(entity->parent);
}

/// Takes an entity out of a list by hand, as a caller may; the mirrors must follow.
void RemoveFromList(RandomRun& run) {
    const auto entity = run.Pick();
    switch (run.Int(0, 3)) {
        case 0: return EntityListRemove(entity, Handle<TEntity>(entity)->child_list, run.Pick());
        case 1: return EntityListRemove(entity, TGlobal3D::root_ent->child_list);
        case 2:
            // The particle moves hold emitters to stay listed for as long as they live.
            if (std::dynamic_pointer_cast<TParticleEmitter>(entity)) return;
            return EntityListRemove(entity, TEntity::entity_list);
        default: return EntityListRemove(entity, TEntity::animate_list);
    }
}

/// As a caller does who meets an entity that the engine made.
void WrapAnother(RandomRun& run) {
    const auto& entities = engine::Entity::entity_list;
    run.Keep(TEntity::CreateObject(entities.at(run.Int(0, entities.size()))));
}

void CheckSubtree(engine::Entity& entity) {
    if (const auto wrapper = TEntity::GetObject(&entity)) {
        ExpectMirrors(wrapper->child_list, entity.child_list);
        const bool at_top = entity.parent == engine::Global3D::root_ent;
        EXPECT_EQ(wrapper->parent.get(), at_top ? nullptr : TEntity::GetObject(entity.parent));
    }
    for (engine::Entity* child : entity.child_list) CheckSubtree(*child);
}

void Check(RandomRun& run) {
    ExpectMapped<TEntity>(run);
    ExpectMirrors(TEntity::entity_list, engine::Entity::entity_list);
    ExpectMirrors(TEntity::animate_list, engine::Entity::animate_list);
    CheckSubtree(*engine::Global3D::root_ent);
    EXPECT_GE(TEntity::ent_map.size(), TEntity::entity_list.size());
    EXPECT_LE(TEntity::ent_map.size(), engine::Entity::store.size() + 1);  // The root.
}

const MoveFamily kEntityMoves(
    {
        {"CreatePivot", [](RandomRun& run) { run.Keep(CreatePivot(run.Parent())); }, 8},
        {"CopyEntity", Copy, 12},
        {"FreeEntity", Free, 8},
        {"FreeEntityList", [](RandomRun& run) { Handle<TEntity>(run.Pick())->FreeEntityList(); },
         1},
        {"EntityParent",
         [](RandomRun& run) { EntityParent(run.Pick(), run.Parent(), run.Small()); }, 8},
        {"SetParent", [](RandomRun& run) { Handle<TEntity>(run.Pick())->SetParent(run.Parent()); }},
        {"GetEntityBrush", [](RandomRun& run) { run.Keep(GetEntityBrush(run.Pick())); }, 2},
        {"scene root", [](RandomRun& run) { run.Keep(TGlobal3D::root_ent); }, 1},
        {"entity transform", Transform, 16},
        {"entity appearance", Dress, 16},
        {"entity queries", Ask},
        {"entity fields", UseFields},
        {"wrap an entity", WrapAnother},
        {"EntityListRemove", RemoveFromList, 1},
    },
    Check);

}  // namespace
}  // namespace lumora::test
