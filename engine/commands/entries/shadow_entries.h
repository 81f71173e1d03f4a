#pragma once

#include <cstdint>

#include "engine/core/gl/context.h"
#include "engine/core/gl/gl.h"
#include "engine/core/scene/camera.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/shadow/shadow_object.h"
#include "engine/geometry/stencil/stencil.h"

namespace lumora {

// ---- Shadow casters ----

inline engine::ShadowObject* CreateShadowEntry(engine::Mesh* mesh, int static_volume) {
    if (!mesh) return nullptr;
    return engine::ShadowObject::CreateShadow(*mesh, static_cast<std::int8_t>(static_volume));
}

inline void FreeShadowEntry(engine::ShadowObject* caster) {
    if (caster) caster->FreeShadow();
}

/// The volume is built again at the next update.
inline void ResetShadowEntry(engine::ShadowObject* caster) {
    if (caster) caster->VCreated = 0;
}

/// The caster is not used: the first one of `mesh` is taken out.
inline void RemoveShadowfromMeshEntry(engine::ShadowObject* /*caster*/, engine::Mesh* mesh) {
    if (mesh) engine::ShadowObject::RemoveShadowfromMesh(*mesh);
}

inline void ShadowInitEntry() { engine::ShadowObject::ShadowInit(); }

// These three draw nothing without a context.

inline void RenderVolumeEntry() {
    if (engine::gl::HasContext()) engine::ShadowObject::RenderVolume();
}

inline void ShadowRenderWorldZFailEntry() {
    if (engine::gl::HasContext()) engine::ShadowObject::ShadowRenderWorldZFail();
}

inline void ShadowUpdateEntry(engine::Camera* camera) {
    if (camera && engine::gl::HasContext()) engine::ShadowObject::Update(*camera);
}

inline void ShadowObjectInitEntry(engine::ShadowObject* caster) {
    if (caster) caster->Init();
}
inline void InitShadowEntry(engine::ShadowObject* caster) {
    if (caster) engine::ShadowObject::InitShadow();
}
inline void UpdateAnimEntry(engine::ShadowObject* caster) {
    if (caster) caster->UpdateAnim();
}
inline void UpdateCasterEntry(engine::ShadowObject* caster) {
    if (caster) caster->UpdateCaster();
}

inline void ShadowColorEntry(int red, int green, int blue, int alpha) {
    engine::ShadowObject::ShadowColor(red, green, blue, alpha);
}

// ---- Stencils ----

inline engine::Stencil* CreateStencilEntry() { return engine::Stencil::CreateStencil(); }

inline void FreeStencilEntry(engine::Stencil* stencil) {
    if (stencil) stencil->FreeStencil();
}

inline void StencilAlphaEntry(engine::Stencil* stencil, float alpha) {
    if (stencil) stencil->StencilAlpha(alpha);
}

inline void StencilClsColorEntry(engine::Stencil* stencil, float red, float green, float blue) {
    if (stencil) stencil->StencilClsColor(red, green, blue);
}

inline void StencilClsModeEntry(engine::Stencil* stencil, int color, int zbuffer) {
    if (stencil) stencil->StencilClsMode(color, zbuffer);
}

inline void StencilMeshEntry(engine::Stencil* stencil, engine::Mesh* mesh, int mode) {
    if (stencil && mesh) stencil->StencilMesh(*mesh, mode);
}

inline void StencilModeEntry(engine::Stencil* stencil, int reference, int func) {
    if (stencil) stencil->StencilMode(reference, func);
}

/// Null switches the stencil test off. Draws nothing without a context.
inline void UseStencilEntry(engine::Stencil* stencil) {
    if (!engine::gl::HasContext()) return;
    if (stencil) {
        stencil->UseStencil();
    } else {
        glDisable(GL_STENCIL_TEST);
    }
}

}  // namespace lumora
