#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/base/object.h"
#include "engine/core/base/ref.h"
#include "engine/core/base/store.h"

namespace lumora::engine {

class Mesh;

/// How a mask mesh counts into the stencil. Any other number keeps the counting of the mesh
/// before.
enum class StencilCount {
    kAdd = 1,              ///< Plus one where the mesh is seen.
    kSubtract = -1,        ///< Minus one.
    kFrontMinusBack = 2,   ///< Minus one for its back faces, then plus one for its front faces.
    kBackMinusFront = -2,  ///< The other way round.
};

/// How `UseStencil` tests what is drawn after it against the stencil.
enum class StencilTest { kNotEqual = 0, kEqual = 1, kLessOrEqual = 2, kGreaterOrEqual = 3 };

/// A mask made of meshes. `UseStencil` counts them into the stencil, may fill what they cover
/// with a colour and the far depth, and leaves the stencil test on, so that what is drawn next
/// shows only where the test passes. A mask mesh leaves the scene tree; a freed one leaves the
/// stencil.
class Stencil : public Object {
public:
    static Store<Stencil> store;
    /// What the stencil is cleared to, set by every `CreateStencil`.
    static inline int stencil_clear = 0;

    static Stencil* CreateStencil();
    void FreeStencil() { store.Free(*this); }

    /// Components run from 0 to 255.
    void StencilClsColor(float red, float green, float blue);
    /// Whether `UseStencil` fills the masked region with `cls_r`, `cls_g`, `cls_b` and whether it
    /// puts the far depth there.
    void StencilClsMode(int color, int zbuffer);
    void StencilAlpha(float value) { alpha = value; }
    /// The test passes by `func` (a `StencilTest`) against the clear value plus `reference`.
    void StencilMode(int reference, int func);
    /// Takes the mesh out of its parent's children and adds it, counting by `mode` (a
    /// `StencilCount`).
    void StencilMesh(Mesh& mesh, int mode);
    /// Draws the mask into the cleared stencil and sets the test for what follows.
    void UseStencil();
    /// The masks, without those that have been freed.
    int CountMeshes();

    std::vector<Ref<Mesh>> mesh_list;
    std::vector<int> mode_list;  ///< One `StencilCount` to each of `mesh_list`.
    float cls_r = 0, cls_g = 0, cls_b = 0;
    std::uint8_t cls_color = 1;
    std::uint8_t cls_zbuffer = 1;
    float alpha = 1;  ///< Below 1 the fill is blended.
    int stencil_ref = 1;
    int stencil_func = 1;  ///< A `StencilTest`.

private:
    void DropFreedMeshes();
    void CountMasks() const;
    void SetTest() const;
    void Fill() const;
};

inline Store<Stencil> Stencil::store;

}  // namespace lumora::engine
