// A camera's settings, projection and frustum. Its pass is in render/camera_pass.cpp.
#include "engine/core/scene/camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

#include "engine/core/base/color.h"
#include "engine/core/base/flags.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/mesh.h"

namespace lumora::engine {
namespace {

/// A plane of the view is where one clip coordinate equals w (`sign` -1) or -w (`sign` 1).
struct ClipSide {
    int axis;
    float sign;
};

constexpr ClipSide kClipSides[] = {{0, -1}, {0, 1}, {1, 1}, {1, -1}, {2, -1}, {2, 1}};
constexpr int kW = 3;

void SetViewport(CameraSettings& camera, const ViewportRect& viewport) {
    std::tie(camera.vx, camera.vy, camera.vwidth, camera.vheight) =
        std::tie(viewport[0], viewport[1], viewport[2], viewport[3]);
}

}  // namespace

Camera* Camera::CreateCamera(Entity* parent) {
    Camera* camera = Spawn<Camera>("Camera", parent);
    camera->vwidth = Global3D::width;
    camera->vheight = Global3D::height;
    camera->ResetView();
    cam_list.Append(*camera);
    return camera;
}

Entity* Camera::Duplicate() {
    Camera* copy = store.Make<Camera>();
    static_cast<CameraSettings&>(*copy) = *this;
    copy->ResetView();
    return copy;
}

void Camera::FinishCopy(const Entity& /*source*/, const Copies& /*descendants*/) {
    cam_list.Append(*this);
}

void Camera::ResetView() {
    Viewport = {vx, vy, vwidth, vheight};
    UpdateProjMatrix();
    ExtractFrustum();
}

void Camera::CameraViewport(int x, int y, int width, int height) {
    if (width < 1 || height < 1) return;
    vx = x;
    vy = static_cast<int>(std::int64_t{Global3D::height} - height - y);
    vwidth = width;
    vheight = height;
    UpdateProjMatrix();
}

Camera::ViewportScope::ViewportScope(Camera& camera, const ViewportRect& viewport)
    : camera_(camera),
      own_{camera.vx, camera.vy, camera.vwidth, camera.vheight},
      last_update_(camera.Viewport) {
    SetViewport(camera, viewport);
}

Camera::ViewportScope::~ViewportScope() {
    SetViewport(camera_, own_);
    camera_.Viewport = last_update_;
}

ViewportRect Camera::ViewportIn(int target_height) const {
    const std::int64_t y = std::int64_t{vy} + target_height - Global3D::height;
    constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
    return {vx, static_cast<int>(std::clamp(y, kLowest, kHighest)), vwidth, vheight};
}

void Camera::CameraClsColor(float red, float green, float blue) {
    cls_r = UnitColor(red);
    cls_g = UnitColor(green);
    cls_b = UnitColor(blue);
}

void Camera::CameraClsMode(int color, int zbuffer) {
    cls_color = color != 0;
    cls_zbuffer = zbuffer != 0;
}

void Camera::CameraRange(float near_distance, float far_distance) {
    const bool drawable =
        near_distance > 0 && far_distance > near_distance && std::isfinite(far_distance);
    if (!drawable) return;
    range_near = near_distance;
    range_far = far_distance;
    UpdateProjMatrix();
}

void Camera::CameraZoom(float factor) {
    if (!std::isfinite(factor)) return;
    zoom = factor;
    UpdateProjMatrix();
}

void Camera::CameraProjMode(int mode) {
    proj_mode = mode;
    UpdateProjMatrix();
}

void Camera::CameraFogColor(float red, float green, float blue) {
    fog_r = UnitColor(red);
    fog_g = UnitColor(green);
    fog_b = UnitColor(blue);
}

void Camera::CameraFogRange(float near_distance, float far_distance) {
    fog_range_near = near_distance;
    fog_range_far = far_distance;
}

void Camera::CameraProject(float x, float y, float z) {
    project_enabled = 1;
    const auto window = Project(FlipZ({x, y, z}), mod_mat, proj_mat, Viewport);
    projected_x = window ? window->x - static_cast<float>(vx) : 0;
    projected_y = window ? static_cast<float>(vy + vheight) - window->y : 0;
    projected_z = window ? window->z : 0;
}

Camera::Extents Camera::NearExtents() const {
    const float aspect = static_cast<float>(vwidth) / static_cast<float>(vheight);
    const float right = range_near / zoom;
    return {right, right / aspect};
}

void Camera::UpdateProjMatrix() {
    const auto [right, top] = NearExtents();
    const float depth = range_far - range_near;
    const float middle = -(range_near + range_far) / depth;
    // clang-format off
    if (Is(proj_mode, Projection::kPerspective)) {
        proj_mat = {{range_near / right, 0, 0, 0,
                     0, range_near / top, 0, 0,
                     0, 0, middle, -1,
                     0, 0, -2 * range_near * range_far / depth, 0}};
    } else if (Is(proj_mode, Projection::kOrthographic)) {
        proj_mat = {{1 / right, 0, 0, 0,
                     0, 1 / top, 0, 0,
                     0, 0, -2 / depth, 0,
                     0, 0, middle, 1}};
    }
    // clang-format on
}

void Camera::ExtractFrustum() {
    const Matrix clip = mod_mat * proj_mat;
    for (std::size_t side = 0; side < frustum.size(); ++side) {
        const auto [axis, sign] = kClipSides[side];
        Plane& plane = frustum[side];
        for (int i = 0; i < Matrix::kSize; ++i) plane[i] = clip(i, kW) + sign * clip(i, axis);
        const float length = VectorLength(plane[0], plane[1], plane[2]);
        for (float& value : plane) value /= length;
    }
}

float Camera::SphereInFrustum(const CullSphere& sphere) const {
    float distance = 0;
    for (const auto& [a, b, c, d] : frustum) {
        distance = sphere.center.Dot({a, b, c}) + d;
        if (distance <= -sphere.radius) return 0;
    }
    return distance + sphere.radius;  // The near plane came last.
}

float Camera::EntityInFrustum(const Entity& entity) const {
    return SphereInFrustum(entity.WorldSphere());
}

float Camera::EntityInView(Entity& entity) const {
    if (Mesh* mesh = entity.AsMesh()) mesh->GetBounds();
    return EntityInFrustum(entity);
}

}  // namespace lumora::engine
