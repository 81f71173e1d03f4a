#include "engine/commands/commands.h"
#include "engine/commands/entries/shadow_entries.h"

namespace lumora {

// ---- Shadows ----

std::shared_ptr<TShadowObject> CreateShadow(Handle<TMesh> mesh, int static_volume) {
    return TShadowObject::CreateShadow(mesh, static_volume);
}

void FreeShadow(Handle<TShadowObject> shadow) { shadow->FreeShadow(); }

void ResetShadow(Handle<TShadowObject> shadow) { shadow->ResetShadow(); }

void ShadowColor(int red, int green, int blue, int alpha) {
    ShadowColorEntry(red, green, blue, alpha);
}

// ---- Stencils ----

std::shared_ptr<TStencil> CreateStencil() { return TStencil::CreateStencil(); }

void FreeStencil(Handle<TStencil> stencil) { stencil->FreeStencil(); }

void StencilMesh(Handle<TStencil> stencil, Handle<TMesh> mesh, int mode) {
    stencil->StencilMesh(mesh, mode);
}

void StencilMode(Handle<TStencil> stencil, int reference, int func) {
    stencil->StencilMode(reference, func);
}

void StencilClsMode(Handle<TStencil> stencil, int color, int zbuffer) {
    stencil->StencilClsMode(color, zbuffer);
}

void StencilClsColor(Handle<TStencil> stencil, float red, float green, float blue) {
    stencil->StencilClsColor(red, green, blue);
}

void StencilAlpha(Handle<TStencil> stencil, float alpha) { stencil->StencilAlpha(alpha); }

void UseStencil(Handle<TStencil> stencil) { TStencil::UseStencil(stencil); }

}  // namespace lumora
