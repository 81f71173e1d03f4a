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
        case 8: return HideEntity(entity);
        default: return ShowEntity(entity);
    }
}

void Ask(RandomRun& run) {
    const auto entity = run.Pick(), other = run.Pick();
    NameEntity(other, std::string(static_cast<std::size_t>(run.Int(0, 2)) * 20, 'n'));
    run.Keep(FindChild(entity, EntityName(other)));
    run.Keep(GetChild(entity, run.Small()));
    run.OneIn(2) ? TFormNormal(1, 2, 3, entity, other) : TFormVector(1, 2, 3, entity, other);
    const float sum = EntityX(entity, 1) + EntityPitch(entity, 1) + EntityRoll(entity, 1) +
                      EntityScaleZ(entity, 1) + DeltaYaw(entity, other) +
                      EntityDistance(entity, other) +
                      GetMatElement(entity, run.Small(), run.Small());
    EXPECT_TRUE(Handle<TEntity>(entity) || sum == 0);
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
    run.Keep(entity->mat);
    run.Keep(entity->brush);
    if (run.OneIn(4)) FreeEntity(entity->parent);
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
    },
    Check);

}  // namespace
}  // namespace lumora::test
