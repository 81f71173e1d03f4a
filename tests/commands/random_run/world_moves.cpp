#include <array>

#include <GL/glew.h>

#include "engine/core/scene/camera.h"
#include "engine/core/scene/light.h"
#include "tests/commands/random_run/random_run.h"

namespace lumora::test {
namespace {

/// Every camera renders the whole world, each fluid polygonised anew for it; left to grow, they
/// come to take nearly all of the run's time, while a few reach every path as well as many would.
constexpr int kMostCameras = 6;

bool HasCameraRoom() { return engine::Camera::cam_list.size() < kMostCameras; }

void MakeCamera(RandomRun& run) {
    if (HasCameraRoom()) run.Keep(CreateCamera(run.Parent()));
}

/// Mostly views that have a volume; now and then one that has none, which the camera must refuse
/// rather than hand to GL.
void SetCamera(RandomRun& run) {
    const auto camera = run.Pick<TCamera>();
    const bool hostile = run.Hostile(16);
    const auto side = [&] { return hostile ? run.Int(-64, 0) : run.Int(1, 64); };
    switch (run.Int(0, 9)) {
        case 0: return CameraViewport(camera, run.Int(-8, 40), run.Int(-8, 40), side(), side());
        case 1:
            CameraClsColor(camera, run.Float(300), 0, 255);
            return CameraClsMode(camera, run.Small(), run.Small());
        case 2:
            if (hostile) return CameraRange(camera, run.Float(2) - 2, run.Float(2));
            return CameraRange(camera, static_cast<float>(run.Int(1, 8)) / 4,
                               static_cast<float>(run.Int(3, 500)));
        case 3: return CameraZoom(camera, hostile ? run.Float(1) - 1 : run.Int(1, 8) / 2.0f);
        case 4: return CameraProjMode(camera, run.Small());
        case 5: return CameraFogMode(camera, run.Small());
        case 6: {
            CameraProject(camera, run.Float(), run.Float(), run.Float());
            ProjectedX();
            ProjectedY();
            ProjectedZ();
            return;
        }
        case 7:
            CameraFogColor(camera, run.Float(300), 0, 255);
            return CameraFogRange(camera, run.Float(50), run.Float(500));
        case 8: {
            const float* const projection = GetCameraProjMatrix(camera);
            EXPECT_EQ(projection != nullptr, static_cast<bool>(Handle<TCamera>(camera)));
            return;
        }
        default: EntityInView(run.Pick(), camera);
    }
}

void SetLight(RandomRun& run) {
    const auto light = run.Pick<TLight>();
    LightRange(light, run.Float(50));
    LightColor(light, run.Float(300), 255, 0);
    LightConeAngles(light, run.Float(200), run.Float(200));
}

void DrawFrame(RandomRun& run) {
    Wireframe(run.OneIn(4));
    MSAntiAlias(run.OneIn(4));
    // Each pass renders the world once more, so only this frame has them.
    const bool smooth = run.OneIn(16);
    if (smooth) AntiAlias(run.OneIn(64) ? run.Int(-2, 20) : run.Int(0, 2));
    if (run.OneIn(4)) AmbientLight(run.Float(300), 128, 255);
    RenderWorld();
    if (smooth) AntiAlias(0);
    EXPECT_GE(RenderedSurfaces(), 0);
    EXPECT_GE(RenderedTriangles(), RenderedSurfaces());
    EXPECT_GE(RenderedVertices(), 0);
    BeginMax2D(run.Int(0, 1));
    DrawRect(0, 0, 8, 8);
    EndMax2D();
}

void Clear(RandomRun& run) {
    if (!run.OneIn(4)) return;
    const int entities = run.Int(0, 1);
    ClearWorld(entities, run.Int(0, 1), run.Int(0, 1));
    if (!entities) return;
    EXPECT_TRUE(engine::Entity::entity_list.empty());
    EXPECT_EQ(CountChildren(TGlobal3D::root_ent), 0);
}

/// A camera made while the render size is not the window's, which is then told again. Reading the
/// window by a size that it does not have is not a caller's right, and crashes some drivers.
void MakeCameraOfAnotherSize(RandomRun& run) {
    if (!HasCameraRoom()) return;
    const int width = RenderWidth(), height = RenderHeight();
    SetRenderSize(run.Int(1, 4 * width), run.Int(1, 4 * height));
    run.Keep(CreateCamera(run.Parent()));
    SetRenderSize(width, height);
}

/// Opens the display again on the graphics that are current, as a program that starts over does.
/// Opening pushes GL's state once more, so the state that 3D pushed is given back first.
void Reopen(RandomRun& run) {
    const int width = RenderWidth(), height = RenderHeight();
    BeginMax2D(0);
    EXPECT_EQ(OpenGraphics3D(width, height, 0, 2, 60, -1, /*on_canvas=*/1), 1);
    EXPECT_EQ(Graphics3DError(), "");
    if (run.OneIn(2)) CheckFramebufferStatus(GL_FRAMEBUFFER);
}

/// Refreshing a list that is in step must leave it as it is; `Check` sees to that.
void RefreshList(RandomRun& run) {
    const std::array<const WrapperList*, 9> lists = {
        &TEntity::entity_list,   &TEntity::animate_list, &TCamera::cam_list,
        &TLight::light_list,     &TPick::ent_list,       &TShadowObject::shadow_list,
        &TTerrain::terrain_list, &TTexture::tex_list,    &TTexture::tex_list_all,
    };
    CopyList(*lists[run.Int(0, lists.size() - 1)]);
}

void Check(RandomRun&) {
    ExpectMirrors(TCamera::cam_list, engine::Camera::cam_list);
    ExpectMirrors(TLight::light_list, engine::Light::light_list);
    EXPECT_EQ(*TLight::no_lights, TLight::light_list_id);
    EXPECT_TRUE(!TGlobal3D::camera_in_use || TCamera::cam_list.Contains(TGlobal3D::camera_in_use));
}

const MoveFamily kWorldMoves(
    {
        {"CreateCamera", MakeCamera, 3},
        {"CreateLight", [](RandomRun& run) { run.Keep(CreateLight(run.Small(), run.Parent())); }},
        {"camera settings", SetCamera},
        {"light settings", SetLight},
        {"RenderWorld", DrawFrame, 8},
        {"ClearWorld", Clear, 1},
        {"SetRenderSize", MakeCameraOfAnotherSize, 1},
        {"CopyList", RefreshList, 2},
        {"OpenGraphics3D", Reopen, 1},
    },
    Check);

}  // namespace
}  // namespace lumora::test
