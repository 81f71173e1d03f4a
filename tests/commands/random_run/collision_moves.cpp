#include <cmath>

#include "engine/core/scene/entity.h"
#include "tests/commands/random_run/random_run.h"

namespace lumora::test {
namespace {

/// Mostly one of two, so that entities meet.
int AnyType(RandomRun& run) { return run.OneIn(8) ? run.Int(-120, 120) : run.Int(1, 2); }
int AnyMode(RandomRun& run) { return run.OneIn(8) ? run.Small() : run.Int(1, 3); }

void SetUpCollisions(RandomRun& run) {
    const auto entity = run.Pick();
    switch (run.Int(0, 7)) {
        case 0: return EntityRadius(entity, run.Float(3), run.Float(3));
        case 1: return EntityBox(entity, run.Float(2), -1, -1, run.Float(4), 2, run.Float(4));
        case 2: return ResetEntity(entity);
        case 3: return EntityType(entity, -GetEntityType(entity));
        case 4:
        case 5: return Collisions(AnyType(run), AnyType(run), AnyMode(run), AnyMode(run));
        default: EntityType(entity, AnyType(run), run.Small());
    }
}

/// Sends one entity through another.
void Charge(RandomRun& run) {
    const auto entity = run.Pick();
    const auto target = run.Pick();
    ResetEntity(entity);
    PositionEntity(entity, EntityX(target, 1), EntityY(target, 1), EntityZ(target, 1), 1);
    if (run.OneIn(2)) CollideEntity(entity, target, AnyMode(run), AnyMode(run));
}

void ReadImpacts(RandomRun& run) {
    const auto entity = run.Pick();
    run.Keep(EntityCollided(entity, AnyType(run)));
    for (int index = 0; index <= CountCollisions(entity) + 1; ++index) {
        const float sum = CollisionX(entity, index) + CollisionY(entity, index) +
                          CollisionZ(entity, index) + CollisionNX(entity, index) +
                          CollisionNY(entity, index) + CollisionNZ(entity, index) +
                          CollisionTime(entity, index);
        EXPECT_TRUE(index <= CountCollisions(entity) || sum == 0);
        TriangleVertex(CollisionSurface(entity, index), CollisionTriangle(entity, index), 0);
        if (run.OneIn(4)) FreeEntity(CollisionEntity(entity, index));
    }
}

/// What the last pick found, which a miss leaves as it was but for the entity and the time.
void ReadPick() {
    const float time = PickedTime();
    EXPECT_TRUE(time >= 0 && time <= 1) << time;
    const float x = PickedX(), y = PickedY(), z = PickedZ();
    const float normal =
        PickedNX() * PickedNX() + PickedNY() * PickedNY() + PickedNZ() * PickedNZ();
    EXPECT_FALSE(std::isnan(x + y + z + normal));
    EXPECT_TRUE(PickedEntity() || PickedTriangle() >= 0);
}

void PickSomething(RandomRun& run) {
    const auto entity = run.Pick();
    switch (run.Int(0, 4)) {
        case 0: return run.Keep(CameraPick(run.Pick<TCamera>(), 32 + run.Float(), 32));
        case 1: return run.Keep(EntityPick(entity, run.Float(50)));
        case 2: EntityVisible(entity, run.Pick()); return;
        default:
            LinePick(EntityX(entity, 1), 50, EntityZ(entity, 1), 0, -100, 0, run.Float(1));
            run.Keep(PickedSurface());
            ReadPick();
            if (run.OneIn(8)) FreeEntity(PickedEntity());
    }
}

/// Moves what collides a little or a lot, then lets the world respond. The pivots that the world
/// makes for its collisions may be given to later moves, which may free them.
void Update(RandomRun& run) {
    for (int moved = run.Int(0, 3); moved > 0; --moved) {
        const auto entity = run.Pick();
        const float reach = run.OneIn(4) ? 100 : 1;
        TranslateEntity(entity, run.Float(reach), run.Float(reach), run.Float(reach), run.Small());
        if (run.OneIn(4)) TurnEntity(entity, run.Float(90), run.Float(90), 0);
    }
    UpdateWorld(run.Float(2));
    if (run.OneIn(16)) run.Keep(TGlobal3D::piv1o.get());
    if (run.OneIn(16)) run.Keep(TGlobal3D::piv11.get());
    if (run.OneIn(16)) run.Keep(TGlobal3D::piv2.get());
    if (run.OneIn(2)) RenderWorld();
}

void Check(RandomRun&) {
    ExpectMirrors(TPick::ent_list, engine::Entity::pick_list);
    const auto picked = PickedEntity();
    EXPECT_EQ(TPick::picked_ent.get(), picked);
    EXPECT_TRUE(!picked || picked->exists);
    for (int type = 0; type < engine::Entity::kCollisionTypes; ++type) {
        for (const engine::Entity* entity : engine::Entity::collision_type_list[type]) {
            EXPECT_EQ(entity->collision_type, type);
        }
    }
}

const MoveFamily kCollisionMoves(
    {
        {"collision set-up", SetUpCollisions, 16},
        {"collision charge", Charge, 8},
        {"collision impacts", ReadImpacts},
        {"collision reset",
         [](RandomRun& run) {
             run.OneIn(4) ? ClearCollisions() : TGlobal3D::FreeCollisionPivots();
         },
         1},
        {"EntityPickMode", [](RandomRun& run) { EntityPickMode(run.Pick(), run.Int(0, 4)); }},
        {"pick", PickSomething, 8},
        {"TreeCheck", [](RandomRun& run) { Handle<TMesh>(run.Pick<TMesh>())->TreeCheck(); }, 1},
        {"UpdateWorld", Update, 8},
    },
    Check);

}  // namespace
}  // namespace lumora::test
