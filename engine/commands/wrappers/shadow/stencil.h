#pragma once

#include <memory>

#include "engine/commands/binding/binding.h"
#include "engine/commands/wrappers/mesh/mesh.h"

namespace lumora {

/// A mask made of meshes, for what is drawn after `UseStencil`.
class TStencil : public ObjectWrapper<TStencil, engine::Stencil> {
public:
    static std::shared_ptr<TStencil> CreateStencil();
    void FreeStencil();  ///< Its meshes stay, out of the scene tree.

    void StencilAlpha(float alpha);  ///< Below 1 the fill is blended.
    /// Components run from 0 to 255.
    void StencilClsColor(float red, float green, float blue);
    /// Whether `UseStencil` fills the masked region with the colour, and with the far depth.
    void StencilClsMode(int color, int zbuffer);
    /// `mode`: 1 adds one where the mesh is seen, -1 takes one away, 2 and -2 count the back faces
    /// one way and the front faces the other, so what lies inside a closed mesh counts. The mesh
    /// leaves the scene tree.
    void StencilMesh(Handle<TMesh> mesh, int mode = 1);
    /// What follows shows where the stencil compares by `func` (0 not equal, 1 equal, 2 less or
    /// equal, 3 greater or equal) with the clear value plus `reference`.
    void StencilMode(int reference, int func);
    /// Draws the mask and leaves the test on. Null switches the test off.
    static void UseStencil(Handle<TStencil> stencil);

    static constexpr TPtrMap<TStencil> stencil_map{};
};

}  // namespace lumora
