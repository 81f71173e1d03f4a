#include "tests/commands/command_test.h"
#include "tests/commands/random_run/random_run.h"

namespace lumora::test {
namespace {

void Inspect(RandomRun& run) {
    TDebug::cno = run.Int(-2, 12);
    TDebug::surf_no = run.Int(-1, 4);
    TDebug::info = run.Int(0, 6);
    TDebug::show_ents = run.Int(0, 1);
    run.Keep(DebugEntity(run.Pick(), run.OneIn(3) ? nullptr : run.Pick<TCamera>()));
    if (run.OneIn(4)) DebugWorld();
}

void WriteText(RandomRun& run) {
    SetDebugTextColor(run.Int(-300, 300), run.Int(0, 255), run.Int(0, 255));
    DebugTextAt(run.Int(-20, 80), run.Int(-20, 80), "Lumora");
    BeginMax2D();
    DrawShadowText("Lumora", run.Int(-20, 80), run.Int(-20, 80));
    EndMax2D();
}

/// Every dump ends, with an empty line.
void Dump(RandomRun& run) {
    CapturedLog log;
    // A descent reaches everything connected, so it is rarer.
    const int level = run.OneIn(4) ? run.Int(1, 3) : 0;
    const int base = run.Int(0, 3);
    switch (run.Int(0, 6)) {
        case 0: DebugFields(run.Pick(), level, base); break;
        case 1: DebugFields(run.Pick<TSurface>(), level, base); break;
        case 2: DebugFields(run.Pick<TBrush>(), level, base); break;
        case 3: DebugFields(run.Pick<TTexture>(), level, base); break;
        case 4: TGlobal3D::DebugGlobals(level, base); break;
        case 5: TLight::DebugGlobals(level, base); break;
        default: TPick::DebugGlobals(level, base); break;
    }
    if (!log.lines.empty()) {
        EXPECT_EQ(log.lines.back(), "");
    }
}

/// The overlay's own entities are live or gone, never stale.
void Check(RandomRun&) {
    for (const std::shared_ptr<TMesh>& helper : {std::shared_ptr<TMesh>(TDebug::bounding_sphere),
                                                 std::shared_ptr<TMesh>(TDebug::debug_mesh)}) {
        EXPECT_TRUE(!helper || helper->instance);
    }
    const std::shared_ptr<TSurface> copy = TDebug::debug_surf;
    EXPECT_TRUE(!copy || copy->instance);
}

const MoveFamily kDebugMoves(
    {
        {"DebugEntity", Inspect},
        {"DebugText", WriteText, 2},
        {"DebugFields", Dump},
    },
    Check);

}  // namespace
}  // namespace lumora::test
