#include "engine/commands/wrappers/scene/camera.h"

#include "engine/commands/entries/camera_entries.h"
#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/mesh/sprite.h"
#include "engine/commands/wrappers/mesh/surface.h"
#include "engine/commands/wrappers/world/global3d.h"
#include "engine/core/gl/gl.h"

namespace lumora {

std::shared_ptr<TCamera> TCamera::CreateCamera(Handle<TEntity> parent) {
    std::shared_ptr<TCamera> camera = CreateUnder(parent, CreateCameraEntry);
    if (camera) TGlobal3D::camera_in_use = camera;
    return camera;
}

void TCamera::ShowEntity() {
    if (instance) TGlobal3D::camera_in_use = this;
    TEntity::ShowEntity();
}

void TCamera::CameraViewport(int x, int y, int width, int height) {
    CameraViewportEntry(object(), x, y, width, height);
}

void TCamera::CameraClsColor(float red, float green, float blue) {
    CameraClsColorEntry(object(), red, green, blue);
}

void TCamera::CameraClsMode(int clear_color, int clear_depth) {
    CameraClsModeEntry(object(), clear_color, clear_depth);
}

void TCamera::CameraRange(float near_distance, float far_distance) {
    CameraRangeEntry(object(), near_distance, far_distance);
}

void TCamera::CameraZoom(float factor) { CameraZoomEntry(object(), factor); }

void TCamera::CameraProjMode(int mode) { CameraProjModeEntry(object(), mode); }

void TCamera::CameraFogMode(int mode) { CameraFogModeEntry(object(), mode); }

void TCamera::CameraFogColor(float red, float green, float blue) {
    CameraFogColorEntry(object(), red, green, blue);
}

void TCamera::CameraFogRange(float near_distance, float far_distance) {
    CameraFogRangeEntry(object(), near_distance, far_distance);
}

void TCamera::CameraProject(float x, float y, float z) { CameraProjectEntry(object(), x, y, z); }

float TCamera::ProjectedX() { return ProjectedXEntry(); }
float TCamera::ProjectedY() { return ProjectedYEntry(); }
float TCamera::ProjectedZ() { return ProjectedZEntry(); }

int TCamera::EntityInView(Handle<TEntity> entity) const {
    return EntityInViewEntry(entity->instance, object());
}

float TCamera::EntityInFrustum(Handle<TEntity> entity) const {
    return EntityInFrustumEntry(object(), entity->instance);
}

void TCamera::Update() { CameraUpdateEntry(object()); }

void TCamera::Render() { CameraRenderEntry(object()); }

void TCamera::UpdateProjMatrix() { UpdateProjMatrixEntry(object()); }

void TCamera::ExtractFrustum() { ExtractFrustumEntry(object()); }

void TCamera::UpdateSprite(Handle<TSprite> sprite) {
    UpdateSpriteEntry(object(), sprite->object());
}

void TCamera::AddTransformedSpriteToSurface(Handle<TSprite> sprite, Handle<TSurface> surface) {
    AddTransformedSpriteToSurfaceEntry(object(), sprite->object(), surface->instance);
}

void TCamera::RenderListAdd(Handle<TMesh> mesh) { RenderListAddEntry(object(), mesh->object()); }

void TCamera::accPerspective(float fovy, float aspect, float near_distance, float far_distance,
                             float pixdx, float pixdy, float eyedx, float eyedy, float focus) {
    accPerspectiveEntry(object(), fovy, aspect, near_distance, far_distance, pixdx, pixdy, eyedx,
                        eyedy, focus);
}

void TCamera::accFrustum(float left, float right, float bottom, float top, float near_distance,
                         float far_distance, float pixdx, float pixdy, float eyedx, float eyedy,
                         float focus) {
    accFrustumEntry(object(), left, right, bottom, top, near_distance, far_distance, pixdx, pixdy,
                    eyedx, eyedy, focus);
}

void TCamera::UpdateEntityRender(Handle<TEntity> entity, Handle<TCamera> camera) {
    UpdateEntityRenderEntry(entity->instance, camera->object());
}

void TCamera::UpdateFog() const {
    if (!instance) return;
    if (*TGlobal3D::fog_enabled != 1) {
        glDisable(GL_FOG);
        return;
    }
    const float color[] = {*fog_r, *fog_g, *fog_b, 1};
    glEnable(GL_FOG);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, *fog_range_near);
    glFogf(GL_FOG_END, *fog_range_far);
    glFogfv(GL_FOG_COLOR, color);
}

void TCamera::CameraListAdd(const WrapperList& list) {
    if (list.Is(cam_list)) CameraListAddEntry(decltype(cam_list)::kListId, object());
}

void TCamera::CameraListRemove(const WrapperList& list) {
    if (list.Is(cam_list)) CameraListRemoveEntry(decltype(cam_list)::kListId, object());
}

}  // namespace lumora
