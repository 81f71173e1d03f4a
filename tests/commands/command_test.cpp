#include "tests/commands/command_test.h"

#include <utility>

#include "tests/engine/engine_reset.h"

namespace lumora::test {
namespace {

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
}

}  // namespace

WorldTest::WorldTest() {
    InitDebugOverlayModule();
    TGlobal3D::InitGlobals();
}

WorldTest::~WorldTest() { ResetWorld(); }

CommandTest::CommandTest(int width, int height)
    : GlTest(width, height), old_width_(RenderWidth()), old_height_(RenderHeight()) {
    EXPECT_EQ(OpenGraphics3D(width, height, 0, 2, 60, -1, /*on_canvas=*/1), 1);
    AmbientLight(255, 255, 255);
    camera = CreateCamera();
}

CommandTest::~CommandTest() {
    ResetWorld();
    SetRenderSize(old_width_, old_height_);
}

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
