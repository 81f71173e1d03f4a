#include "engine/geometry/shadow/shadow_object.h"
#include "tests/commands/random_run/random_run.h"

namespace lumora::test {
namespace {

void CasterStep(RandomRun& run) {
    const auto kept = run.Pick<TShadowObject>();
    const Handle<TShadowObject> caster = kept;
    switch (run.Int(0, 8)) {
        case 0: return caster->Init();
        case 1: return caster->InitShadow();
        case 2: return caster->UpdateAnim();
        case 3: return caster->UpdateCaster();
        case 4: return caster->RemoveShadowfromMesh(run.Pick<TMesh>());
        case 5: return TShadowObject::Update(run.Pick<TCamera>());
        case 6: return TShadowObject::RenderVolume();
        case 7: return TShadowObject::ShadowRenderWorldZFail();
        default: return ResetShadow(caster);
    }
}

void ShadowSettings(RandomRun& run) {
    ShadowColor(run.Int(0, 255), run.Int(0, 255), run.Int(0, 255), run.Int(0, 255));
    *TShadowObject::top_caps = static_cast<std::uint8_t>(run.Int(0, 1));
    *TShadowObject::parallel = run.OneIn(4) ? run.Int(-1, 2) : 0;
    *TShadowObject::VolumeLength = run.Float(2000);
}

void StencilSettings(RandomRun& run) {
    const auto stencil = run.Pick<TStencil>();
    StencilMode(stencil, run.Int(-2, 2), run.Small());
    StencilClsMode(stencil, run.Int(0, 1), run.Int(0, 1));
    StencilClsColor(stencil, run.Float(255), run.Float(255), run.Float(255));
    StencilAlpha(stencil, run.Float(1));
}

void Check(RandomRun& run) {
    ExpectMirrors(TShadowObject::shadow_list, engine::ShadowObject::Casters());
    ExpectMapped<TShadowObject>(run);
    ExpectMapped<TStencil>(run);
}

const MoveFamily kShadowMoves(
    {
        {"CreateShadow",
         [](RandomRun& run) { run.Keep(CreateShadow(run.Pick<TMesh>(), run.Int(0, 1))); }, 2},
        {"FreeShadow", [](RandomRun& run) { FreeShadow(run.Pick<TShadowObject>()); }, 2},
        {"caster step", CasterStep, 3},
        {"shadow settings", ShadowSettings, 1},
        {"CreateStencil", [](RandomRun& run) { run.Keep(CreateStencil()); }, 1},
        {"StencilMesh",
         [](RandomRun& run) {
             StencilMesh(run.Pick<TStencil>(), run.Pick<TMesh>(), run.Int(-3, 3));
         },
         2},
        {"stencil settings", StencilSettings, 1},
        {"UseStencil", [](RandomRun& run) { UseStencil(run.Pick<TStencil>()); }, 2},
        {"FreeStencil", [](RandomRun& run) { FreeStencil(run.Pick<TStencil>()); }, 1},
    },
    Check);

}  // namespace
}  // namespace lumora::test
