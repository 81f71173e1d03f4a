#include "engine/commands/wrappers/shadow/stencil.h"

#include "engine/commands/binding/object_registration.h"
#include "engine/commands/entries/shadow_entries.h"

namespace lumora {

template class ObjectWrapper<TStencil, engine::Stencil>;

std::shared_ptr<TStencil> TStencil::CreateStencil() { return CreateObject(CreateStencilEntry()); }

void TStencil::FreeStencil() { FreeStencilEntry(instance); }

void TStencil::StencilAlpha(float alpha) { StencilAlphaEntry(instance, alpha); }

void TStencil::StencilClsColor(float red, float green, float blue) {
    StencilClsColorEntry(instance, red, green, blue);
}

void TStencil::StencilClsMode(int color, int zbuffer) {
    StencilClsModeEntry(instance, color, zbuffer);
}

void TStencil::StencilMesh(Handle<TMesh> mesh, int mode) {
    StencilMeshEntry(instance, mesh->object(), mode);
}

void TStencil::StencilMode(int reference, int func) { StencilModeEntry(instance, reference, func); }

void TStencil::UseStencil(Handle<TStencil> stencil) {
    // A released stencil changes nothing; only null means "off".
    if (!stencil.released()) UseStencilEntry(stencil->instance);
}

}  // namespace lumora
