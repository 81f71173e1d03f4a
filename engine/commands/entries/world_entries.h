#pragma once

#include "engine/core/render/anti_alias.h"
#include "engine/core/world/global3d.h"

namespace lumora {

/// Loads the GL functions for the context that is current. False when there is none.
bool BeginContextEntry();
void EndContextEntry();
bool HasContextEntry();

void GraphicsInit3DEntry(int width, int height);
/// Draws nothing without a context.
void RenderWorldEntry();

/// Front faces only.
void WireframeEntry(int flag);
void MSAntiAliasEntry(int flag);
/// Tells GL the last of those two again, after its attribute stack has undone them.
void RestoreRasterSettingsEntry();

/// Everything under the scene root or in the entity registry.
void FreeAllEntitiesEntry();
/// The free-standing ones.
void FreeBrushesEntry();
/// The loaded ones.
void FreeTexturesEntry();

inline void UpdateWorldEntry(float speed) { engine::Global3D::UpdateWorld(speed); }

/// The engine's own reset, which also frees shaders, constraints and rigid bodies.
inline void ClearWorldEntry(bool entities, bool brushes, bool textures) {
    engine::Global3D::ClearWorld(entities, brushes, textures);
}

inline void AntiAliasEntry(int passes) { engine::AntiAlias(passes); }

inline void AmbientLightEntry(float red, float green, float blue) {
    engine::Global3D::AmbientLight(red, green, blue);
}

inline void TextureFramesEntry(int first, int second, int third, int fourth, int fifth, int sixth) {
    engine::Global3D::TextureFrames(first, second, third, fourth, fifth, sixth);
}

inline void TextureFacesEntry(int negative_x, int positive_z, int positive_x, int negative_z,
                              int positive_y, int negative_y) {
    engine::Global3D::TextureFaces(negative_x, positive_z, positive_x, negative_z, positive_y,
                                   negative_y);
}

inline void CubemapFlipEntry(int flag) { engine::Global3D::CubemapFlip(flag); }

}  // namespace lumora
