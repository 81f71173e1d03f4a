#include "tests/commands/command_test.h"

#include <utility>

#include "tests/engine/engine_reset.h"

namespace lumora::test {
namespace {

// The render size of a world that no display has changed.
const int kNewWorldWidth = engine::Global3D::width;
const int kNewWorldHeight = engine::Global3D::height;

void ResetWorld() {
    ClearWorld();
    FreeEverything();
    ResetSettings();
    LibraryMeshes(0);
    LibraryTextures(0);
    MeshDebugLog(0);
    MeshTransform(0);
    MeshTextureFlags(9);
    CubemapFlip(1);
    TGlobal3D::Loader_3DS2 = TGlobal3D::Log_New = TGlobal3D::Log_Del = 0;
    SetDebugTextColor(255, 255, 255);
    SetRenderSize(kNewWorldWidth, kNewWorldHeight);
}

}  // namespace

WorldTest::WorldTest() {
    InitDebugOverlayModule();
    TGlobal3D::InitGlobals();
}

WorldTest::~WorldTest() { ResetWorld(); }

CommandTest::CommandTest(int width, int height) : GlTest(width, height) {
    EXPECT_EQ(OpenGraphics3D(width, height, 0, 2, 60, -1, /*on_canvas=*/1), 1);
    AmbientLight(255, 255, 255);
    camera = CreateCamera();
}

CommandTest::~CommandTest() { ResetWorld(); }

Frame CommandTest::RenderFrame() {
    RenderWorld();
    return ReadFrame();
}

Color CommandTest::RenderMiddle() {
    RenderWorld();
    return ReadPixel(RenderWidth() / 2, RenderHeight() / 2);
}

CapturedLog::CapturedLog()
    : earlier_(
          platform::SetDebugLogHook([this](std::string_view line) { lines.emplace_back(line); })) {}

CapturedLog::~CapturedLog() { platform::SetDebugLogHook(std::move(earlier_)); }

}  // namespace lumora::test
