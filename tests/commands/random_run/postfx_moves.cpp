#include "engine/geometry/postfx/post_fx.h"
#include "tests/commands/random_run/random_run.h"

namespace lumora::test {
namespace {

/// Each one draws its camera again in every frame.
constexpr int kMostPostEffects = 4;

void Make(RandomRun& run) {
    if (engine::PostFX::postfx_list.size() >= kMostPostEffects) return;
    run.Keep(CreatePostFX(run.Pick<TCamera>(), run.Int(-1, 3)));
}

void AddTargets(RandomRun& run) {
    constexpr int kBits[] = {8, 16, 32, 0};
    const float factor = run.OneIn(3) ? run.Float(3) : static_cast<float>(run.Int(1, 8)) / 4;
    AddRenderTarget(run.Pick<TPostFX>(), run.Small(), run.OneIn(2) ? run.Small() : 10,
                    run.Int(0, 1), kBits[run.Int(0, 3)], factor);
}

void Wire(RandomRun& run) {
    static int calls = 0;
    const auto postfx = run.Pick<TPostFX>();
    const int pass = run.Small();
    switch (run.Int(0, 5)) {
        case 0: return PostFXShader(postfx, pass, run.Pick<TShader>());
        case 1: return PostFXShaderPass(postfx, pass, run.OneIn(2) ? "level" : "steps", 2);
        case 2: return PostFXTexture(postfx, pass, run.Pick<TTexture>(), run.Small(), run.Small());
        case 3:
            return PostFXFunction(
                postfx, pass, run.OneIn(3) ? std::function<void()>() : [] { ++calls; });
        default: return PostFXBuffer(postfx, pass, run.Small(), run.Small(), run.Small());
    }
}

void Check(RandomRun& run) {
    ExpectMapped<TPostFX>(run);
    EXPECT_EQ(TPostFX::postfx_map.size(), engine::PostFX::postfx_list.size());
}

const MoveFamily kPostFXMoves(
    {
        {"CreatePostFX", Make, 2},
        {"AddRenderTarget", AddTargets, 3},
        {"post-effect passes", Wire, 6},
    },
    Check);

}  // namespace
}  // namespace lumora::test
