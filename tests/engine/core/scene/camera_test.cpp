#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "tests/engine/core/math/math_matchers.h"
#include "tests/engine/scene_test.h"

namespace lumora::test {
namespace {

using namespace engine;
using CameraTest = SceneTest;

Matrix GlProjection() {
    Matrix projection;
    glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
    return projection;
}

TEST_F(CameraTest, StoredProjectionIsTheOneThatGlBuilds) {
    camera->CameraViewport(0, 0, 40, 30);
    camera->CameraRange(2, 50);
    camera->CameraZoom(3);
    for (const Projection mode : {Projection::kOrthographic, Projection::kPerspective}) {
        camera->CameraProjMode(Bits(mode));
        camera->Update();
        EXPECT_THAT(GlProjection(), IsCloseTo(camera->proj_mat));
    }
    EXPECT_FLOAT_EQ(camera->proj_mat[0], 3);
    EXPECT_FLOAT_EQ(camera->proj_mat[5], 4);

    camera->accPerspective(2 * std::atan(0.25f), 4.0f / 3, 2, 50, 0, 0, 0, 0, 0);
    EXPECT_THAT(GlProjection(), IsCloseTo(camera->proj_mat));
}

TEST_F(CameraTest, ProjectsToPixelsFromTheViewportsTopLeft) {
    camera->CameraViewport(8, 4, 40, 20);
    camera->PositionEntity(10, 0, 0);
    camera->Update();
    camera->CameraProject(12, 1, 4);
    EXPECT_NEAR(Camera::ProjectedX(), 30, 1e-3);
    EXPECT_NEAR(Camera::ProjectedY(), 5, 1e-3);
    EXPECT_NEAR(Camera::ProjectedZ(), 0.75075, 1e-4);

    camera->CameraProject(12, 1, 0);
    EXPECT_EQ((Vector{Camera::ProjectedX(), Camera::ProjectedY(), Camera::ProjectedZ()}), Vector{});
}

TEST_F(CameraTest, SettingsThatGlCannotDrawWithChangeNothing) {
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        std::function<void(Camera&)> set;
    } kCases[] = {
        {"range from the eye", [](Camera& c) { c.CameraRange(0, 100); }},
        {"range from behind", [](Camera& c) { c.CameraRange(-1, 100); }},
        {"empty range", [](Camera& c) { c.CameraRange(5, 5); }},
        {"backward range", [](Camera& c) { c.CameraRange(5, 4); }},
        {"range from no number", [](Camera& c) { c.CameraRange(kNaN, 10); }},
        {"range to no number", [](Camera& c) { c.CameraRange(1, kNaN); }},
        {"endless range", [](Camera& c) { c.CameraRange(1, kEndless); }},
        {"viewport without width", [](Camera& c) { c.CameraViewport(0, 0, 0, 10); }},
        {"viewport without height", [](Camera& c) { c.CameraViewport(0, 0, 10, 0); }},
        {"viewport of negative size", [](Camera& c) { c.CameraViewport(0, 0, -5, -5); }},
        {"endless zoom", [](Camera& c) { c.CameraZoom(kEndless); }},
        {"endless negative zoom", [](Camera& c) { c.CameraZoom(-kEndless); }},
        {"zoom of no number", [](Camera& c) { c.CameraZoom(kNaN); }},
    };
    const auto set_drawable = [&] {
        camera->CameraViewport(8, 4, 40, 20);
        camera->CameraRange(2, 50);
        camera->CameraZoom(3);
    };
    const auto settings = [&] {
        return std::vector<float>{static_cast<float>(camera->vx),
                                  static_cast<float>(camera->vy),
                                  static_cast<float>(camera->vwidth),
                                  static_cast<float>(camera->vheight),
                                  camera->range_near,
                                  camera->range_far,
                                  camera->zoom};
    };
    const auto projected = [&] {
        RenderFrame();
        camera->CameraProject(1, 2, 10);
        return Vector{Camera::ProjectedX(), Camera::ProjectedY(), Camera::ProjectedZ()};
    };
    set_drawable();
    const std::vector<float> before = settings();
    const Matrix projection = camera->proj_mat;
    const Vector point = projected();
    ASSERT_GT(point.z, 0);

    for (const auto& [what, set] : kCases) {
        SCOPED_TRACE(what);
        set_drawable();
        set(*camera);
        EXPECT_EQ(settings(), before);
        EXPECT_EQ(camera->proj_mat, projection);
        EXPECT_EQ(projected(), point);
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }
}

TEST_F(CameraTest, CopyTakesTheSettingsAndAnswersBeforeItHasRendered) {
    camera->CameraZoom(2);
    camera->CameraFogRange(3, 4);
    const auto* copy = static_cast<Camera*>(camera->CopyEntity());
    EXPECT_EQ(Camera::cam_list.back(), copy);
    EXPECT_EQ(copy->fog_range_far, 4);
    EXPECT_EQ(copy->proj_mat, camera->proj_mat);

    Pivot* point = Pivot::CreatePivot();
    point->PositionEntity(4, 0, 10);
    EXPECT_NEAR(copy->EntityInView(*point), 9, 1e-3);
    point->PositionEntity(6, 0, 10);
    EXPECT_EQ(copy->EntityInView(*point), 0);
}

TEST_F(CameraTest, MeshRadiusFollowsTheLargestScaleWhereverItIsKept) {
    Pivot* parent = Pivot::CreatePivot();
    Mesh* cube = Mesh::CreateCube(parent);
    cube->PositionMesh(0, 0, 11);
    const auto radius = [&] { return camera->EntityInView(*cube) - 10; };
    constexpr float kRoot3 = std::numbers::sqrt3_v<float>;
    EXPECT_NEAR(radius(), kRoot3, 1e-3);

    parent->ScaleEntity(-5, 2, 1);
    EXPECT_NEAR(radius(), 5 * kRoot3, 1e-3);
    cube->EntityParent(nullptr);
    EXPECT_NEAR(radius(), 5 * kRoot3, 1e-3);
    cube->cull_radius = -2;
    EXPECT_NEAR(radius(), 10, 1e-3);
}

}  // namespace
}  // namespace lumora::test
