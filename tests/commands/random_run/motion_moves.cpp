#include <limits>
#include <memory>

#include "engine/core/action/action.h"
#include "engine/core/scene/entity.h"
#include "tests/commands/random_run/random_run.h"

namespace lumora::test {
namespace {

std::shared_ptr<TAction> MakeAction(RandomRun& run) {
    const auto entity = run.Pick();
    const float x = run.Float(), y = run.Float(), z = run.Float(), rate = run.Float(2);
    switch (run.Int(0, 10)) {
        case 0: return CreateMoveByAction(entity, x, y, z, rate);
        case 1: return CreateMoveToAction(entity, x, y, z, rate);
        case 2: return CreateTurnByAction(entity, x * 20, y * 20, z * 20, rate * 10);
        case 3: return CreateTurnToAction(entity, x * 20, y * 20, z * 20, rate * 10);
        case 4: return CreateScaleToAction(entity, x / 5, y / 5, z / 5, rate / 10);
        case 5: return CreateFadeToAction(entity, x / 10, rate / 10);
        case 6: return CreateColorToAction(entity, x * 25, y * 25, z * 25, rate * 10);
        case 7: return CreateDriftAction(entity, x / 10, y / 10, z / 10);
        case 8: return CreateFollowPointAction(entity, run.Pick(), x, y, z, rate);
        case 9: return CreateFollowDistanceAction(entity, run.Pick(), x, rate);
        default: return CreateInertiaAction(entity, rate / 2);
    }
}

void Chain(RandomRun& run) {
    const auto action = run.Pick<TAction>();
    switch (run.Int(0, 3)) {
        case 0: return AppendAction(action, run.Pick<TAction>());
        case 1: return EndAction(action);
        default: return FreeAction(action);
    }
}

void Hold(RandomRun& run) {
    if (run.OneIn(3)) {
        run.Keep(CreateRigidBody(run.Pick(), run.Pick(), run.Pick(), run.Pick(), run.Pick()));
    } else {
        run.Keep(CreateConstraint(run.Pick(), run.Pick(), run.Float(3)));
    }
}

void Skin(RandomRun& run) {
    const auto mesh = run.Pick<TMesh>();
    switch (run.Int(0, 5)) {
        case 0:
        case 1: return run.Keep(CreateBone(mesh, run.Parent()));
        case 2:
            if (run.OneIn(4)) return run.Keep(NewBone());
            return run.Keep(NewAnimationKeys(run.Pick<TBone>()));
        case 3: {
            const auto keys = Handle<TBone>(run.Pick<TBone>())->keys;
            keys->AnimationKeysFloatArrayResize(run.Int(2, 13), run.Int(-1, 40));
            keys->AnimationKeysIntArrayResize(run.Small(), run.Int(-1, 40));
            return;
        }
        default:
            return SkinMesh(mesh, run.Small(), run.Int(-1, 30), run.Small(), run.Float(1),
                            run.Small(), run.Float(1), run.Small(), run.Float(1), run.Small(),
                            run.Float(1));
    }
}

/// Times and speeds from the everyday to the absurd.
float AnyTime(RandomRun& run) {
    switch (run.Int(0, 9)) {
        case 0: return std::numeric_limits<float>::infinity();
        case 1: return -1e30f;
        case 2: return run.Float(1e9f);
        default: return run.Float(40);
    }
}

void Play(RandomRun& run) {
    const auto entity = run.Pick();
    switch (run.Int(0, 7)) {
        case 0:
        case 1: return Animate(entity, run.Small(), AnyTime(run), run.Small(), run.Int(-1, 4));
        case 2: return SetAnimTime(entity, AnyTime(run), run.Small());
        case 3:
            // Now and then a length that no memory holds, which must be refused.
            AddAnimSeq(entity, run.Hostile(30) ? 1 << run.Int(20, 30) : run.Int(-5, 30));
            return;
        case 4: ExtractAnimSeq(entity, run.Int(-5, 30), run.Int(-5, 30), run.Small()); return;
        case 5: return SetAnimKey(entity, AnyTime(run), run.Small(), run.Small(), run.Small());
        case 6:
            TAnimation::AnimateMesh(entity, AnyTime(run), run.Small(), run.Int(0, 40));
            return TAnimation::AnimateMesh2(entity, run.Float(1), run.Small(), run.Int(0, 40));
        default:
            TAnimation::AnimateMesh3(entity);
            return TAnimation::VertexDeform(run.Pick<TMesh>());
    }
}

void AskAnimation(RandomRun& run) {
    const auto entity = run.Pick();
    const float sum = static_cast<float>(Animating(entity) + AnimSeq(entity) + AnimLength(entity)) +
                      AnimTime(entity);
    EXPECT_TRUE(Handle<TEntity>(entity) || sum == 0);
}

void Check(RandomRun& run) {
    ExpectMapped<TAction>(run);
    ExpectMirrors(TAction::action_list, engine::Action::action_list);
    for (const engine::Action* action : engine::Action::action_list) {
        EXPECT_TRUE(action->ent || action->act == 0);
    }
}

const MoveFamily kMotionMoves(
    {
        {"action", [](RandomRun& run) { run.Keep(MakeAction(run)); }, 8},
        {"action chain", Chain, 6},
        {"constraint", Hold, 3},
        {"bone", Skin, 6},
        {"animation", Play, 8},
        {"animation queries", AskAnimation, 2},
        {"UpdateWorld", [](RandomRun& run) { UpdateWorld(run.OneIn(8) ? AnyTime(run) : 1); }, 6},
    },
    Check);

}  // namespace
}  // namespace lumora::test
