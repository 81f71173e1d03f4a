#include "engine/commands/entries/world_entries.h"

#include "engine/core/gl/context.h"
#include "engine/core/gl/gl.h"
#include "engine/core/render/world_render.h"
#include "engine/core/scene/brush.h"
#include "engine/core/scene/entity.h"
#include "engine/geometry/texture/texture.h"

namespace lumora {
namespace {

/// Starts as a new context does.
struct RasterSettings {
    bool wireframe = false;
    bool multisample = true;
} raster;

}  // namespace

bool BeginContextEntry() { return HasContextEntry() || engine::gl::BeginContext(); }
void EndContextEntry() { engine::gl::EndContext(); }
bool HasContextEntry() { return engine::gl::HasContext(); }

void GraphicsInit3DEntry(int width, int height) {
    raster = {};
    engine::GraphicsInit3D();
    engine::Global3D::width = width;
    engine::Global3D::height = height;
}

void RenderWorldEntry() {
    if (HasContextEntry()) engine::RenderWorld();
}

void WireframeEntry(int flag) {
    raster.wireframe = flag != 0;
    RestoreRasterSettingsEntry();
}

void MSAntiAliasEntry(int flag) {
    raster.multisample = flag != 0;
    RestoreRasterSettingsEntry();
}

void RestoreRasterSettingsEntry() {
    if (!HasContextEntry()) return;
    glPolygonMode(GL_FRONT, raster.wireframe ? GL_LINE : GL_FILL);
    (raster.multisample ? glEnable : glDisable)(GL_MULTISAMPLE);
}

void FreeAllEntitiesEntry() {
    for (engine::Entity* entity : engine::Global3D::root_ent->child_list) entity->FreeEntity();
    for (engine::Entity* entity : engine::Entity::entity_list) entity->FreeEntity();
}

void FreeBrushesEntry() {
    for (engine::Brush* brush : engine::Brush::brush_list) brush->FreeBrush();
}

void FreeTexturesEntry() {
    for (engine::Texture* texture : engine::Texture::tex_list) texture->FreeTexture();
}

}  // namespace lumora
