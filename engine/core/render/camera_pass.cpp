// What a camera does to GL: its set-up, and the pass that draws the world.
#include <cmath>

#include "engine/core/base/callout.h"
#include "engine/core/base/flags.h"
#include "engine/core/gl/gl.h"
#include "engine/core/render/anti_alias.h"
#include "engine/core/render/draw_scope.h"
#include "engine/core/render/render_list.h"
#include "engine/core/scene/camera.h"
#include "engine/core/scene/light.h"
#include "engine/core/world/global3d.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/special/particles/particle_batch.h"

namespace lumora::engine {
namespace {

float QuotientOrZero(float dividend, float divisor) {
    return divisor != 0 ? dividend / divisor : 0;
}

/// The mesh to draw for the entity, if any.
Mesh* Visit(Entity& entity, Camera& camera, bool hidden) {
    entity.RememberPosition();
    return hidden || entity.brush.alpha == 0 ? nullptr : entity.EnterCameraPass(camera);
}

/// Makes the builder the pass's for as long as the scope lives.
class PassListScope {
public:
    PassListScope(RenderListBuilder*& pass_list, RenderListBuilder& builder)
        : pass_list_(pass_list) {
        pass_list_ = &builder;
    }
    ~PassListScope() { pass_list_ = nullptr; }
    PassListScope(const PassListScope&) = delete;
    PassListScope& operator=(const PassListScope&) = delete;

private:
    RenderListBuilder*& pass_list_;
};

}  // namespace

void Camera::accFrustum(float left, float right, float bottom, float top, float near_distance,
                        float far_distance, float pixdx, float pixdy, float eyedx, float eyedy,
                        float focus) const {
    const auto [x, y, width, height] = Viewport;
    const float dx = QuotientOrZero((right - left) * pixdx, static_cast<float>(width)) +
                     QuotientOrZero(eyedx * near_distance, focus);
    const float dy = QuotientOrZero((top - bottom) * pixdy, static_cast<float>(height)) +
                     QuotientOrZero(eyedy * near_distance, focus);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (Is(proj_mode, Projection::kPerspective)) {
        glFrustum(left - dx, right - dx, bottom - dy, top - dy, near_distance, far_distance);
    } else if (Is(proj_mode, Projection::kOrthographic)) {
        glOrtho(left - dx, right - dx, bottom - dy, top - dy, near_distance, far_distance);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-eyedx, -eyedy, 0);
}

void Camera::accPerspective(float fovy, float aspect, float near_distance, float far_distance,
                            float pixdx, float pixdy, float eyedx, float eyedy, float focus) const {
    const float top = near_distance * std::tan(fovy / 2);
    const float right = aspect * top;
    accFrustum(-right, right, -top, top, near_distance, far_distance, pixdx, pixdy, eyedx, eyedy,
               focus);
}

void Camera::Update() {
    ClearViewport();
    ApplyFog();
    glGetIntegerv(GL_VIEWPORT, Viewport.data());

    const auto [right, top] = NearExtents();
    const Jitter jitter = CurrentJitter();
    accFrustum(-right, right, -top, top, range_near, range_far, jitter.x, jitter.y, 0, 0, 1);

    mod_mat = mat.RigidInverse();
    has_view_ = true;
    glLoadMatrixf(mod_mat.data());
    ExtractFrustum();
}

void Camera::ClearViewport() const {
    glViewport(vx, vy, vwidth, vheight);
    glScissor(vx, vy, vwidth, vheight);
    glClearColor(cls_r, cls_g, cls_b, 1);
    glDepthMask(GL_TRUE);  // Else the depth would not be cleared.
    glClear((cls_color ? GL_COLOR_BUFFER_BIT : 0) | (cls_zbuffer ? GL_DEPTH_BUFFER_BIT : 0));
}

void Camera::ApplyFog() const {
    Global3D::fog_enabled = fog_mode > 0;
    if (!Global3D::fog_enabled) return glDisable(GL_FOG);
    const float color[] = {fog_r, fog_g, fog_b, 1};
    glEnable(GL_FOG);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, fog_range_near);
    glFogf(GL_FOG_END, fog_range_far);
    glFogfv(GL_FOG_COLOR, color);
}

void Camera::Render() {
    // A callback would meet itself again, without end.
    if (Callout::Inside()) return;
    Update();
    Light::UpdateAll();
    const DrawScope scope(DrawScope::Nesting::kFresh);

    RenderListBuilder builder(render_list);
    {
        // Entities that draw others (octrees) add them through `RenderListAdd` during the walk.
        const PassListScope in_pass(pass_list_, builder);
        // A terrain draws during the walk, and its shader's code may add entities.
        Global3D::root_ent->ForEachVisibleDescendant(
            [&](Entity& entity) {
                if (Mesh* mesh = Visit(entity, *this, entity.hide == 1)) builder.Add(*mesh);
            },
            RegistryBase::Stamp());
    }
    builder.Finish();

    for (Mesh* mesh : render_list) mesh->Render();

    // Special entities that follow the pass.
    ParticleBatch::EndCameraPass();
}

void Camera::UpdateEntityRender(Entity& entity, Camera& camera) {
    if (Mesh* mesh = Visit(entity, camera, entity.Hidden())) RenderListAdd(*mesh);
}

}  // namespace lumora::engine
