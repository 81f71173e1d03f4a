#pragma once

#include "engine/core/gl/context.h"
#include "engine/core/math/numeric.h"
#include "engine/core/scene/camera.h"
#include "engine/geometry/mesh/sprite.h"

namespace lumora {

inline engine::Entity* CreateCameraEntry(engine::Entity* parent) {
    return engine::Camera::CreateCamera(parent);
}

inline void CameraViewportEntry(engine::Camera* camera, int x, int y, int width, int height) {
    if (camera) camera->CameraViewport(x, y, width, height);
}

inline void CameraClsColorEntry(engine::Camera* camera, float red, float green, float blue) {
    if (camera) camera->CameraClsColor(red, green, blue);
}

inline void CameraClsModeEntry(engine::Camera* camera, int clear_color, int clear_depth) {
    if (camera) camera->CameraClsMode(clear_color, clear_depth);
}

inline void CameraRangeEntry(engine::Camera* camera, float near_distance, float far_distance) {
    if (camera) camera->CameraRange(near_distance, far_distance);
}

inline void CameraZoomEntry(engine::Camera* camera, float factor) {
    if (camera) camera->CameraZoom(factor);
}

inline void CameraProjModeEntry(engine::Camera* camera, int mode) {
    if (camera) camera->CameraProjMode(mode);
}

inline void CameraFogModeEntry(engine::Camera* camera, int mode) {
    if (camera) camera->CameraFogMode(mode);
}

inline void CameraFogColorEntry(engine::Camera* camera, float red, float green, float blue) {
    if (camera) camera->CameraFogColor(red, green, blue);
}

inline void CameraFogRangeEntry(engine::Camera* camera, float near_distance, float far_distance) {
    if (camera) camera->CameraFogRange(near_distance, far_distance);
}

inline void CameraProjectEntry(engine::Camera* camera, float x, float y, float z) {
    if (camera) camera->CameraProject(x, y, z);
}

inline float ProjectedXEntry() { return engine::Camera::ProjectedX(); }
inline float ProjectedYEntry() { return engine::Camera::ProjectedY(); }
inline float ProjectedZEntry() { return engine::Camera::ProjectedZ(); }

/// Not 0 for an entity in view, however little it reaches past the near plane.
inline int EntityInViewEntry(engine::Entity* entity, engine::Camera* camera) {
    const float reach = entity && camera ? camera->EntityInView(*entity) : 0;
    return reach > 0 && reach < 1 ? 1 : engine::TruncateToInt(reach);
}

inline float* GetCameraProjMatrixEntry(engine::Camera* camera) {
    return camera ? camera->GetProjMatrixAddress()->data() : nullptr;
}

inline int RenderedTrianglesEntry() { return engine::Camera::TrisRendered(); }
inline int RenderedVerticesEntry() { return engine::Camera::VertsRendered(); }
inline int RenderedSurfacesEntry() { return engine::Camera::SurfsRendered(); }

inline float EntityInFrustumEntry(engine::Camera* camera, engine::Entity* entity) {
    return camera && entity ? camera->EntityInFrustum(*entity) : 0;
}

inline void CameraUpdateEntry(engine::Camera* camera) {
    if (camera && engine::gl::HasContext()) camera->Update();
}

inline void CameraRenderEntry(engine::Camera* camera) {
    if (camera && engine::gl::HasContext()) camera->Render();
}

inline void UpdateProjMatrixEntry(engine::Camera* camera) {
    if (camera) camera->UpdateProjMatrix();
}

inline void ExtractFrustumEntry(engine::Camera* camera) {
    if (camera) camera->ExtractFrustum();
}

inline void UpdateSpriteEntry(engine::Camera* camera, engine::Sprite* sprite) {
    if (camera && sprite) camera->UpdateSprite(*sprite);
}

inline void AddTransformedSpriteToSurfaceEntry(engine::Camera* camera, engine::Sprite* sprite,
                                               engine::Surface* surface) {
    if (camera && sprite && surface)
        engine::Camera::AddTransformedSpriteToSurface(*sprite, *surface);
}

inline void RenderListAddEntry(engine::Camera* camera, engine::Mesh* mesh) {
    if (camera && mesh) engine::Camera::RenderListAdd(*mesh);
}

inline void accPerspectiveEntry(engine::Camera* camera, float fovy, float aspect,
                                float near_distance, float far_distance, float pixdx, float pixdy,
                                float eyedx, float eyedy, float focus) {
    if (camera)
        camera->accPerspective(fovy, aspect, near_distance, far_distance, pixdx, pixdy, eyedx,
                               eyedy, focus);
}

inline void accFrustumEntry(engine::Camera* camera, float left, float right, float bottom,
                            float top, float near_distance, float far_distance, float pixdx,
                            float pixdy, float eyedx, float eyedy, float focus) {
    if (camera)
        camera->accFrustum(left, right, bottom, top, near_distance, far_distance, pixdx, pixdy,
                           eyedx, eyedy, focus);
}

inline void UpdateEntityRenderEntry(engine::Entity* entity, engine::Camera* camera) {
    if (entity && camera) engine::Camera::UpdateEntityRender(*entity, *camera);
}

}  // namespace lumora
