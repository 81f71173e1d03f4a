#include "engine/commands/commands.h"

#include "engine/commands/entries/camera_entries.h"

namespace lumora {

std::shared_ptr<TCamera> CreateCamera(Handle<TEntity> parent) {
    return TCamera::CreateCamera(parent);
}

void CameraViewport(Handle<TCamera> camera, int x, int y, int width, int height) {
    camera->CameraViewport(x, y, width, height);
}

void CameraClsColor(Handle<TCamera> camera, float red, float green, float blue) {
    camera->CameraClsColor(red, green, blue);
}

void CameraClsMode(Handle<TCamera> camera, int clear_color, int clear_depth) {
    camera->CameraClsMode(clear_color, clear_depth);
}

void CameraRange(Handle<TCamera> camera, float near_distance, float far_distance) {
    camera->CameraRange(near_distance, far_distance);
}

void CameraZoom(Handle<TCamera> camera, float factor) { camera->CameraZoom(factor); }

void CameraProjMode(Handle<TCamera> camera, int mode) { camera->CameraProjMode(mode); }

void CameraFogMode(Handle<TCamera> camera, int mode) { camera->CameraFogMode(mode); }

void CameraFogColor(Handle<TCamera> camera, float red, float green, float blue) {
    camera->CameraFogColor(red, green, blue);
}

void CameraFogRange(Handle<TCamera> camera, float near_distance, float far_distance) {
    camera->CameraFogRange(near_distance, far_distance);
}

void CameraProject(Handle<TCamera> camera, float x, float y, float z) {
    camera->CameraProject(x, y, z);
}

float ProjectedX() { return TCamera::ProjectedX(); }
float ProjectedY() { return TCamera::ProjectedY(); }
float ProjectedZ() { return TCamera::ProjectedZ(); }

int EntityInView(Handle<TEntity> entity, Handle<TCamera> camera) {
    return camera->EntityInView(entity);
}

float* GetCameraProjMatrix(Handle<TCamera> camera) {
    return GetCameraProjMatrixEntry(camera->object());
}

int RenderedTriangles() { return RenderedTrianglesEntry(); }
int RenderedVertices() { return RenderedVerticesEntry(); }
int RenderedSurfaces() { return RenderedSurfacesEntry(); }

}  // namespace lumora
